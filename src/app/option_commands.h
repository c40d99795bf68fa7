#pragma once

#include "editor/command_context.h"
#include "settings/switches.h"

#include <QString>

// The six switches of the menu "&Optionen" and the editor font, with Editor.ini and
// Tessilor.ini.
class OptionCommands {
public:
    explicit OptionCommands(const CommandContext& context) : c_(context) {}

    void registerCommands();
    // Start-up: Editor.ini, then Tessilor.ini.
    void readEditorSwitches();
    void readEditorFont();

    void toggleSwitch(Switch entry);
    void Men_Font();

private:
    void applySwitch(Switch entry, bool checked);
    QString path(const char* file) const;

    CommandContext c_;
};
