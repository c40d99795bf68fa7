/*
 * Finds a needle in UTF-8 bytes without regard to case, by decoding one character at a time and
 * comparing case-folded code points. The constructor folds the needle once into points_. findIn
 * tries a match at each character start from the given offset, and findAllIn repeats it from the
 * end of each match.
 */
#include "codec/folded_search.h"

#include <QChar>

namespace {

using Byte = unsigned char;

// The code point at p and the byte after it; a byte outside a valid sequence stands
// for itself (as a private value that folds to nothing else).
char32_t decodeAt(const Byte* p, const Byte* end, const Byte*& next) {
    const Byte lead = *p;
    if (lead < 0x80) {
        next = p + 1;
        return lead;
    }
    // The length is taken from the lead byte alone; the code checks the continuation bytes but not
    // overlong forms or surrogates.
    int length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0 || end - p < length) {
        next = p + 1;
        // Values above 0x10FFFF never come from the needle's QString, so a stray byte never
        // matches any needle character.
        return 0x110000 + lead;
    }
    // Keeps the payload bits of the lead byte: for a two-byte lead, 0x7F >> 2 is 0x1F, so lead C3
    // gives 3, and with A9 that makes 3 << 6 | 0x29 = 0xE9.
    char32_t point = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        if ((p[i] & 0xC0) != 0x80) {
            next = p + 1;
            return 0x110000 + lead;
        }
        point = point << 6 | (p[i] & 0x3F);
    }
    next = p + length;
    return point;
}

char32_t folded(char32_t point) {
    if (point < 0x80)
        return point >= 'A' && point <= 'Z' ? point + 32 : point;
    return point > 0x10FFFF ? point : QChar::toCaseFolded(point);
}

} // namespace

FoldedNeedle::FoldedNeedle(const QString& needle) {
    for (const char32_t point : needle.toUcs4())
        points_ << folded(point);
}

std::optional<FoldedNeedle::Match> FoldedNeedle::findIn(const char* text, qsizetype size,
                                                        qsizetype from) const {
    // An empty needle matches nowhere, so findAllIn returns an empty list for it.
    if (points_.isEmpty())
        return std::nullopt;
    const auto* begin = reinterpret_cast<const Byte*>(text);
    const Byte* end = begin + size;
    const char32_t first = points_.first();
    const Byte* p = begin + from;
    while (p < end) {
        const Byte* next = nullptr;
        if (folded(decodeAt(p, end, next)) == first) {
            const Byte* q = next;
            qsizetype matched = 1;
            // A partial match cut off by the end of the text fails.
            while (matched < points_.size() && q < end) {
                const Byte* after = nullptr;
                if (folded(decodeAt(q, end, after)) != points_[matched])
                    break;
                q = after;
                ++matched;
            }
            if (matched == points_.size())
                return Match{p - begin, q - begin};
        }
        // A failed attempt moves on one character, so matches overlapping it are still tried.
        p = next;
    }
    return std::nullopt;
}

QList<FoldedNeedle::Match> FoldedNeedle::findAllIn(const char* text, qsizetype size,
                                                   qsizetype from) const {
    QList<Match> matches;
    while (const auto match = findIn(text, size, from)) {
        matches << *match;
        // The next search starts behind this match, so matches never overlap; with a non-empty
        // needle, end is past start, so the loop ends.
        from = match->end;
    }
    return matches;
}
