#pragma once

#include <QString>
#include <optional>

// The thirteen characters that typed into the editor or a dialog field become
// entities while `Men_Umlaute` is checked.
std::optional<QString> entityFor(QChar character);
