#include "dialogs/forms/optgroup1.h"

#include "dialogs/kit/dialog_form.h"
#include "dialogs/kit/form_controls.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

OptGroup1::OptGroup1(const Input& input, QWidget* parent)
    : TessilorDialog(QStringLiteral("OptGroup1"), QStringLiteral("OPTGROUP"), parent),
      TXT_Label(entityField(this, QStringLiteral("TXT_Label"), input.umlaute)),
      Kontr_disabled(checkBox(this, QStringLiteral("Kontr_disabled"),
                              QStringLiteral("DISABLED (Gruppe ist deaktiviert) "))) {
    QVBoxLayout* column = formColumn(this);
    auto* grid = new QGridLayout;
    addFieldRows(grid, {{QStringLiteral("Gruppen-Label:"), TXT_Label}});
    column->addLayout(grid);
    column->addWidget(Kontr_disabled);
    QPushButton* ok = createOkButton();
    addButtonRow(column, ok, createCancelButton());
    fixSizeTwips(4170, 1920);
}

OptGroup1::Result OptGroup1::result() const {
    return {TXT_Label->text(), Kontr_disabled->isChecked()};
}
