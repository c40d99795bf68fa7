/*
 * Holds the fixed named palette and turns system dialog colours into "#RRGGBB" text by writing the
 * three low bytes in reverse order.
 */
#include "insert/palette_colours.h"

namespace {

constexpr PaletteColour colours[] = {
    {"black", "Black", "#000000"},   {"gray", "Gray", "#808080"},
    {"maroon", "Maroon", "#800000"}, {"red", "Red", "#FF0000"},
    {"green", "Green", "#008000"},   {"lime", "Lime", "#00FF00"},
    {"olive", "Olive", "#808000"},   {"yellow", "Yellow", "#FFFF00"},
    {"navy", "Navy", "#000080"},     {"blue", "Blue", "#0000FF"},
    {"purple", "Purple", "#800080"}, {"fuchsia", "Fuchsia", "#FF00FF"},
    {"teal", "Teal", "#008080"},     {"aqua", "Aqua", "#00FFFF"},
    {"silver", "Silver", "#C0C0C0"}, {"white", "White", "#FFFFFF"},
};

QString hexByte(quint32 byte) {
    // Masks the value to one byte and pads it to two digits, so 0x5 gives "05".
    return QStringLiteral("%1").arg(byte & 0xFF, 2, 16, QLatin1Char('0')).toUpper();
}

} // namespace

std::span<const PaletteColour> paletteColours() {
    return colours;
}

QString hexColour(quint32 colour) {
    // Red is the lowest byte, so it is written first: 0x00336699 gives "#996633".
    return QLatin1Char('#') + hexByte(colour) + hexByte(colour >> 8) + hexByte(colour >> 16);
}
