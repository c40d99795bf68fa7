/*
 * Converts between bytes and text in Windows-1252, extended so that each of the 256 bytes has
 * exactly one character and back. characterFor maps a byte through the table for 0x80 to 0x9F and
 * as itself otherwise. byteTable inverts that mapping once for the Basic Multilingual Plane.
 * decode and encode run whole buffers through these, and encode writes a numeric reference for any
 * character with no byte.
 */
#include "codec/windows1252.h"

#include <array>
#include <cstdio>
#include <cstring>

namespace windows1252 {
namespace {

// 0x80 to 0x9F; the undefined bytes map to the C1 control of the same value.
constexpr std::array<char16_t, 32> highControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

} // namespace

char32_t characterFor(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F)
        return highControls[byte - 0x80];
    return byte;
}

namespace {

// Bytes by character for the Basic Multilingual Plane; 0 marks "none" (NUL maps itself).
const std::array<unsigned char, 0x10000>& byteTable() {
    // Built once on first use by a function-local static. Each entry is filled from the byte side,
    // so a character that no byte yields keeps 0.
    static const std::array<unsigned char, 0x10000> table = [] {
        std::array<unsigned char, 0x10000> t{};
        // Byte 0 is skipped because 0 already means none in the table; byteFor and encode handle
        // NUL on their own.
        for (int b = 1; b < 0x100; ++b)
            t[characterFor(static_cast<unsigned char>(b))] = static_cast<unsigned char>(b);
        return t;
    }();
    return table;
}

} // namespace

int byteFor(char32_t character) {
    if (character == 0)
        return 0;
    if (character >= 0x10000)
        return -1;
    const unsigned char b = byteTable()[character];
    return b == 0 ? -1 : b;
}

QString decode(const QByteArray& bytes) {
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char byte : bytes)
        *out++ = QChar(char16_t(characterFor(static_cast<unsigned char>(byte))));
    return text;
}

QByteArray encode(const QString& text) {
    const std::array<unsigned char, 0x10000>& table = byteTable();
    const qsizetype size = text.size();
    const char16_t* in = reinterpret_cast<const char16_t*>(text.constData());
    // One byte per character; a character outside the code page grows the buffer.
    QByteArray out(size, Qt::Uninitialized);
    char* o = out.data();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t unit = in[i];
        const unsigned char b = table[unit];
        // A zero entry is a real byte only for NUL itself. Every other zero, surrogates included,
        // takes the reference path.
        if (b != 0 || unit == 0) {
            *o++ = char(b);
            continue;
        }
        char32_t codePoint = unit;
        if (QChar::isHighSurrogate(unit) && i + 1 < size && QChar::isLowSurrogate(in[i + 1])) {
            codePoint = QChar::surrogateToUcs4(unit, in[i + 1]);
            ++i;
        }
        char reference[16];
        const int length = std::snprintf(reference, sizeof reference, "&#%u;", unsigned(codePoint));
        const qsizetype written = o - out.constData();
        // Keeps one byte for each character still to come, so the size is checked only here.
        // Example: "aπb" has size 3; at π, written is 1 and "&#960;" is 6 bytes, so needed = 1 + 6
        // + 1 = 8 and the buffer grows from 3 to max(8, 3) = 8.
        const qsizetype needed = written + length + (size - i - 1);
        if (needed > out.size()) {
            out.resize(std::max(needed, out.size() + out.size() / 4));
            o = out.data() + written;
        }
        memcpy(o, reference, size_t(length));
        o += length;
    }
    out.truncate(o - out.constData());
    return out;
}

} // namespace windows1252
