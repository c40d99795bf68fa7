/*
 * Converts between the editor's text and the document's bytes in UTF-8, and builds an ASCII-only
 * preview form. Saving is plain UTF-8; loading goes through DocumentDecoder::whole with the final
 * line break kept. The preview form writes each character outside ASCII as a decimal character
 * reference.
 */
#include "codec/utf8_forms.h"

#include "codec/document_decoder.h"
#include "codec/utf8_text.h"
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

char16_t* appendReference(char16_t* out, char32_t code) {
    *out++ = u'&';
    *out++ = u'#';
    char16_t digits[8];
    int count = 0;
    // Digits come out least significant first and are copied back in reverse, so 233 is stored as
    // 3, 3, 2 and written as "&#233;".
    do {
        digits[count++] = char16_t(u'0' + code % 10);
        code /= 10;
    } while (code != 0);
    while (count > 0)
        *out++ = digits[--count];
    *out++ = u';';
    return out;
}

} // namespace

QByteArray saveForm(const QString& text) {
    return text.toUtf8();
}

QByteArray loadFormUtf8(const QByteArray& bytes) {
    return DocumentDecoder::whole(bytes, DocumentDecoder::Charset::Utf8);
}

QString loadForm(const QByteArray& bytes) {
    return utf8ToText(loadFormUtf8(bytes));
}

QString previewForm(const QString& text) {
    // Text of blanks only, or empty text, comes back as it is without building a copy.
    if (onlyBlanks(text))
        return text;
    const qsizetype size = text.size();
    const char16_t* in = reinterpret_cast<const char16_t*>(text.constData());
    qsizetype high = 0;
    for (qsizetype i = 0; i < size; ++i)
        high += in[i] >= 0x80;
    // "&#" + up to 7 digits + ";" for each character outside ASCII.
    QString out(size + 9 * high, Qt::Uninitialized);
    char16_t* o = reinterpret_cast<char16_t*>(out.data());
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t unit = in[i];
        if (unit < 0x80) {
            *o++ = unit;
            continue;
        }
        char32_t code = unit;
        // A surrogate without its partner is written as the reference of its own unit value.
        if (QChar::isHighSurrogate(unit) && i + 1 < size && QChar::isLowSurrogate(in[i + 1])) {
            code = QChar::surrogateToUcs4(unit, in[i + 1]);
            ++i;
        }
        const int byte = windows1252::byteFor(code);
        // A character that Windows-1252 has is written as the reference of its byte value, and any
        // other as its code point.
        o = appendReference(o, byte >= 0 ? char32_t(byte) : code);
    }
    out.truncate(o - reinterpret_cast<const char16_t*>(out.constData()));
    return out;
}

} // namespace utf8forms
