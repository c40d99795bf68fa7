#include "dialogs/dialog_commands.h"
#include "dialogs/element_editing.h"
#include "dialogs/forms/frame.h"
#include "dialogs/forms/frameset.h"
#include "dialogs/forms/iframe.h"
#include "dialogs/forms/standardframe.h"
#include "editor/editor_control.h"
#include "editor/window_frame.h"
#include "insert/editor_insertion.h"

namespace {

void openFrameset(const CommandContext& c) {
    if (const auto fields = showDialog<Frameset>(c, {}))
        applyInsertion(c.editor, framesetMarkup(*fields, c.editor.selectedText()));
}

void openFrame(const CommandContext& c) {
    if (const auto fields = showDialog<Frame>(c, {linkedFileBrowser(c, LinkedFileKind::Html)}))
        applyInsertion(c.editor, frameMarkup(*fields));
}

void openStandardframe(const CommandContext& c) {
    if (const auto chosen = showDialog<Standardframe>(c, {}))
        applyInsertion(c.editor, {frameLayoutMarkup(chosen->layout)});
}

void openIFrame(const CommandContext& c) {
    const auto css = [&c] { return c.frame.isChecked(Switch::Men_CSS); };
    if (const auto fields =
            showDialog<IFrame>(c, {css(), linkedFileBrowser(c, LinkedFileKind::Html)}))
        applyInsertion(c.editor, iframeMarkup(*fields, css(), c.editor.selectedText()));
}

constexpr DialogCommand dialogs[] = {
    {"Men_Frameset", openFrameset},
    {"Men_Frame", openFrame},
    {"Men_Standardframe", openStandardframe},
    {"Men_IFrame", openIFrame},
};

} // namespace

std::span<const DialogCommand> frameDialogs() {
    return dialogs;
}

std::span<const ElementDialog> frameElementDialogs() {
    return {};
}
