/*
 * Dialog for a label's "for" attribute. The fields table maps the control TXT_For to that
 * attribute as text, and result() reads the same control back by that name.
 */
#include "dialogs/forms/label01.h"

#include "dialogs/kit/dialog_fields.h"
#include "dialogs/kit/dialog_form.h"
#include "dialogs/kit/form_controls.h"

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr ElementField fields[] = {
    {"TXT_For", ElementField::Shape::Text, "for"},
};

} // namespace

Label01::Label01(const Input&, QWidget* parent)
    : ProtocolDialog(QStringLiteral("Label01"), QStringLiteral("LABEL"), parent) {
    QVBoxLayout* column =
        formBody(this, {},
                 {{QStringLiteral("ID des Elements:"), lineEdit(this, QStringLiteral("TXT_For"))}});
    QPushButton* ok = createOkButton();
    addButtonRow(column, ok, createCancelButton());
    fixSizeTwips(4290, 1455);
}

Label01::Result Label01::result() const {
    return {textIn(*this, "TXT_For")};
}

// The editing side uses this table to fill TXT_For from an existing tag and to write it back.
std::span<const ElementField> Label01::elementFields() {
    return fields;
}
