#include "dialogs/forms/button2.h"

#include "dialogs/kit/dialog_form.h"
#include "dialogs/kit/form_controls.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

Button2::Button2(const Input& input, QWidget* parent)
    : TessilorDialog(QStringLiteral("Button2"), QStringLiteral("BUTTON (neu)"), parent),
      Opt_Submit(optionButton(this, QStringLiteral("Opt_Submit"),
                              QStringLiteral("BUTTON TYPE=SUBMIT  (Abschicken) "))),
      Opt_Reset(optionButton(this, QStringLiteral("Opt_Reset"),
                             QStringLiteral("BUTTON TYPE=RESET  (Zurücksetzen) "))),
      Opt_Button(optionButton(this, QStringLiteral("Opt_Button"),
                              QStringLiteral("BUTTON TYPE=BUTTON  (Standard) "))),
      TXT_Text(entityField(this, QStringLiteral("TXT_Text"), input.umlaute)),
      TXT_Name(lineEdit(this, QStringLiteral("TXT_Name"))),
      TXT_Value(entityField(this, QStringLiteral("TXT_Value"), input.umlaute)),
      TXT_OnClick(lineEdit(this, QStringLiteral("TXT_OnClick"))) {
    Opt_Submit->setChecked(true);
    TXT_Text->setText(input.selection);
    QVBoxLayout* column = formColumn(this);
    column->addWidget(Opt_Submit);
    column->addWidget(Opt_Reset);
    column->addWidget(Opt_Button);
    auto* grid = new QGridLayout;
    addFieldRows(grid, {{QStringLiteral("Button-Text:"), TXT_Text},
                        {QStringLiteral("Name:"), TXT_Name},
                        {QStringLiteral("Value:"), TXT_Value},
                        {QStringLiteral("OnClick:"), TXT_OnClick}});
    column->addLayout(grid);
    QPushButton* ok = createOkButton();
    addButtonRow(column, ok, createCancelButton());
    fixSizeTwips(4425, 3810);
}

Button2::Result Button2::result() const {
    Result r;
    r.type = Opt_Reset->isChecked()    ? ButtonType::Reset
             : Opt_Button->isChecked() ? ButtonType::Button
                                       : ButtonType::Submit;
    r.text = TXT_Text->text();
    r.name = TXT_Name->text();
    r.value = TXT_Value->text();
    r.onclick = TXT_OnClick->text();
    return r;
}
