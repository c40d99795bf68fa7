#pragma once

#include "editor/command_context.h"

#include <QString>

// `Men_Suchen` with the dialog and its replace run, and `Men_Weitersuchen` (F3).
class SearchCommands {
public:
    explicit SearchCommands(const CommandContext& context) : c_(context) {}

    void registerCommands();
    void Men_Suchen();
    void Men_Weitersuchen();

private:
    void inform(const QString& text);

    CommandContext c_;
};
