#include "dialogs/forms/button1.h"

#include "dialogs/kit/dialog_form.h"
#include "dialogs/kit/form_controls.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

Button1::Button1(const Input& input, QWidget* parent)
    : TessilorDialog(QStringLiteral("Button1"), QStringLiteral("BUTTON"), parent),
      TXT_Name(nameField(this)),
      TXT_Value(entityField(this, QStringLiteral("TXT_Value"), input.umlaute)),
      TXT_OnClick(lineEdit(this, QStringLiteral("TXT_OnClick"))) {
    QVBoxLayout* column = formColumn(this);
    auto* grid = new QGridLayout;
    addFieldRows(grid, {{QStringLiteral("Objektname:"), TXT_Name},
                        {QStringLiteral("Button-Text:"), TXT_Value},
                        {QStringLiteral("OnClick:"), TXT_OnClick}});
    column->addLayout(grid);
    QPushButton* ok = createOkButton();
    addButtonRow(column, ok, createCancelButton());
    fixSizeTwips(4530, 2190);
}

Button1::Result Button1::result() const {
    return {TXT_Name->text(), TXT_Value->text(), TXT_OnClick->text()};
}
