/*
 * Dialog for an optgroup element: a group label and a disabled flag. The fields table maps both
 * controls to their attributes for editing a tag, and result() reads the same object names into
 * OptGroupFields. The label field takes its entity handling from input.umlaute.
 */
#include "dialogs/forms/optgroup1.h"

#include "dialogs/kit/dialog_fields.h"
#include "dialogs/kit/dialog_form.h"
#include "dialogs/kit/form_controls.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr ElementField fields[] = {
    {"TXT_Label", ElementField::Shape::Text, "label", "", {}, true},
    {"Kontr_disabled", ElementField::Shape::Flag, "disabled"},
};

} // namespace

OptGroup1::OptGroup1(const Input& input, QWidget* parent)
    : ProtocolDialog(QStringLiteral("OptGroup1"), QStringLiteral("OPTGROUP"), parent) {
    QLineEdit* label = entityField(this, QStringLiteral("TXT_Label"), input.umlaute);
    QVBoxLayout* column =
        formBody(this, {}, {{QStringLiteral("Gruppen-Label:"), label}},
                 {checkBox(this, QStringLiteral("Kontr_disabled"),
                           QStringLiteral("DISABLED (Gruppe ist deaktiviert) "))});
    QPushButton* ok = createOkButton();
    addButtonRow(column, ok, createCancelButton());
    fixSizeTwips(4170, 1920);
}

OptGroup1::Result OptGroup1::result() const {
    return {textIn(*this, "TXT_Label"), checkedIn(*this, "Kontr_disabled")};
}

// The table lets the editing side fill and write back TXT_Label and Kontr_disabled.
std::span<const ElementField> OptGroup1::elementFields() {
    return fields;
}
