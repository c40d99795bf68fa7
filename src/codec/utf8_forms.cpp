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

void appendReference(QString& out, char32_t code) {
    out += QStringLiteral("&#");
    out += QString::number(quint32(code));
    out += QLatin1Char(';');
}

} // namespace

QByteArray saveForm(const QString& text) {
    return text.toUtf8();
}

QByteArray loadFormUtf8(const QByteArray& bytes) {
    DocumentDecoder decoder(bytes, DocumentDecoder::Charset::Utf8);
    return decoder.next(bytes.size());
}

QString loadForm(const QByteArray& bytes) {
    return utf8ToText(loadFormUtf8(bytes));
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
