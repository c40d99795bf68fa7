/*
 * Builds the dialog for a TEXTAREA element. It has a name, a wrap choice, a multi-line default
 * text prefilled from the selection, a placeholder, four number fields and three flag check boxes.
 * result() gathers the texts and flags through the tables, takes the default text through rawText,
 * and maps the wrap combo's index to an attribute value through wraps. fields describes the same
 * controls by object name and shape, and elementFields returns it as a span.
 */
#include "dialogs/forms/textarea.h"

#include "dialogs/kit/dialog_fields.h"
#include "dialogs/kit/dialog_form.h"
#include "dialogs/kit/form_controls.h"
#include "dialogs/kit/raw_text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using Shape = ElementField::Shape;

// By the entries of `Kombi_wrap`; "Standard" writes nothing.
constexpr ChoiceSpelling wraps[] = {
    {"", "", ""}, {"soft", "", ""}, {"hard", "", ""}, {"off", "", ""}};

// One entry per control, keyed by object name with its shape and attribute. The wrap choice takes
// its spellings from wraps.
constexpr ElementField fields[] = {
    {"TXT_Name", Shape::Text, "name", "", {}, true},
    {"Kombi_wrap", Shape::Choice, "wrap", "", wraps},
    {"TXT_Value", Shape::LinesContent},
    {"TXT_Placeholder", Shape::Text, "placeholder"},
    {"TXT_Cols", Shape::Text, "cols"},
    {"TXT_Rows", Shape::Text, "rows"},
    {"TXT_Minlength", Shape::Text, "minlength"},
    {"TXT_Maxlength", Shape::Text, "maxlength"},
    {"Kontr_readonly", Shape::Flag, "readonly"},
    {"Kontr_disabled", Shape::Flag, "disabled"},
    {"Kontr_required", Shape::Flag, "required"},
};

// Uses the system's fixed-pitch font. Tab moves focus instead of inserting a tab character, and
// the entity filter follows the umlaute flag.
QPlainTextEdit* valueBox(QWidget* parent, bool umlaute) {
    auto* box = new QPlainTextEdit(parent);
    box->setObjectName(QStringLiteral("TXT_Value"));
    box->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    box->setTabChangesFocus(true);
    // The lambda captures a copy of the flag, so the filter keeps the value the dialog was opened
    // with.
    KeyFilter::install(box, KeyFilter::Kind::Entity, [umlaute] { return umlaute; });
    return box;
}

QLineEdit* digits(QWidget* parent, const char* name) {
    return filteredField(parent, QString::fromLatin1(name), KeyFilter::Kind::Digit, 4);
}

// Maps each line edit's object name to the TextareaFields member filled from it. The default text
// is read separately.
constexpr TextMember<TextareaFields> texts[] = {
    {"TXT_Name", &TextareaFields::name},
    {"TXT_Cols", &TextareaFields::cols},
    {"TXT_Rows", &TextareaFields::rows},
    {"TXT_Minlength", &TextareaFields::minlength},
    {"TXT_Maxlength", &TextareaFields::maxlength},
    {"TXT_Placeholder", &TextareaFields::placeholder},
};
// Maps each flag check box to the boolean member readChecks sets from it.
constexpr CheckMember<TextareaFields> checks[] = {
    {"Kontr_readonly", &TextareaFields::readonly},
    {"Kontr_disabled", &TextareaFields::disabled},
    {"Kontr_required", &TextareaFields::required},
};

} // namespace

Textarea::Textarea(const Input& input, QWidget* parent)
    : ProtocolDialog(QStringLiteral("Textarea"), QStringLiteral("TEXTAREA"), parent) {
    QLineEdit* name = nameField(this);
    // The four combo items match the four wraps entries by position.
    QComboBox* wrap =
        listCombo(this, QStringLiteral("Kombi_wrap"), {"Standard", "Soft", "Hard", "Off"});
    QPlainTextEdit* value = valueBox(this, input.umlaute);
    // showRawText fills the default-text box from the caller's selection.
    showRawText(value, input.selection);
    QLineEdit* placeholder = entityField(this, QStringLiteral("TXT_Placeholder"), input.umlaute);
    QLineEdit* cols = digits(this, "TXT_Cols");
    QLineEdit* rows = digits(this, "TXT_Rows");
    QLineEdit* minLength = digits(this, "TXT_Minlength");
    QLineEdit* maxLength = digits(this, "TXT_Maxlength");
    QVBoxLayout* boxes =
        stacked({checkBox(this, QStringLiteral("Kontr_readonly"), ReadonlyCaption),
                 checkBox(this, QStringLiteral("Kontr_disabled"), DisabledCaption),
                 checkBox(this, QStringLiteral("Kontr_required"), RequiredCaption)});

    QVBoxLayout* column = formColumn(this);
    auto* grid = new QGridLayout;
    // The wrap choice beside the name; value and placeholder span both columns.
    addFieldRows(grid, {{QStringLiteral("Objektname:"), name}});
    grid->addWidget(labelFor(wrap, QStringLiteral("Zeilenumbruch:")), 0, 2);
    grid->addWidget(wrap, 0, 3);
    grid->addWidget(labelFor(value, QStringLiteral("Vorgabetext:")), 1, 0);
    grid->addWidget(value, 1, 1, 1, 3);
    grid->addWidget(labelFor(placeholder, QStringLiteral("Platzhalter:")), 2, 0);
    grid->addWidget(placeholder, 2, 1, 1, 3);
    column->addLayout(grid);
    column->addLayout(fieldLine({{QStringLiteral("Spalten:"), cols},
                                 {QStringLiteral("Zeilen:"), rows},
                                 {QStringLiteral("MinLength:"), minLength},
                                 {QStringLiteral("MaxLength:"), maxLength}}));
    QPushButton* ok = createOkButton();
    // OK is not the default button, so Enter does not press it unless OK itself has focus.
    ok->setDefault(false);
    addButtonRow(column, ok, createCancelButton(), boxes);
    fixSizeTwips(6285, 3555);
}

Textarea::Result Textarea::result() const {
    Result r;
    readTexts<Result>(*this, texts, r);
    readChecks<Result>(*this, checks, r);
    // The default text comes through rawText, not readTexts, because the box is a QPlainTextEdit.
    r.value = rawText(findChild<const QPlainTextEdit*>(QStringLiteral("TXT_Value")));
    // The combo's current index picks the wraps entry. For example, "Hard" at index 2 gives
    // "hard", and "Standard" at index 0 gives the empty value that writes nothing.
    r.wrap = QString::fromLatin1(
        wraps[findChild<const QComboBox*>(QStringLiteral("Kombi_wrap"))->currentIndex()]
            .attributeValue);
    return r;
}

// Returns the static fields table, which lives for the whole program.
std::span<const ElementField> Textarea::elementFields() {
    return fields;
}
