#include "dialogs/forms/option1.h"

#include "dialogs/kit/dialog_form.h"
#include "dialogs/kit/form_controls.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

Option1::Option1(const Input& input, QWidget* parent)
    : TessilorDialog(QStringLiteral("Option1"), QStringLiteral("OPTION"), parent),
      TXT_Value(entityField(this, QStringLiteral("TXT_Value"), input.umlaute)),
      TXT_Text(entityField(this, QStringLiteral("TXT_Text"), input.umlaute)),
      Kontr_selected(checkBox(this, QStringLiteral("Kontr_selected"),
                              QStringLiteral("SELECTED  (Eintrag ist bereits ausgewählt) "))),
      Kontr_disabled(checkBox(this, QStringLiteral("Kontr_disabled"),
                              QStringLiteral("DISABLED (Eintrag ist deaktiviert) "))) {
    TXT_Text->setText(input.selection);
    QVBoxLayout* column = formColumn(this);
    auto* grid = new QGridLayout;
    addFieldRows(grid, {{QStringLiteral("Rückgabewert:"), TXT_Value},
                        {QStringLiteral("Sichtbarer Text:"), TXT_Text}});
    column->addLayout(grid);
    column->addWidget(Kontr_selected);
    column->addWidget(Kontr_disabled);
    QPushButton* ok = createOkButton();
    addButtonRow(column, ok, createCancelButton());
    fixSizeTwips(4155, 2535);
}

Option1::Result Option1::result() const {
    return {TXT_Value->text(), TXT_Text->text(), Kontr_selected->isChecked(),
            Kontr_disabled->isChecked()};
}
