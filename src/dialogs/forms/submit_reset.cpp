#include "dialogs/forms/submit_reset.h"

#include "dialogs/kit/dialog_form.h"
#include "dialogs/kit/form_controls.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

Submit_Reset::Submit_Reset(const Input& input, QWidget* parent)
    : TessilorDialog(QStringLiteral("Submit_Reset"), QStringLiteral("SUBMIT / RESET"), parent),
      Opt_Submit(optionButton(this, QStringLiteral("Opt_Submit"),
                              QStringLiteral("SUBMIT-Button ( Formular abschicken ) "))),
      Opt_Reset(optionButton(this, QStringLiteral("Opt_Reset"),
                             QStringLiteral("RESET-Button ( Formular zurücksetzen ) "))),
      TXT_Value(entityField(this, QStringLiteral("TXT_Value"), input.umlaute)) {
    Opt_Submit->setChecked(true);
    QVBoxLayout* column = formColumn(this);
    column->addWidget(Opt_Submit);
    column->addWidget(Opt_Reset);
    auto* grid = new QGridLayout;
    addFieldRows(grid, {{QStringLiteral("Button-Text:"), TXT_Value}});
    column->addLayout(grid);
    QPushButton* ok = createOkButton();
    addButtonRow(column, ok, createCancelButton());
    fixSizeTwips(3975, 2280);
}

Submit_Reset::Result Submit_Reset::result() const {
    return {Opt_Reset->isChecked(), TXT_Value->text()};
}
