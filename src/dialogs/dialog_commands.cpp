/*
 * Registers every entry of the nine group tables under its name. Each handler holds a copy of the
 * context and calls the entry's open function with it.
 */
#include "dialogs/dialog_commands.h"

#include "editor/command_registry.h"

void registerDialogCommands(const CommandContext& c) {
    const std::span<const DialogCommand> groups[] = {
        textDialogs(),  pageDialogs(), linkDialogs(),      tableDialogs(),
        frameDialogs(), formDialogs(), characterDialogs(), helpDialogs(), elementDialogs(),
    };
    for (const auto& group : groups) {
        for (const DialogCommand& command : group)
            c.commands.add(QString::fromLatin1(command.name),
                           [c, open = command.open] { open(c); });
    }
}
