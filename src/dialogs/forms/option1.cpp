/*
 * Dialog for a list option: value, visible text, selected and disabled. For editing an existing
 * tag, the fields table maps the value and the two flags to attributes. The visible text is marked
 * as Content and has no attribute name. result() fills OptionFields through the texts and checks
 * tables. All four object names must agree across the constructor and these three tables.
 */
#include "dialogs/forms/option1.h"

#include "dialogs/kit/dialog_fields.h"
#include "dialogs/kit/dialog_form.h"
#include "dialogs/kit/form_controls.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr ElementField fields[] = {
    {"TXT_Value", ElementField::Shape::Text, "value"},
    {"TXT_Text", ElementField::Shape::Content},
    {"Kontr_selected", ElementField::Shape::Flag, "selected"},
    {"Kontr_disabled", ElementField::Shape::Flag, "disabled"},
};

constexpr TextMember<OptionFields> texts[] = {{"TXT_Value", &OptionFields::value},
                                              {"TXT_Text", &OptionFields::text}};
constexpr CheckMember<OptionFields> checks[] = {{"Kontr_selected", &OptionFields::selected},
                                                {"Kontr_disabled", &OptionFields::disabled}};

} // namespace

Option1::Option1(const Input& input, QWidget* parent)
    : ProtocolDialog(QStringLiteral("Option1"), QStringLiteral("OPTION"), parent) {
    QLineEdit* value = entityField(this, QStringLiteral("TXT_Value"), input.umlaute);
    QLineEdit* text = entityField(this, QStringLiteral("TXT_Text"), input.umlaute);
    // The visible text starts as the selection passed in, so wrapping selected text needs no
    // retyping.
    text->setText(input.selection);
    QVBoxLayout* column = formBody(
        this, {},
        {{QStringLiteral("Rückgabewert:"), value}, {QStringLiteral("Sichtbarer Text:"), text}},
        {checkBox(this, QStringLiteral("Kontr_selected"),
                  QStringLiteral("SELECTED  (Eintrag ist bereits ausgewählt) ")),
         checkBox(this, QStringLiteral("Kontr_disabled"),
                  QStringLiteral("DISABLED (Eintrag ist deaktiviert) "))});
    QPushButton* ok = createOkButton();
    addButtonRow(column, ok, createCancelButton());
    fixSizeTwips(4155, 2535);
}

// Text members are read first, then the two flags; each table entry names its control and its
// target member.
Option1::Result Option1::result() const {
    Result r;
    readTexts<Result>(*this, texts, r);
    readChecks<Result>(*this, checks, r);
    return r;
}

std::span<const ElementField> Option1::elementFields() {
    return fields;
}
