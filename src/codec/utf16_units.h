#pragma once

#include <QtGlobal>

// Counting UTF-16 units in UTF-8 text, in place: a character takes two units when its
// sequence has four bytes, else one; a stray byte counts one.
namespace utf16units {

// The units of the bytes [text, text + size).
qsizetype count(const char* text, qsizetype size);

struct Span {
    qsizetype bytes;
    qsizetype units;
};

// How many bytes from text hold the given number of units (at most size), and the
// units they hold: a unit count that ends inside a character stops in front of it.
Span bytesFor(const char* text, qsizetype size, qsizetype units);

} // namespace utf16units
