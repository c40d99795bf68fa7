#pragma once

#include <QString>

// Where the settings files live: $TESSILOR_HOME when set, else programFolderFor the
// executable's folder. Returned with a trailing separator; the folder is created when
// missing.
QString programFolder();

// The executable's folder when it can be written and is no installation (a portable
// copy, the build folder), else the per-user configuration folder.
QString programFolderFor(const QString& executableFolder);

// A file shipped with the program (read-me, primer), found by shippedFileFor the
// executable's folder.
QString shippedFile(const QString& name);

// Beside the executable first, then in the data folder of the installation the
// executable belongs to, then in the system's data folders. Empty when found nowhere.
QString shippedFileFor(const QString& executableFolder, const QString& name);
