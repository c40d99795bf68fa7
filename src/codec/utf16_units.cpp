/*
 * Counts UTF-16 units in UTF-8 bytes without decoding, by the lead byte of each character. Runs of
 * eight ASCII bytes are tested as one 64-bit word and counted as eight units. bytesFor walks the
 * same rule forward until the requested units are used up.
 */
#include "codec/utf16_units.h"

#include <cstring>

namespace utf16units {
namespace {

using Byte = unsigned char;

int unitsOfLead(Byte b) {
    if ((b & 0xC0) == 0x80)
        return 0; // continuation byte
    // Leads F0 to F4 start four-byte characters, which need a surrogate pair; any other byte
    // counts one. For the bytes 61 C3 A9, count gives 1 + 1 + 0 = 2.
    return b >= 0xF0 && b <= 0xF4 ? 2 : 1;
}

} // namespace

qsizetype count(const char* text, qsizetype size) {
    const auto* p = reinterpret_cast<const Byte*>(text);
    const Byte* end = p + size;
    qsizetype units = 0;
    // ASCII eight bytes at a time.
    while (end - p >= 8) {
        quint64 word;
        memcpy(&word, p, 8);
        if (word & 0x8080808080808080ULL) {
            for (int i = 0; i < 8; ++i)
                units += unitsOfLead(p[i]);
        } else {
            units += 8;
        }
        p += 8;
    }
    while (p < end)
        units += unitsOfLead(*p++);
    return units;
}

Span bytesFor(const char* text, qsizetype size, qsizetype units) {
    const qsizetype wanted = units;
    const auto* begin = reinterpret_cast<const Byte*>(text);
    const Byte* p = begin;
    const Byte* end = begin + size;
    while (p < end && units > 0) {
        if (end - p >= 8 && units >= 8) {
            quint64 word;
            memcpy(&word, p, 8);
            if (!(word & 0x8080808080808080ULL)) {
                p += 8;
                units -= 8;
                continue;
            }
        }
        const int taken = unitsOfLead(*p);
        // Only a two-unit character can overrun, so it is left out whole. For "a" followed by a
        // four-byte character and units = 2, the result is {1, 1}.
        if (taken > units)
            break;
        units -= taken;
        ++p;
        // The rest of a sequence belongs to the character already counted.
        while (p < end && (*p & 0xC0) == 0x80)
            ++p;
    }
    return {p - begin, wanted - units};
}

} // namespace utf16units
