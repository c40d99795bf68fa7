#include "codec/document_decoder.h"

#include "codec/utf8_text.h"
#include "codec/windows1252.h"

#include <algorithm>
#include <cstring>

namespace {

using Byte = unsigned char;

bool isContinuation(Byte b) {
    return (b & 0xC0) == 0x80;
}

// The length of the valid UTF-8 sequence at p (at most end), and its code point;
// 0 when the bytes there do not form one (overlong forms and surrogates included).
int sequenceAt(const Byte* p, const Byte* end, char32_t& codePoint) {
    const Byte lead = p[0];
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

// Counts the output of a conversion.
struct CountingSink {
    qsizetype size = 0;
    void copy(const Byte*, qsizetype n) { size += n; }
    void ascii(const char* text) { size += qsizetype(qstrlen(text)); }
    void character(char32_t c) { size += c < 0x80 ? 1 : c < 0x800 ? 2 : 3; }
};

// Writes the output of a conversion into a buffer sized by CountingSink.
struct WritingSink {
    char* out;
    void copy(const Byte* p, qsizetype n) {
        if (n > 16) {
            memcpy(out, p, size_t(n));
            out += n;
            return;
        }
        while (n-- > 0)
            *out++ = char(*p++);
    }
    void ascii(const char* text) {
        while (*text)
            *out++ = *text++;
    }
    void character(char32_t c) { out = appendUtf8(out, c); }
};

// The UTF-8 load form of the sequences that start in [p, stop), reading up to end.
// Returns where the next sequence starts.
// The end of the ASCII run at p, eight bytes at a time where possible.
const Byte* asciiRunEnd(const Byte* p, const Byte* stop) {
    while (stop - p >= 8) {
        quint64 word;
        memcpy(&word, p, 8);
        if (word & 0x8080808080808080ULL)
            break;
        p += 8;
    }
    while (p < stop && *p < 0x80)
        ++p;
    return p;
}

template <typename Sink>
const Byte* loadForm(const Byte* p, const Byte* stop, const Byte* end, Sink& sink) {
    while (p < stop) {
        const Byte* run = p;
        p = asciiRunEnd(p, stop);
        sink.copy(run, p - run);
        if (p >= stop)
            break;
        char32_t codePoint = 0;
        const int length = sequenceAt(p, end, codePoint);
        if (length == 0) {
            sink.character(windows1252::characterFor(*p));
            ++p;
        } else if (codePoint == 0xA0) {
            sink.ascii("&nbsp;");
            p += length;
        } else if (codePoint == 0xAD) {
            sink.ascii("&shy;");
            p += length;
        } else {
            sink.copy(p, length);
            p += length;
        }
    }
    return p;
}

template <typename Sink> void windows1252Form(const Byte* p, const Byte* stop, Sink& sink) {
    while (p < stop) {
        const Byte* run = p;
        p = asciiRunEnd(p, stop);
        sink.copy(run, p - run);
        if (p < stop)
            sink.character(windows1252::characterFor(*p++));
    }
}

// The bytes at the end that wait for more: a character may begin in the last three, and
// they hold the final line break (at most CR CR LF) if the bytes end there.
constexpr qsizetype waitingBytes = 3;

const char byteOrderMark[] = "\xEF\xBB\xBF";

qsizetype finalLineBreakLength(QByteArrayView bytes) {
    qsizetype length = bytes.endsWith("\r\n") ? 2 : 0;
    if (bytes.first(bytes.size() - length).endsWith('\r'))
        ++length;
    return length;
}

} // namespace

DocumentDecoder::DocumentDecoder(Charset charset, FinalLineBreak finalBreak)
    : charset_(charset), finalBreak_(finalBreak) {}

template <typename Sink>
void DocumentDecoder::convert(QByteArrayView piece, bool last, Sink& sink) {
    pending_.append(piece);
    qsizetype size = pending_.size();
    if (last && finalBreak_ == FinalLineBreak::Drop)
        size -= finalLineBreakLength(QByteArrayView(pending_));
    const auto* begin = reinterpret_cast<const Byte*>(pending_.constData());
    const Byte* from = begin;
    const Byte* end = begin + size;
    // The UTF-8 form drops a byte order mark at the very start only.
    if (atStart_ && charset_ == Charset::Utf8) {
        if (size < 3 && !last)
            return;
        if (QByteArrayView(pending_).first(size).startsWith(byteOrderMark))
            from += 3;
    }
    atStart_ = false;
    const Byte* stop = last ? end : std::max(from, end - waitingBytes);
    if (charset_ == Charset::Utf8)
        from = loadForm(from, stop, end, sink);
    else {
        windows1252Form(from, stop, sink);
        from = stop;
    }
    pending_.remove(0, from - begin);
    if (last)
        pending_.clear();
}

QByteArray DocumentDecoder::next(QByteArrayView piece) {
    // A byte becomes at most three.
    QByteArray out(3 * (pending_.size() + piece.size()), Qt::Uninitialized);
    WritingSink writer{out.data()};
    convert(piece, false, writer);
    out.truncate(writer.out - out.constData());
    return out;
}

QByteArray DocumentDecoder::finish() {
    QByteArray out(3 * pending_.size(), Qt::Uninitialized);
    WritingSink writer{out.data()};
    convert({}, true, writer);
    out.truncate(writer.out - out.constData());
    return out;
}

qsizetype DocumentDecoder::lengthOfNext(QByteArrayView piece) {
    CountingSink counter;
    convert(piece, false, counter);
    return counter.size;
}

qsizetype DocumentDecoder::lengthOfFinish() {
    CountingSink counter;
    convert({}, true, counter);
    return counter.size;
}

QByteArray DocumentDecoder::whole(QByteArrayView bytes, Charset charset,
                                  FinalLineBreak finalBreak) {
    DocumentDecoder decoder(charset, finalBreak);
    QByteArray out(3 * bytes.size(), Qt::Uninitialized);
    WritingSink writer{out.data()};
    decoder.convert(bytes, true, writer);
    out.truncate(writer.out - out.constData());
    return out;
}
