/*
 * Binds the Formular menu to its dialogs, and the F2 editor to the elements those dialogs write.
 * Each menu entry reads its input from the editor and the switches, runs the dialog through
 * insertFrom, and inserts the markup its builder makes from the result. The ElementDialog rows
 * pair each element with the same dialog and with field rows that say which control shows which
 * attribute. Input elements share one tag name and are told apart by their type.
 */
#include "dialogs/dialog_commands.h"
#include "dialogs/element_editing.h"
#include "dialogs/forms/auswahlfelder.h"
#include "dialogs/forms/button1.h"
#include "dialogs/forms/button2.h"
#include "dialogs/forms/color01.h"
#include "dialogs/forms/datetime01.h"
#include "dialogs/forms/file1.h"
#include "dialogs/forms/form1.h"
#include "dialogs/forms/hidden1.h"
#include "dialogs/forms/kontrollfelder.h"
#include "dialogs/forms/label01.h"
#include "dialogs/forms/number1.h"
#include "dialogs/forms/optgroup1.h"
#include "dialogs/forms/option1.h"
#include "dialogs/forms/select1.h"
#include "dialogs/forms/submit1.h"
#include "dialogs/forms/submit_reset.h"
#include "dialogs/forms/textarea.h"
#include "dialogs/forms/textfeld.h"
#include "dialogs/kit/picture_fields.h"
#include "editor/editor_control.h"
#include "editor/window_frame.h"
#include "insert/editor_insertion.h"
#include "platform/host.h"

#include <algorithm>
#include <array>

// The menu "Formular": each entry opens its dialog and inserts what it builds.

namespace {

// The Men_Umlaute switch, which several dialogs take as their entity setting.
bool umlaute(const CommandContext& c) {
    return c.frame.isChecked(Switch::Men_Umlaute);
}

// Dialogs whose input is the selection (as a starting value) and the entity switch.
template <typename Dialog> typename Dialog::Input selectionInput(const CommandContext& c) {
    // Brace-initialised, so each such Input must list the selection first and the switch second.
    return {c.editor.selectedText(), umlaute(c)};
}

// Dialogs whose input is the entity switch.
template <typename Dialog> typename Dialog::Input umlauteInput(const CommandContext& c) {
    return {umlaute(c)};
}

// A default-constructed Input for dialogs that read nothing.
template <typename Dialog> typename Dialog::Input noInput(const CommandContext&) {
    return {};
}

// The colour dialog's only input is the palette chooser.
Color01::Input colorInput(const CommandContext& c) {
    return {paletteChooser(c)};
}

// Besides the switch, the image button gets a picture browser and a size measurer.
Submit1::Input imageInput(const CommandContext& c) {
    Submit1::Input input;
    input.umlaute = umlaute(c);
    input.browse = linkedFileBrowser(c, LinkedFileKind::Grafik);
    input.measurePicture = pictureMeasurer(c.host);
    return input;
}

// Opens the dialog and inserts the builder's markup for its result.
template <typename Dialog, typename Build>
void insertFrom(const CommandContext& c, const typename Dialog::Input& input, Build build) {
    // A dialog closed without a result inserts nothing.
    if (const auto r = showDialog<Dialog>(c, input))
        applyInsertion(c.editor, build(*r));
}

// The entry of a dialog whose result the builder alone turns into markup.
template <typename Dialog, typename Dialog::Input (*inputOf)(const CommandContext&),
          Insertion (*build)(const typename Dialog::Result&)>
void openWith(const CommandContext& c) {
    // The input is read when the command runs, so it reflects the editor and the switches at that
    // moment.
    insertFrom<Dialog>(c, inputOf(c), build);
}

// The form dialog's only input is the Men_UTF8 switch.
Form1::Input formInput(const CommandContext& c) {
    return {c.frame.isChecked(Switch::Men_UTF8)};
}

void openForm(const CommandContext& c) {
    // The selection is read before the dialog runs and is handed to the builder along with the
    // result.
    const QString selection = c.editor.selectedText();
    insertFrom<Form1>(c, formInput(c),
                      [&](const FormFields& r) { return formMarkup(r, selection); });
}

void openLabel(const CommandContext& c) {
    const QString selection = c.editor.selectedText();
    insertFrom<Label01>(c, {},
                        [&](const Label01::Result& r) { return labelMarkup(r.forId, selection); });
}

void openSelect(const CommandContext& c) {
    const QString selection = c.editor.selectedText();
    insertFrom<Select1>(c, {}, [&](const SelectFields& r) { return selectMarkup(r, selection); });
}

void openOptGroup(const CommandContext& c) {
    const QString selection = c.editor.selectedText();
    insertFrom<OptGroup1>(c, umlauteInput<OptGroup1>(c),
                          [&](const OptGroupFields& r) { return optGroupMarkup(r, selection); });
}

void openImage(const CommandContext& c) {
    // The CSS switch is read before the dialog runs and is passed to the builder.
    const bool css = c.frame.isChecked(Switch::Men_CSS);
    insertFrom<Submit1>(c, imageInput(c),
                        [css](const ImageButtonFields& r) { return imageButtonMarkup(r, css); });
}

// Maps menu names to open functions. Most entries combine a dialog, an input reader and a builder
// through openWith; the rest need the selection or a switch inside the builder.
constexpr DialogCommand dialogs[] = {
    {"Men_Form", openForm},
    {"Men_Label", openLabel},
    {"Men_Text", openWith<Textfeld, selectionInput<Textfeld>, inputMarkup>},
    {"Men_Textarea", openWith<Textarea, selectionInput<Textarea>, textareaMarkup>},
    {"Men_Number", openWith<Number1, umlauteInput<Number1>, inputMarkup>},
    {"MEN_DateTime", openWith<DateTime01, noInput<DateTime01>, inputMarkup>},
    {"Men_Color", openWith<Color01, colorInput, inputMarkup>},
    {"Men_File", openWith<File1, noInput<File1>, inputMarkup>},
    {"Men_Hidden", openWith<Hidden1, selectionInput<Hidden1>, hiddenMarkup>},
    {"Men_Radio", openWith<Auswahlfelder, selectionInput<Auswahlfelder>, choiceMarkup>},
    {"Men_Checkbox", openWith<Kontrollfelder, selectionInput<Kontrollfelder>, choiceMarkup>},
    {"Men_Select", openSelect},
    {"Men_Option", openWith<Option1, selectionInput<Option1>, optionMarkup>},
    {"Men_OptGroup", openOptGroup},
    {"Men_Submit_Reset", openWith<Submit_Reset, umlauteInput<Submit_Reset>, submitResetMarkup>},
    {"Men_Image", openImage},
    {"Men_Button", openWith<Button1, umlauteInput<Button1>, pushButtonMarkup>},
    {"Men_Button_neu", openWith<Button2, selectionInput<Button2>, buttonElementMarkup>},
};

// F2 rows of the dialogs that write elements other than input.
const ElementDialog formElements[] = {
    elementDialog<Form1, formInput>("form", Form1::elementFields()),
    elementDialog<Label01, noInput<Label01>>("label", Label01::elementFields()),
    elementDialog<Textarea, selectionInput<Textarea>>("textarea", Textarea::elementFields()),
    elementDialog<Select1, noInput<Select1>>("select", Select1::elementFields()),
    elementDialog<Option1, selectionInput<Option1>>("option", Option1::elementFields()),
    elementDialog<OptGroup1, umlauteInput<OptGroup1>>("optgroup", OptGroup1::elementFields()),
    elementDialog<Button2, selectionInput<Button2>>("button", Button2::elementFields()),
};

// F2 on an input element: the dialog that writes its type.

using markup::ElementChange;
using Shape = ElementField::Shape;

// The input's type in lower case; none is a text field.
QString typeOf(const markup::Tag& start) {
    // Example: type=" Password " gives "password"; a missing or blank type gives "text".
    const markup::TagAttribute* type = start.attribute(u"type");
    const QString value = type ? type->value.trimmed().toLower() : QString();
    return value.isEmpty() ? QStringLiteral("text") : value;
}

// Takes an input whose type is one of the table's attribute values.
template <const auto& types> bool typeAmong(const markup::Tag& start) {
    // The table is a template argument taken by reference, so each use gives its own plain
    // function that fits ElementDialog::accepts.
    const QString type = typeOf(start);
    return std::any_of(std::begin(types), std::end(types), [&type](const ChoiceSpelling& t) {
        return type == QLatin1String(t.attributeValue);
    });
}

// A change that sets type to the given literal, used by the custom writers.
ElementChange setType(const char* type) {
    return ElementChange::setAttribute(QStringLiteral("type"), QString::fromLatin1(type));
}

// Makes one remove change per name, in the order given.
QList<ElementChange> removeAttributes(std::initializer_list<const char*> names) {
    QList<ElementChange> changes;
    for (const char* name : names)
        changes << ElementChange::removeAttribute(QString::fromLatin1(name));
    return changes;
}

// The text field's type list shows the type by its name (typeOf); a password has no
// datalist.
QList<ElementChange> writeTextType(const ShownValue& type, bool) {
    // The type list's shown value is written back in lower case; choosing password also drops any
    // list attribute.
    const QString lower = type.toLower();
    QList<ElementChange> changes{ElementChange::setAttribute(QStringLiteral("type"), lower)};
    if (lower == u"password")
        changes << removeAttributes({"list"});
    return changes;
}

// A slider has no placeholder, read-only or required.
ShownValue rangeOf(const markup::Tag& start) {
    // The slider option shows "1" for a range input and is empty for any other type.
    return typeOf(start) == u"range" ? QStringLiteral("1") : QString();
}

QList<ElementChange> writeRange(const ShownValue& range, bool) {
    // Turning the slider off makes the input a number field. Turning it on writes range and drops
    // the three attributes a slider lacks.
    if (range.isEmpty())
        return {setType("number")};
    return QList<ElementChange>{setType("range")} +
           removeAttributes({"placeholder", "readonly", "required"});
}

// Same shape as rangeOf: "1" for a reset button, empty for submit or any other type.
ShownValue resetOf(const markup::Tag& start) {
    return typeOf(start) == u"reset" ? QStringLiteral("1") : QString();
}

// The reset option chooses between submit and reset; no other type is ever written.
QList<ElementChange> writeReset(const ShownValue& reset, bool) {
    return {setType(reset.isEmpty() ? "submit" : "reset")};
}

// The datalist box stands for the list attribute; checking it writes the attribute
// (the list name field fills it), unchecking removes it.
ShownValue datalistOf(const markup::Tag& start) {
    // The box shows as checked whenever a list attribute exists, even an empty one.
    return start.attribute(u"list") ? QStringLiteral("1") : QString();
}

QList<ElementChange> writeDatalist(const ShownValue& on, bool) {
    if (on.isEmpty())
        return removeAttributes({"list"});
    return {ElementChange::setAttribute(QStringLiteral("list"), QString())};
}

// The type tables for typeAmong. No type is in two tables, so any input matches at most one of
// inputRows.
constexpr ChoiceSpelling textTypes[] = {{"text", "", ""}, {"password", "", ""}, {"search", "", ""},
                                        {"tel", "", ""},  {"url", "", ""},      {"email", "", ""}};
constexpr ChoiceSpelling numberTypes[] = {{"number", "", ""}, {"range", "", ""}};
constexpr ChoiceSpelling dateTypes[] = {{"date", "", ""},
                                        {"time", "", ""},
                                        {"datetime-local", "", ""},
                                        {"week", "", ""},
                                        {"month", "", ""}};
constexpr ChoiceSpelling colorType[] = {{"color", "", ""}};
constexpr ChoiceSpelling fileType[] = {{"file", "", ""}};
constexpr ChoiceSpelling hiddenType[] = {{"hidden", "", ""}};
constexpr ChoiceSpelling radioType[] = {{"radio", "", ""}};
constexpr ChoiceSpelling checkboxType[] = {{"checkbox", "", ""}};
constexpr ChoiceSpelling submitResetTypes[] = {{"submit", "", ""}, {"reset", "", ""}};
constexpr ChoiceSpelling imageType[] = {{"image", "", ""}};
constexpr ChoiceSpelling buttonType[] = {{"button", "", ""}};

// The image button's alignment frame, in the order of ImageAlign.
constexpr ChoiceSpelling imageButtonAlignments[] = {
    {"", "", ""},
    {"left", "float", "left"},
    {"right", "float", "right"},
    {"top", "vertical-align", "text-top"},
    {"middle", "vertical-align", "middle"},
    {"bottom", "vertical-align", "text-bottom"},
};

// Attributes the builders write even when empty keep an emptied field as "".
constexpr ElementField nameRow{"TXT_Name", Shape::Text, "name", "", {}, true};
// valueRow drops an emptied value; keptValueRow, for elements whose builders always write value,
// keeps it as "".
constexpr ElementField valueRow{"TXT_Value", Shape::Text, "value"};
constexpr ElementField keptValueRow{"TXT_Value", Shape::Text, "value", "", {}, true};
constexpr ElementField placeholderRow{"TXT_Placeholder", Shape::Text, "placeholder"};
constexpr ElementField minRow{"TXT_Min", Shape::Text, "min"};
constexpr ElementField maxRow{"TXT_Max", Shape::Text, "max"};
constexpr ElementField stepRow{"TXT_Step", Shape::Text, "step"};
// A custom row with no attribute of its own; its reader and writer handle list.
constexpr ElementField datalistRow{"Kontr_Kombi", Shape::Custom, "",           "", {},
                                   false,         datalistOf,    writeDatalist};
constexpr ElementField listRow{"TXT_List", Shape::Text, "list", "", {}, true};
constexpr ElementField readonlyRow{"Kontr_readonly", Shape::Flag, "readonly"};
constexpr ElementField disabledRow{"Kontr_disabled", Shape::Flag, "disabled"};
constexpr ElementField requiredRow{"Kontr_required", Shape::Flag, "required"};

// The rows after the value fields of a text, number or date input.
constexpr std::array<ElementField, 5> inputTail{datalistRow, listRow, readonlyRow, disabledRow,
                                                requiredRow};

// Concatenates the rows at compile time: the head rows, then the five tail rows. textFields, for
// example, has 7 + 5 = 12 rows.
template <std::size_t N>
constexpr std::array<ElementField, N + inputTail.size()>
withInputTail(const std::array<ElementField, N>& head) {
    std::array<ElementField, N + inputTail.size()> rows{};
    std::copy(head.begin(), head.end(), rows.begin());
    std::copy(inputTail.begin(), inputTail.end(), rows.begin() + N);
    return rows;
}

// The type list is custom because typeOf shows a missing type as text, and the writer may also
// drop list.
constexpr auto textFields = withInputTail(std::array<ElementField, 7>{
    ElementField{"Kombi_Type", Shape::Custom, "", "", {}, false, typeOf, writeTextType},
    nameRow,
    valueRow,
    placeholderRow,
    {"TXT_Size", Shape::Text, "size"},
    {"TXT_Maxlength", Shape::Text, "maxlength"},
    {"TXT_Minlength", Shape::Text, "minlength"},
});

// Number and slider share one dialog; the type is set by the Opt_Range row, not by a choice list.
constexpr auto numberFields = withInputTail(std::array<ElementField, 7>{
    ElementField{"Opt_Range", Shape::Custom, "", "", {}, false, rangeOf, writeRange},
    nameRow,
    valueRow,
    placeholderRow,
    minRow,
    maxRow,
    stepRow,
});

// The date types are a plain choice over dateTypes written to the type attribute; there is no
// placeholder row.
constexpr auto dateFields = withInputTail(std::array<ElementField, 6>{
    ElementField{"Kombi_Type", Shape::Choice, "type", "", dateTypes},
    nameRow,
    valueRow,
    minRow,
    maxRow,
    stepRow,
});

// A colour field has a datalist but no placeholder, readonly or required row.
constexpr ElementField colorFields[] = {nameRow, valueRow, datalistRow, listRow, disabledRow};

constexpr ElementField fileFields[] = {nameRow, disabledRow, requiredRow};

// A hidden field keeps its value even when the value is emptied.
constexpr ElementField hiddenFields[] = {nameRow, keptValueRow};

// The visible text behind a radio button or check box is no part of the element.
constexpr ElementField choiceFields[] = {
    nameRow,
    keptValueRow,
    {"TXT_Text", Shape::Structure},
    {"Kontr_checked", Shape::Flag, "checked"},
    disabledRow,
    requiredRow,
};

// Submit and reset share one dialog and are told apart by the Opt_Reset row.
constexpr ElementField submitResetFields[] = {
    {"Opt_Reset", Shape::Custom, "", "", {}, false, resetOf, writeReset},
    valueRow,
};

// Source and alt are kept when emptied; the border and spacing rows come from the picture fields.
constexpr ElementField imageFields[] = {
    {"TXT_Dateiname", Shape::Text, "src", "", {}, true},
    {"TXT_ALT", Shape::Text, "alt", "", {}, true},
    pictureBorderField,
    hspaceField,
    vspaceField,
    {"TXT_WIDTH", Shape::Text, "width"},
    {"TXT_HEIGHT", Shape::Text, "height"},
    {"Ausrichtung_Bild", Shape::Choice, "align", "", imageButtonAlignments},
};

// An onclick emptied in the dialog is kept as an empty attribute.
constexpr ElementField pushButtonFields[] = {
    nameRow,
    keptValueRow,
    {"TXT_OnClick", Shape::Text, "onclick", "", {}, true},
};

// Every row takes the tag name input, so each row's type condition decides which dialog an input
// opens. An input whose type is in no table matches none of these rows.
constexpr ElementDialog inputRows[] = {
    elementDialog<Textfeld, selectionInput<Textfeld>>("input", textFields, typeAmong<textTypes>),
    elementDialog<Number1, umlauteInput<Number1>>("input", numberFields, typeAmong<numberTypes>),
    elementDialog<DateTime01, noInput<DateTime01>>("input", dateFields, typeAmong<dateTypes>),
    elementDialog<Color01, colorInput>("input", colorFields, typeAmong<colorType>),
    elementDialog<File1, noInput<File1>>("input", fileFields, typeAmong<fileType>),
    elementDialog<Hidden1, selectionInput<Hidden1>>("input", hiddenFields, typeAmong<hiddenType>),
    elementDialog<Auswahlfelder, selectionInput<Auswahlfelder>>("input", choiceFields,
                                                                typeAmong<radioType>),
    elementDialog<Kontrollfelder, selectionInput<Kontrollfelder>>("input", choiceFields,
                                                                  typeAmong<checkboxType>),
    elementDialog<Submit_Reset, umlauteInput<Submit_Reset>>("input", submitResetFields,
                                                            typeAmong<submitResetTypes>),
    elementDialog<Submit1, imageInput>("input", imageFields, typeAmong<imageType>),
    elementDialog<Button1, umlauteInput<Button1>>("input", pushButtonFields, typeAmong<buttonType>),
};

} // namespace

std::span<const DialogCommand> formDialogs() {
    return dialogs;
}

std::span<const ElementDialog> formElementDialogs() {
    return formElements;
}

std::span<const ElementDialog> inputElementDialogs() {
    return inputRows;
}
