#pragma once

#include <QString>
#include <QtGlobal>
#include <span>

// The sixteen named colours of the palette, in reading order: row by row, the left
// column's colour first.
struct PaletteColour {
    const char* name;    // lower case, written when names are used; `Bef_<name>`
    const char* caption; // the button's caption
    const char* value;   // "#RRGGBB", written otherwise
};
std::span<const PaletteColour> paletteColours();

// A colour of the system dialog (0x00BBGGRR, red in the lowest byte) as "#RRGGBB"
// with upper-case hexadecimal digits.
QString hexColour(quint32 colour);
