#pragma once

#include <QByteArray>
#include <QString>

// File names as the system holds them (bytes) and as the program shows and edits them.
// Valid UTF-8 decodes as such; a byte that is not part of valid UTF-8 decodes to a lone
// surrogate U+DC80..U+DCFF, which encodes back to that byte, so every name round-trips
// (Qt's own conversion turns such bytes into U+FFFD and loses the file).
QString decodeFileName(const QByteArray& bytes);
QByteArray encodeFileName(const QString& name);

// True when Qt's file classes reach the file of this name: it holds no escaped byte.
bool reachableByQt(const QString& name);

// True when the name names something, a dangling link included; reaches every name.
bool existsByName(const QString& name);
