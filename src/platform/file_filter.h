#pragma once

#include <QString>
#include <QStringList>

// The filter string "Text|pattern|Text|pattern..." as Qt file dialog filters:
// each entry "Text (pattern with blanks for semicolons)". "*.*" matches every file.
QStringList qtFileFilters(const QString& filter);
