#pragma once

#include <QString>
#include <set>

// Commands of menu entries and toolbar buttons whose dialogs are not built yet;
// running them would name a command that does not exist. Each dialog issue empties
// its part.
inline const std::set<QString> notYetBuiltEntries = {
};
