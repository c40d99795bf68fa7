/*
 * Builds the hidden-field dialog, with a name and a value that starts as the editor's selection,
 * and returns both as HiddenFields.
 */
#include "dialogs/forms/hidden1.h"

#include "dialogs/kit/dialog_form.h"
#include "dialogs/kit/form_controls.h"
#include "dialogs/kit/input_controls.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

Hidden1::Hidden1(const Input& input, QWidget* parent)
    : ProtocolDialog(QStringLiteral("Hidden1"), QStringLiteral("HIDDEN"), parent) {
    QLineEdit* name = nameField(this);
    // Entity handling of the value follows input.umlaute. The name field is read back in result()
    // under the object name TXT_Name.
    QLineEdit* value = entityField(this, QStringLiteral("TXT_Value"), input.umlaute);
    value->setText(input.selection);
    QVBoxLayout* column = formColumn(this);
    auto* grid = new QGridLayout;
    addFieldRows(grid,
                 {{QStringLiteral("Objektname:"), name}, {QStringLiteral("Rückgabewert:"), value}});
    column->addLayout(grid);
    QPushButton* ok = createOkButton();
    addButtonRow(column, ok, createCancelButton());
    fixSizeTwips(5790, 1845);
}

Hidden1::Result Hidden1::result() const {
    // Name first and value second, in the order of HiddenFields.
    return {textIn(*this, "TXT_Name"), textIn(*this, "TXT_Value")};
}
