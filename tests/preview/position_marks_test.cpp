/*
 * Tests withPositionMarks. It adds a data attribute to each real start tag, holding the offset of
 * the tag's less-than sign. Tags inside comments, declarations, end tags, raw-text elements such
 * as script, style, textarea and title, CDATA and text after plaintext get no mark. Unfinished
 * tags get none either, and removing the marks gives back the source exactly.
 */
#include "preview/position_marks.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

struct Marked {
    QList<qsizetype> positions;
    QString unmarked;
};

// The offsets the marks name, and the text with the marks taken out again.
Marked readMarks(const QString& marked) {
    // The pattern includes the space before the attribute, so removing every match restores the
    // unmarked text exactly.
    static const QRegularExpression mark(QStringLiteral(" data-tessilor-pos=\"(\\d+)\""));
    Marked read;
    for (auto it = mark.globalMatch(marked); it.hasNext();)
        read.positions << it.next().captured(1).toLongLong();
    read.unmarked = QString(marked).remove(mark);
    return read;
}

} // namespace

TEST(PositionMarks, OnlyRealStartTagsAreMarkedWithTheOffsetOfTheirLessThanSign) {
    // Offsets count UTF-16 units. In the last case ä and € take one unit each, so <p> is at 2
    // although five UTF-8 bytes come before it.
    const struct {
        const char* source;
        QList<qsizetype> positions;
    } cases[] = {
        {"<p>a</p>", {0}},
        {"<p class=\"x>y\">t<b>u</b>", {0, 16}},
        {"<p title=it's>a<b title='x>y'>", {0, 15}},
        {"<a x=\"1\"y='>'><i>", {0, 14}},
        {"<!-- <p> --><i>", {12}},
        {"<!--> <p>", {6}},
        {"<!---> <p>", {7}},
        {"<!-- a --!> <p>", {12}},
        {"<!DOCTYPE html><html>", {15}},
        {"<?xml version=\"1.0\"?><root>", {21}},
        {"</p foo=\">\"><i>", {12}},
        {"</><i>", {3}},
        {"a < b <p> 1<2", {6}},
        {"<script>if (a<b) document.write(\"<p>\")</script><p>", {0, 47}},
        {"<script><!-- <script></script> <p> --></script><i>", {0, 47}},
        {"<script><!--> <p></script><i>", {0, 26}},
        {"<SCRIPT>x</script ><i>", {0, 19}},
        {"<script>x</scripts><b>", {0}},
        {"<style>p > a{} <b></style><em>", {0, 26}},
        {"<textarea><b></textarea><u>", {0, 24}},
        {"<title>x<b></TITLE ><u>", {0, 20}},
        {"<noscript><p></noscript><i>", {0, 24}},
        {"<iframe><p></iframe><i>", {0, 20}},
        {"<xmp><p></xmp><i>", {0, 14}},
        {"<scripts><b>", {0, 9}},
        {"<svg><![CDATA[<p>]]></svg><a>", {0, 26}},
        {"<plaintext><p>", {0}},
        {"<p", {}},
        {"<p class=\"x", {}},
        {"<i><!-- <p>", {0}},
        {"<i><script><b>", {0, 3}},
        {"<x-y:z a>", {0}},
        {"\xC3\xA4\xE2\x82\xAC<p>", {2}},
    };
    for (const auto& c : cases) {
        const QString source = QString::fromUtf8(c.source);
        // Each case checks both that the right tags were marked and that the marks were the only
        // change.
        const Marked read = readMarks(withPositionMarks(source));
        EXPECT_EQ(read.positions, c.positions) << c.source;
        EXPECT_EQ(read.unmarked, source) << c.source;
    }
}

// The mark goes right after the tag name, before any whitespace, attribute or self-closing slash,
// and the tag's letter case is kept.
TEST(PositionMarks, TheMarkFollowsTheTagNameSoNoAttributeIsCut) {
    const struct {
        const char* source;
        const char* marked;
    } cases[] = {
        {"<br/>", "<br data-tessilor-pos=\"0\"/>"},
        {"x<p\tid=a\n>", "x<p data-tessilor-pos=\"1\"\tid=a\n>"},
        {"<IMG src=a.png>", "<IMG data-tessilor-pos=\"0\" src=a.png>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(withPositionMarks(QString::fromUtf8(c.source)), QString::fromUtf8(c.marked))
            << c.source;
}
