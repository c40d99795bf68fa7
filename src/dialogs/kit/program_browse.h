#pragma once

#include <QString>
#include <optional>

class Host;

// The browse step of the browser dialogs: a file dialog for a program, the current
// folder restored afterwards. Empty when cancelled or failed (a failure is shown).
std::optional<QString> browseForProgram(Host& host);

// The menu caption proposed for a program: its file name less the extension, if any.
QString programCaption(const QString& programPath);
