#pragma once

#include <QByteArray>
#include <QString>

// The document's UTF-8 forms, each in one pass over the text.
namespace utf8forms {

// The bytes of a document saved as UTF-8: every character as its UTF-8 bytes,
// never a byte order mark.
QByteArray saveForm(const QString& text);

// A UTF-8 file read back: every valid sequence becomes its character, except the
// no-break space (C2 A0) and the soft hyphen (C2 AD), which become "&nbsp;" and
// "&shy;"; a byte outside any valid sequence is read as its Windows-1252 character;
// a byte order mark is removed at the very start only. Bytes that are only blanks
// are read unchanged.
QString loadForm(const QByteArray& bytes);
// The same, as UTF-8 bytes.
QByteArray loadFormUtf8(const QByteArray& bytes);

// The preview's text: every character outside ASCII as "&#" + its Windows-1252 code
// (or, outside Windows-1252, its code point) + ";". A text of only blanks stays.
QString previewForm(const QString& text);

} // namespace utf8forms
