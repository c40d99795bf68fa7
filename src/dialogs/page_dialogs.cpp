#include "dialogs/dialog_commands.h"
#include "dialogs/element_editing.h"
#include "dialogs/dropped_files.h"
#include "dialogs/forms/body.h"
#include "dialogs/forms/info.h"
#include "dialogs/forms/meta1.h"
#include "dialogs/forms/script1.h"
#include "dialogs/forms/stylesheet1.h"
#include "dialogs/kit/colour_palette.h"
#include "dialogs/kit/linked_file_browse.h"
#include "editor/editor_control.h"
#include "editor/global.h"
#include "editor/window_frame.h"
#include "insert/editor_insertion.h"
#include "insert/page_markup.h"

namespace {

bool css(const CommandContext& c) {
    return c.frame.isChecked(Switch::Men_CSS);
}

void openBody(const CommandContext& c) {
    if (const auto fields = showDialog<Body>(
            c, {css(c), paletteChooser(c), linkedFileBrowser(c, LinkedFileKind::Grafik)}))
        applyInsertion(c.editor, bodyMarkup(*fields, c.editor.selectedText(), css(c)));
}

void openMeta(const CommandContext& c) {
    const QString& user = c.global.Anwendername;
    const Meta1::Input input{c.frame.isChecked(Switch::Men_UTF8), Info::versionText(),
                             user.isEmpty() ? QStringLiteral("Tessilor-Anwender") : user};
    if (const auto fields = showDialog<Meta1>(c, input))
        applyInsertion(c.editor, metaMarkup(*fields));
}

void openStylesheet(const CommandContext& c) {
    openStylesheetFor(c, std::nullopt);
}

void openScript(const CommandContext& c) {
    openScriptFor(c, std::nullopt);
}

constexpr DialogCommand dialogs[] = {
    {"Men_BODY", openBody},
    {"Men_META", openMeta},
    {"M_Externes_Stylesheet", openStylesheet},
    {"M_Externes_Script", openScript},
};

} // namespace

void openStylesheetFor(const CommandContext& c, const std::optional<BrowsedFile>& dropped) {
    const Stylesheet1::Input input{linkedFileBrowser(c, LinkedFileKind::Css), dropped};
    if (const auto fields = showDialog<Stylesheet1>(c, input))
        applyInsertion(c.editor, stylesheetMarkup(fields->file));
}

void openScriptFor(const CommandContext& c, const std::optional<BrowsedFile>& dropped) {
    const Script1::Input input{linkedFileBrowser(c, LinkedFileKind::Js), dropped};
    if (const auto fields = showDialog<Script1>(c, input))
        applyInsertion(c.editor, scriptMarkup(fields->file, fields->charset));
}

std::span<const DialogCommand> pageDialogs() {
    return dialogs;
}

std::span<const ElementDialog> pageElementDialogs() {
    return {};
}
