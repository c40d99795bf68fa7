#pragma once

#include "dialogs/kit/dialog_protocol.h"
#include "editor/command_context.h"

#include <optional>
#include <span>

// A menu command that opens a dialog. Each menu group keeps a table of them; the
// main window registers every table once (see dialog_commands.h).
struct DialogCommand {
    const char* name;
    void (*open)(const CommandContext&);
};

// Shows a dialog of the one convention modally: built from its input, placed at
// its own offsets from the main window, the focus back on the editor afterwards.
// The dialog's result when the user confirmed it; nothing when cancelled.
//
// A dialog class provides: `Input` and `Result` structs, a constructor
// `(const Input&, QWidget* parent)`, `Result result() const`, and the placement
// constants `LeftTwips` and `TopTwips`.
template <typename Dialog>
std::optional<typename Dialog::Result> showDialog(const CommandContext& c,
                                                  const typename Dialog::Input& input) {
    Dialog dialog(input, &c.window);
    if (!runDialog(c.host, dialog, c.window, Dialog::LeftTwips, Dialog::TopTwips, c.editor))
        return std::nullopt;
    return dialog.result();
}
