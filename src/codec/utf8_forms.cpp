#include "codec/utf8_forms.h"

#include "codec/windows1252.h"

namespace utf8forms {
namespace {

bool onlyBlanks(const QString& text) {
    for (const QChar c : text) {
        if (c != u' ')
            return false;
    }
    return true;
}

bool onlyBlanks(const QByteArray& bytes) {
    for (const char b : bytes) {
        if (b != ' ')
            return false;
    }
    return true;
}

bool isContinuation(unsigned char b) {
    return (b & 0xC0) == 0x80;
}

// The length of the valid UTF-8 sequence at p (at most end), and its code point;
// 0 when the bytes there do not form one (overlong forms and surrogates included).
int sequenceAt(const unsigned char* p, const unsigned char* end, char32_t& codePoint) {
    const unsigned char lead = p[0];
    const std::ptrdiff_t left = end - p;
    if (lead >= 0xC2 && lead <= 0xDF) {
        if (left < 2 || !isContinuation(p[1]))
            return 0;
        codePoint = char32_t(lead & 0x1F) << 6 | (p[1] & 0x3F);
        return 2;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        if (left < 3 || !isContinuation(p[1]) || !isContinuation(p[2]))
            return 0;
        if ((lead == 0xE0 && p[1] < 0xA0) || (lead == 0xED && p[1] >= 0xA0))
            return 0;
        codePoint = char32_t(lead & 0x0F) << 12 | char32_t(p[1] & 0x3F) << 6 | (p[2] & 0x3F);
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        if (left < 4 || !isContinuation(p[1]) || !isContinuation(p[2]) || !isContinuation(p[3]))
            return 0;
        if ((lead == 0xF0 && p[1] < 0x90) || (lead == 0xF4 && p[1] >= 0x90))
            return 0;
        codePoint = char32_t(lead & 0x07) << 18 | char32_t(p[1] & 0x3F) << 12 |
                    char32_t(p[2] & 0x3F) << 6 | (p[3] & 0x3F);
        return 4;
    }
    return 0;
}

void appendLatin1(QChar*& out, const char* text) {
    while (*text)
        *out++ = QChar(char16_t(*text++));
}

void appendReference(QString& out, char32_t code) {
    out += QStringLiteral("&#");
    out += QString::number(quint32(code));
    out += QLatin1Char(';');
}

} // namespace

QByteArray saveForm(const QString& text) {
    return text.toUtf8();
}

QString loadForm(const QByteArray& bytes) {
    if (onlyBlanks(bytes))
        return windows1252::decode(bytes);
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
    const auto* end = p + bytes.size();
    if (bytes.startsWith("\xEF\xBB\xBF"))
        p += 3;
    // A character never takes more UTF-16 units than bytes, except the two entities,
    // which take 6 and 5 units for 2 bytes.
    qsizetype entities = 0;
    for (const unsigned char* q = p; q + 1 < end; ++q) {
        if (*q == 0xC2 && (q[1] == 0xA0 || q[1] == 0xAD))
            ++entities;
    }
    QString text((end - p) + 4 * entities, Qt::Uninitialized);
    QChar* out = text.data();
    while (p < end) {
        const unsigned char b = *p;
        if (b < 0x80) {
            *out++ = QChar(char16_t(b));
            ++p;
            continue;
        }
        char32_t codePoint = 0;
        const int length = sequenceAt(p, end, codePoint);
        if (length == 0) {
            *out++ = QChar(char16_t(windows1252::characterFor(b)));
            ++p;
            continue;
        }
        p += length;
        if (codePoint == 0xA0) {
            appendLatin1(out, "&nbsp;");
        } else if (codePoint == 0xAD) {
            appendLatin1(out, "&shy;");
        } else if (codePoint >= 0x10000) {
            *out++ = QChar(QChar::highSurrogate(codePoint));
            *out++ = QChar(QChar::lowSurrogate(codePoint));
        } else {
            *out++ = QChar(char16_t(codePoint));
        }
    }
    text.truncate(out - text.constData());
    return text;
}

QString previewForm(const QString& text) {
    if (onlyBlanks(text))
        return text;
    QString out;
    out.reserve(text.size() + text.size() / 8);
    const QChar* data = text.constData();
    const qsizetype size = text.size();
    qsizetype runStart = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t unit = data[i].unicode();
        if (unit < 0x80)
            continue;
        out.append(data + runStart, i - runStart);
        char32_t code = unit;
        if (QChar::isHighSurrogate(unit) && i + 1 < size && data[i + 1].isLowSurrogate()) {
            code = QChar::surrogateToUcs4(unit, data[i + 1].unicode());
            ++i;
        }
        const int byte = windows1252::byteFor(code);
        appendReference(out, byte >= 0 ? char32_t(byte) : code);
        runStart = i + 1;
    }
    out.append(data + runStart, size - runStart);
    return out;
}

} // namespace utf8forms
