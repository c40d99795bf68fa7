/*
 * Builds the button element dialog: three option buttons for the type, then text, name, value and
 * onclick fields. Two tables drive the data. fields pairs each widget with how an existing start
 * tag fills it and how it is written back. texts copies the text fields into ButtonElementFields.
 * All three option entries share one writer that asks which option is checked, so the type
 * attribute always comes from the current choice, not from the entry being written.
 */
#include "dialogs/forms/button2.h"

#include "dialogs/kit/dialog_fields.h"
#include "dialogs/kit/dialog_form.h"
#include "dialogs/kit/element_fields.h"
#include "dialogs/kit/form_controls.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The option buttons by ButtonType, each with the type it writes.
struct TypeButton {
    const char* name;
    const char* caption;
    const char* type;
};
// result() casts the checked index to ButtonType, and isTypeOf<N> indexes this table, so index 0
// must stay submit, 1 reset and 2 button.
constexpr TypeButton typeButtons[] = {
    {"Opt_Submit", "BUTTON TYPE=SUBMIT  (Abschicken) ", "submit"},
    {"Opt_Reset", "BUTTON TYPE=RESET  (Zurücksetzen) ", "reset"},
    {"Opt_Button", "BUTTON TYPE=BUTTON  (Standard) ", "button"},
};

// Returns the index of the first checked option, or 0 (submit) when none is checked. For example,
// with Opt_Button checked it returns 2.
int checkedType(const QWidget& dialog) {
    for (int i = 0; i < int(std::size(typeButtons)); ++i) {
        if (checkedIn(dialog, typeButtons[i].name))
            return i;
    }
    return 0;
}

// The option button of the type the start tag writes shows "1"; an unknown type leaves
// the default, submit.
template <int Type> ShownValue isTypeOf(const markup::Tag& start) {
    // Case and surrounding spaces are ignored, so type=" RESET " marks only index 1.
    const QString type = attributeValue(start, "type").trimmed();
    const bool written =
        type.compare(QLatin1String(typeButtons[Type].type), Qt::CaseInsensitive) == 0;
    return written ? QStringLiteral("1") : QString();
}

// Ignores the tag and the flag and always returns the single type change, so each of the three
// option entries yields the same attribute.
QList<markup::ElementChange> writeType(const QWidget& dialog, const markup::Tag&, bool) {
    return {markup::ElementChange::setAttribute(
        QStringLiteral("type"), QString::fromLatin1(typeButtons[checkedType(dialog)].type))};
}

// The three option entries differ only in their reader. TXT_Text comes from the element's content,
// and the remaining fields come from the named attributes.
constexpr ElementField fields[] = {
    customField(typeButtons[0].name, isTypeOf<0>, writeType),
    customField(typeButtons[1].name, isTypeOf<1>, writeType),
    customField(typeButtons[2].name, isTypeOf<2>, writeType),
    {"TXT_Text", ElementField::Shape::Content},
    {"TXT_Name", ElementField::Shape::Text, "name"},
    {"TXT_Value", ElementField::Shape::Text, "value"},
    {"TXT_OnClick", ElementField::Shape::Text, "onclick"},
};

constexpr TextMember<ButtonElementFields> texts[] = {
    {"TXT_Text", &ButtonElementFields::text},
    {"TXT_Name", &ButtonElementFields::name},
    {"TXT_Value", &ButtonElementFields::value},
    {"TXT_OnClick", &ButtonElementFields::onclick},
};

} // namespace

Button2::Button2(const Input& input, QWidget* parent)
    : ProtocolDialog(QStringLiteral("Button2"), QStringLiteral("BUTTON (neu)"), parent) {
    // One widget per table entry, kept in table order for formBody.
    QWidget* types[std::size(typeButtons)];
    std::transform(std::begin(typeButtons), std::end(typeButtons), types,
                   [this](const TypeButton& button) {
                       return optionButton(this, QString::fromLatin1(button.name),
                                           QString::fromUtf8(button.caption));
                   });
    // Submit starts checked, matching the fallback in checkedType.
    checkIn(*this, typeButtons[0].name);
    QLineEdit* text = entityField(this, QStringLiteral("TXT_Text"), input.umlaute);
    text->setText(input.selection);
    QLineEdit* name = lineEdit(this, QStringLiteral("TXT_Name"));
    QLineEdit* value = entityField(this, QStringLiteral("TXT_Value"), input.umlaute);
    QLineEdit* onClick = lineEdit(this, QStringLiteral("TXT_OnClick"));
    QVBoxLayout* column = formBody(this, {types[0], types[1], types[2]},
                                   {{QStringLiteral("Button-Text:"), text},
                                    {QStringLiteral("Name:"), name},
                                    {QStringLiteral("Value:"), value},
                                    {QStringLiteral("OnClick:"), onClick}});
    QPushButton* ok = createOkButton();
    addButtonRow(column, ok, createCancelButton());
    fixSizeTwips(4425, 3810);
}

Button2::Result Button2::result() const {
    Result r;
    r.type = static_cast<ButtonType>(checkedType(*this));
    readTexts<Result>(*this, texts, r);
    return r;
}

// Exposes the table so other code can fill the dialog from a start tag and write it back.
std::span<const ElementField> Button2::elementFields() {
    return fields;
}
