#pragma once

#include <QByteArray>
#include <QString>

// Windows-1252 with the five undefined bytes (0x81, 0x8D, 0x8F, 0x90, 0x9D) mapped
// to U+0081 and so on, so that every byte string round-trips.
namespace windows1252 {

QString decode(const QByteArray& bytes);

// A character the code page cannot hold is written as "&#" + code point + ";".
QByteArray encode(const QString& text);

// The byte for a character, or -1 when the code page has none.
int byteFor(char32_t character);

char32_t characterFor(unsigned char byte);

} // namespace windows1252
