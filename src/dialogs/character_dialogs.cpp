/*
 * Holds the character menu's one command: Sonderzeichen opens without input, and a chosen entity
 * replaces the editor's selection before the focus returns there.
 */
#include "dialogs/dialog_commands.h"
#include "dialogs/forms/sonderzeichen.h"
#include "editor/editor_control.h"

namespace {

void openSonderzeichen(const CommandContext& c) {
    if (const auto chosen = showDialog<Sonderzeichen>(c, {})) {
        c.editor.replaceSelection(chosen->entity);
        c.editor.setFocus();
    }
}

constexpr DialogCommand dialogs[] = {
    {"Men_Sonderzeichen", openSonderzeichen},
};

} // namespace

std::span<const DialogCommand> characterDialogs() {
    return dialogs;
}
