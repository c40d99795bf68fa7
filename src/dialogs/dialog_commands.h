#pragma once

#include "dialogs/kit/dialog_command.h"

// The dialog commands of each menu group, one table per group.
std::span<const DialogCommand> characterDialogs();
std::span<const DialogCommand> tableDialogs();
std::span<const DialogCommand> frameDialogs();
std::span<const DialogCommand> textDialogs();
std::span<const DialogCommand> pageDialogs();
std::span<const DialogCommand> helpDialogs();
std::span<const DialogCommand> linkDialogs();
std::span<const DialogCommand> formDialogs();
std::span<const DialogCommand> elementDialogs();

// Registers the commands of every group's table.
void registerDialogCommands(const CommandContext& c);
