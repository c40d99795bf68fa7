/*
 * Converts file names between the system's bytes and editable strings so that every byte sequence
 * survives the round trip. decodeFileName walks the bytes, copying each valid UTF-8 sequence as
 * characters and turning each other byte into one lone low surrogate; encodeFileName reverses this
 * by finding those surrogates and writing their bytes back. reachableByQt and existsByName both
 * depend on that same escape test.
 */
#include "platform/file_names.h"

#include <sys/stat.h>

namespace {

// A byte b that is no valid UTF-8 becomes U+DC00 + b; since every byte below 0x80 is valid,
// escapes fall only in U+DC80..U+DCFF.
constexpr char16_t escapeBase = 0xDC00;

// A lone low surrogate U+DC80..U+DCFF; the low half of a pair is a character's.
bool isEscapedByte(QStringView name, qsizetype i) {
    const char16_t unit = name[i].unicode();
    // A low surrogate right after a high surrogate is half of a real character, not an escape.
    const bool pairsWithPrevious = i > 0 && name[i - 1].isHighSurrogate();
    return unit >= escapeBase + 0x80 && unit <= escapeBase + 0xFF && !pairsWithPrevious;
}

// The length of the valid UTF-8 sequence at the start of bytes; 0 when there is none.
qsizetype validSequence(QByteArrayView bytes) {
    const auto byte = [&](qsizetype i) { return quint8(bytes[i]); };
    const quint8 lead = byte(0);
    if (lead < 0x80)
        return 1;
    qsizetype length = 0;
    quint8 low = 0x80;
    quint8 high = 0xBF;
    // 0xC0 and 0xC1 would only start overlong two-byte forms, so they fall to the refusal below.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // After E0 the second byte must be at least A0 to refuse overlong forms; after ED at most
        // 9F, which keeps U+D800..U+DFFF out.
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF; // no encoded surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        // After F0 at least 90 (no overlong forms); after F4 at most 8F, so nothing beyond
        // U+10FFFF.
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (bytes.size() < length || byte(1) < low || byte(1) > high)
        return 0;
    for (qsizetype i = 2; i < length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xBF)
            return 0;
    }
    return length;
}

} // namespace

QString decodeFileName(const QByteArray& bytes) {
    QString name;
    name.reserve(bytes.size());
    QByteArrayView rest(bytes);
    while (!rest.isEmpty()) {
        if (const qsizetype length = validSequence(rest); length > 0) {
            name += QString::fromUtf8(rest.first(length));
            rest = rest.sliced(length);
        } else {
            // For example "A\xFF" decodes to 'A' followed by U+DCFF.
            name += QChar(char16_t(escapeBase + quint8(rest[0])));
            rest = rest.sliced(1);
        }
    }
    return name;
}

QByteArray encodeFileName(const QString& name) {
    QByteArray bytes;
    bytes.reserve(name.size());
    qsizetype start = 0;
    // Running to name.size() inclusive lets the last pass flush the run after the final escape.
    for (qsizetype i = 0; i <= name.size(); ++i) {
        if (i < name.size() && !isEscapedByte(name, i))
            continue;
        bytes += QStringView(name).sliced(start, i - start).toUtf8();
        if (i < name.size())
            bytes += char(name[i].unicode() - escapeBase);
        start = i + 1;
    }
    return bytes;
}

bool reachableByQt(const QString& name) {
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (isEscapedByte(name, i))
            return false;
    }
    return true;
}

bool existsByName(const QString& name) {
    struct stat info {};
    // lstat does not follow a link, so a dangling link still counts as existing.
    return lstat(encodeFileName(name).constData(), &info) == 0;
}
