/*
 * Shows a single linked-file row built from the input, followed by OK and Cancel. result() reads
 * back the text of the widget named TXT_Datei, so the row made by linkedFileRow must use that
 * object name.
 */
#include "dialogs/forms/stylesheet1.h"

#include "dialogs/kit/dialog_fields.h"
#include "dialogs/kit/field_rows.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

Stylesheet1::Stylesheet1(const Input& input, QWidget* parent)
    : ProtocolDialog(QStringLiteral("Stylesheet1"), QStringLiteral("Stylesheet einfügen"), parent) {
    auto* column = new QVBoxLayout(this);
    // SetFixedSize makes the dialog take the layout's size hint and keeps the user from resizing
    // it.
    column->setSizeConstraint(QLayout::SetFixedSize);
    auto* grid = new QGridLayout;
    const FieldRow file = linkedFileRow(this, input);
    addFieldRows(grid, {file});
    column->addLayout(grid);

    // createOkCancelRow fills both pointers as out-parameters. Nothing below uses them.
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
    column->addLayout(createOkCancelRow(ok, cancel));
}

Stylesheet1::Result Stylesheet1::result() const {
    return {textIn(*this, "TXT_Datei")};
}
