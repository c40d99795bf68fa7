#include "codec/document_decoder.h"

#include "codec/utf8_text.h"
#include "codec/windows1252.h"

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

bool onlyBlanks(const QByteArray& bytes) {
    for (const char b : bytes) {
        if (b != ' ')
            return false;
    }
    return true;
}

} // namespace

DocumentDecoder::DocumentDecoder(const QByteArray& bytes, Charset charset)
    : bytes_(bytes), charset_(charset), unchanged_(charset == Charset::Utf8 && onlyBlanks(bytes)),
      position_(0) {
    // The UTF-8 form drops a byte order mark at the very start only.
    if (charset_ == Charset::Utf8 && !unchanged_ && bytes_.startsWith("\xEF\xBB\xBF"))
        position_ = 3;
}

qsizetype DocumentDecoder::outputLength() const {
    const auto* begin = reinterpret_cast<const Byte*>(bytes_.constData());
    const auto* end = begin + bytes_.size();
    CountingSink counter;
    if (unchanged_)
        return bytes_.size();
    if (charset_ == Charset::Utf8)
        loadForm(begin + position_, end, end, counter);
    else
        windows1252Form(begin + position_, end, counter);
    return counter.size;
}

QByteArray DocumentDecoder::next(qsizetype chunkSize) {
    const auto* begin = reinterpret_cast<const Byte*>(bytes_.constData());
    const auto* end = begin + bytes_.size();
    const Byte* from = begin + position_;
    const Byte* stop = from + std::min<qsizetype>(chunkSize, end - from);
    if (unchanged_) {
        position_ = stop - begin;
        return QByteArray(reinterpret_cast<const char*>(from), stop - from);
    }
    // A byte becomes at most three; a sequence that starts before stop may end after it.
    QByteArray out(3 * (stop - from) + 4, Qt::Uninitialized);
    WritingSink writer{out.data()};
    if (charset_ == Charset::Utf8)
        position_ = loadForm(from, stop, end, writer) - begin;
    else {
        windows1252Form(from, stop, writer);
        position_ = stop - begin;
    }
    out.truncate(writer.out - out.constData());
    return out;
}
