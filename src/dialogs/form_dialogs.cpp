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
#include "editor/editor_control.h"
#include "editor/window_frame.h"
#include "insert/editor_insertion.h"
#include "platform/host.h"
#include "platform/picture_size.h"

// The menu "Formular": each entry opens its dialog and inserts what it builds.

namespace {

bool umlaute(const CommandContext& c) {
    return c.frame.isChecked(Switch::Men_Umlaute);
}

// Dialogs whose input is the selection (as a starting value) and the entity switch.
template <typename Dialog> typename Dialog::Input selectionInput(const CommandContext& c) {
    return {c.editor.selectedText(), umlaute(c)};
}

// Opens the dialog and inserts the builder's markup for its result.
template <typename Dialog, typename Build>
void insertFrom(const CommandContext& c, const typename Dialog::Input& input, Build build) {
    if (const auto r = showDialog<Dialog>(c, input))
        applyInsertion(c.editor, build(*r));
}

void openForm(const CommandContext& c) {
    const QString selection = c.editor.selectedText();
    insertFrom<Form1>(c, {c.frame.isChecked(Switch::Men_UTF8)},
                      [&](const FormFields& r) { return formMarkup(r, selection); });
}

void openLabel(const CommandContext& c) {
    const QString selection = c.editor.selectedText();
    insertFrom<Label01>(c, {},
                        [&](const Label01::Result& r) { return labelMarkup(r.forId, selection); });
}

void openText(const CommandContext& c) {
    insertFrom<Textfeld>(c, selectionInput<Textfeld>(c), inputMarkup);
}

void openTextarea(const CommandContext& c) {
    insertFrom<Textarea>(c, selectionInput<Textarea>(c), textareaMarkup);
}

void openNumber(const CommandContext& c) {
    insertFrom<Number1>(c, {umlaute(c)}, inputMarkup);
}

void openDateTime(const CommandContext& c) {
    insertFrom<DateTime01>(c, {}, inputMarkup);
}

void openColor(const CommandContext& c) {
    insertFrom<Color01>(c, {paletteChooser(c)}, inputMarkup);
}

void openFile(const CommandContext& c) {
    insertFrom<File1>(c, {}, inputMarkup);
}

void openHidden(const CommandContext& c) {
    insertFrom<Hidden1>(c, selectionInput<Hidden1>(c), hiddenMarkup);
}

void openRadio(const CommandContext& c) {
    insertFrom<Auswahlfelder>(c, selectionInput<Auswahlfelder>(c), choiceMarkup);
}

void openCheckbox(const CommandContext& c) {
    insertFrom<Kontrollfelder>(c, selectionInput<Kontrollfelder>(c), choiceMarkup);
}

void openSelect(const CommandContext& c) {
    const QString selection = c.editor.selectedText();
    insertFrom<Select1>(c, {}, [&](const SelectFields& r) { return selectMarkup(r, selection); });
}

void openOption(const CommandContext& c) {
    insertFrom<Option1>(c, selectionInput<Option1>(c), optionMarkup);
}

void openOptGroup(const CommandContext& c) {
    const QString selection = c.editor.selectedText();
    insertFrom<OptGroup1>(c, {umlaute(c)},
                          [&](const OptGroupFields& r) { return optGroupMarkup(r, selection); });
}

void openSubmitReset(const CommandContext& c) {
    insertFrom<Submit_Reset>(c, {umlaute(c)}, submitResetMarkup);
}

void openImage(const CommandContext& c) {
    const bool css = c.frame.isChecked(Switch::Men_CSS);
    Submit1::Input input;
    input.umlaute = umlaute(c);
    input.browse = linkedFileBrowser(c, LinkedFileKind::Grafik);
    input.measurePicture = [&host = c.host](const QString& path) {
        BusyPointer busy(host);
        return pictureSizeWithin(path);
    };
    insertFrom<Submit1>(c, input,
                        [css](const ImageButtonFields& r) { return imageButtonMarkup(r, css); });
}

void openButton(const CommandContext& c) {
    insertFrom<Button1>(c, {umlaute(c)}, pushButtonMarkup);
}

void openButtonElement(const CommandContext& c) {
    insertFrom<Button2>(c, selectionInput<Button2>(c), buttonElementMarkup);
}

constexpr DialogCommand dialogs[] = {
    {"Men_Form", openForm},
    {"Men_Label", openLabel},
    {"Men_Text", openText},
    {"Men_Textarea", openTextarea},
    {"Men_Number", openNumber},
    {"MEN_DateTime", openDateTime},
    {"Men_Color", openColor},
    {"Men_File", openFile},
    {"Men_Hidden", openHidden},
    {"Men_Radio", openRadio},
    {"Men_Checkbox", openCheckbox},
    {"Men_Select", openSelect},
    {"Men_Option", openOption},
    {"Men_OptGroup", openOptGroup},
    {"Men_Submit_Reset", openSubmitReset},
    {"Men_Image", openImage},
    {"Men_Button", openButton},
    {"Men_Button_neu", openButtonElement},
};

} // namespace

std::span<const DialogCommand> formDialogs() {
    return dialogs;
}

std::span<const ElementDialog> formElementDialogs() {
    return {};
}

std::span<const ElementDialog> inputElementDialogs() {
    return {};
}
