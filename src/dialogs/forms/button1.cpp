/*
 * Builds the push-button input dialog with name, button-text and onclick fields, and returns their
 * three texts as PushButtonFields.
 */
#include "dialogs/forms/button1.h"

#include "dialogs/kit/dialog_form.h"
#include "dialogs/kit/form_controls.h"
#include "dialogs/kit/input_controls.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

Button1::Button1(const Input& input, QWidget* parent)
    : ProtocolDialog(QStringLiteral("Button1"), QStringLiteral("BUTTON"), parent) {
    QVBoxLayout* column = formColumn(this);
    auto* grid = new QGridLayout;
    addFieldRows(grid,
                 {{QStringLiteral("Objektname:"), nameField(this)},
                  {QStringLiteral("Button-Text:"),
                   entityField(this, QStringLiteral("TXT_Value"), input.umlaute)},
                  {QStringLiteral("OnClick:"), lineEdit(this, QStringLiteral("TXT_OnClick"))}});
    column->addLayout(grid);
    QPushButton* ok = createOkButton();
    addButtonRow(column, ok, createCancelButton());
    // The size in twips is fixed only after every widget and the button row are in place.
    fixSizeTwips(4530, 2190);
}

Button1::Result Button1::result() const {
    // The three texts are read by object name, in the order of PushButtonFields' members, so these
    // names and that order must match what the constructor creates.
    return {textIn(*this, "TXT_Name"), textIn(*this, "TXT_Value"), textIn(*this, "TXT_OnClick")};
}
