/*
 * Tests two helpers that work on raw UTF-8 bytes. utf16units counts UTF-16 units in a byte buffer
 * and finds the byte span that covers a given number of units. FoldedNeedle finds a needle
 * regardless of case and reports the match as byte offsets.
 */
#include "codec/folded_search.h"
#include "codec/utf16_units.h"

#include <gtest/gtest.h>

TEST(Utf16Units, CountsAndSpansAgreeWithQString) {
    const QString text =
        QString::fromUtf8("a\xC3\xA4\xE2\x82\xAC\xF0\x9F\x98\x80z plain ascii run here\xC3\x9F");
    const QByteArray bytes = text.toUtf8();
    EXPECT_EQ(utf16units::count(bytes.constData(), bytes.size()), text.size());
    for (qsizetype units = 0; units <= text.size(); ++units) {
        const auto span = utf16units::bytesFor(bytes.constData(), bytes.size(), units);
        // A count inside the surrogate pair stops in front of the emoji.
        const qsizetype expected = units == 4 ? 3 : units;
        EXPECT_EQ(span.units, expected) << units;
        // The span's byte length must equal the UTF-8 length of the same prefix taken through
        // QString.
        EXPECT_EQ(span.bytes, text.left(expected).toUtf8().size()) << units;
    }
}

TEST(FoldedSearch, MatchesWithoutRegardToCase) {
    const struct {
        const char* text;
        const char* needle;
        qsizetype from;
        qsizetype start; // -1: no match
        qsizetype end;
    } cases[] = {
        {"<DIV>", "div", 0, 1, 4},    {"Der ÄRGER", "ärger", 0, 4, 10},
        {"ΣΟΦΊΑ", "σοφία", 0, 0, 10}, {"abc abc", "ABC", 1, 4, 7},
        {"abc", "abcd", 0, -1, -1},   {"aab", "ab", 0, 1, 3},
        {"x\xFFy", "y", 0, 2, 3},     {"", "a", 0, -1, -1},
    };
    // start and end are byte offsets: in "Der ÄRGER", "Der " takes 4 bytes and ÄRGER takes 6
    // because Ä is two bytes, so the match ends at 10; from = 1 skips the first "abc", and an
    // invalid byte does not stop the search.
    for (const auto& c : cases) {
        const QByteArray text(c.text);
        const auto match =
            FoldedNeedle(QString::fromUtf8(c.needle)).findIn(text.constData(), text.size(), c.from);
        if (c.start < 0) {
            EXPECT_FALSE(match.has_value()) << c.text;
            continue;
        }
        ASSERT_TRUE(match.has_value()) << c.text;
        EXPECT_EQ(match->start, c.start) << c.text;
        EXPECT_EQ(match->end, c.end) << c.text;
    }
    // findAllIn resumes behind each match, so "aa" in "aaaa" is found twice, not three times.
    const QByteArray many("aaaa");
    EXPECT_EQ(FoldedNeedle(QStringLiteral("aa")).findAllIn(many.constData(), many.size()).size(),
              2);
}
