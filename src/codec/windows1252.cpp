#include "codec/windows1252.h"


#include <array>

namespace windows1252 {
namespace {

// 0x80 to 0x9F; the undefined bytes map to the C1 control of the same value.
constexpr std::array<char16_t, 32> highControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

void appendReference(QByteArray& out, char32_t codePoint) {
    out += "&#";
    out += QByteArray::number(quint32(codePoint));
    out += ';';
}

} // namespace

char32_t characterFor(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F)
        return highControls[byte - 0x80];
    return byte;
}

int byteFor(char32_t character) {
    if (character < 0x80 || (character >= 0xA0 && character <= 0xFF))
        return int(character);
    for (int i = 0; i < int(highControls.size()); ++i) {
        if (highControls[i] == character)
            return 0x80 + i;
    }
    return -1;
}

QString decode(const QByteArray& bytes) {
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char byte : bytes)
        *out++ = QChar(char16_t(characterFor(static_cast<unsigned char>(byte))));
    return text;
}

QByteArray encode(const QString& text) {
    QByteArray out;
    out.reserve(text.size());
    const qsizetype size = text.size();
    const QChar* data = text.constData();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t unit = data[i].unicode();
        if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF)) {
            out += char(unit);
            continue;
        }
        char32_t codePoint = unit;
        if (QChar::isHighSurrogate(unit) && i + 1 < size && data[i + 1].isLowSurrogate()) {
            codePoint = QChar::surrogateToUcs4(unit, data[i + 1].unicode());
            ++i;
        }
        const int byte = byteFor(codePoint);
        if (byte >= 0)
            out += char(byte);
        else
            appendReference(out, codePoint);
    }
    return out;
}

} // namespace windows1252
