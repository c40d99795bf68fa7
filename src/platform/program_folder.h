#pragma once

#include <QString>

// Where the settings files live: $TESSILOR_HOME when set, else the executable's
// folder when it can be written, else the per-user configuration folder.
// Returned with a trailing separator; the folder is created when missing.
QString programFolder();

// A file shipped with the program (read-me, primer): beside the executable first,
// then in the installed data folders. Empty when found nowhere.
QString shippedFile(const QString& name);
