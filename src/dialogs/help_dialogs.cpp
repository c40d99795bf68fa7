/*
 * Registers the help menu's single command, which shows the Info dialog and ignores its result.
 */
#include "dialogs/dialog_commands.h"
#include "dialogs/forms/info.h"

namespace {

void openInfo(const CommandContext& c) {
    showDialog<Info>(c, {});
}

constexpr DialogCommand dialogs[] = {
    {"Men_Info", openInfo},
};

} // namespace

std::span<const DialogCommand> helpDialogs() {
    return dialogs;
}
