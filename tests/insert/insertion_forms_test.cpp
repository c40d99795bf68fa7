/*
 * Checks how the insertion forms combine an opening tag, a closing tag and the editor selection
 * into text and a caret offset. It also checks the helpers that write an HTML attribute, a style
 * attribute and a CSS length. Each case compares literal text, so the expected line breaks
 * ("\r\n"), spaces and &quot; escapes are exact.
 */
#include "insert/insertion_forms.h"
#include "insert/markup.h"

#include <gtest/gtest.h>

// Insert ignores the selection. InlineWrap always writes both tags. OpenOrWrap writes only the
// opening tag when nothing is selected. BlockWrap puts the tags on their own lines even when
// empty, whereas CompactBlockWrap does so only around a selection.
TEST(InsertionForms, EachFormWithAndWithoutSelection) {
    using F = InsertionForm;
    const struct {
        F form;
        const char* open;
        const char* close;
        const char* selection;
        const char* text;
        int caretBack;
    } cases[] = {
        {F::Insert, "<br>", "", "", "<br>", 0},
        {F::Insert, "&amp;", "", "und", "&amp;", 0},
        {F::InlineWrap, "<b>", "</b>", "", "<b></b>", 0},
        {F::InlineWrap, "<b>", "</b>", "Text", "<b>Text</b>", 0},
        {F::OpenOrWrap, "<p>", "</p>", "", "<p>", 0},
        {F::OpenOrWrap, "<p>", "</p>", "x", "<p>x</p>", 0},
        {F::BlockWrap, "<ol>", "</ol>", "", "<ol>\r\n</ol>", 0},
        {F::BlockWrap, "<ol>", "</ol>", "a", "<ol>\r\na\r\n</ol>", 0},
        {F::CompactBlockWrap, "<noscript>", "</noscript>", "", "<noscript></noscript>", 0},
        {F::CompactBlockWrap, "<noscript>", "</noscript>", "a", "<noscript>\r\na\r\n</noscript>",
         0},
        {F::Comment, "", "", "", "<!--  -->", 4},
        {F::Comment, "", "", "alt", "<!-- alt -->", 0},
    };
    // caretBack counts characters from the end of the text. In "<!--  -->" (9 characters), 4 back
    // puts the caret at 5, between the two spaces.
    for (const auto& c : cases) {
        const Insertion result =
            buildInsertion(c.form, QString::fromUtf8(c.open), QString::fromUtf8(c.close),
                           QString::fromUtf8(c.selection));
        EXPECT_EQ(result.text, QString::fromUtf8(c.text)) << c.text;
        EXPECT_EQ(result.caretBack, c.caretBack) << c.text;
    }
}

// A written attribute starts with a space so it can be appended straight after a tag name. The
// value is trimmed, and a blank-only value drops the attribute entirely.
TEST(Markup, HtmlAttributesAreLeftOutWhenEmptyAndKeepTheirQuotesWhole) {
    EXPECT_EQ(htmlAttribute(QStringLiteral("align"), QStringLiteral("center")),
              QStringLiteral(" align=\"center\""));
    EXPECT_EQ(htmlAttribute(QStringLiteral("align"), QStringLiteral("  ")), QString());
    EXPECT_EQ(htmlAttribute(QStringLiteral("alt"), QStringLiteral(" a\"b ")),
              QStringLiteral(" alt=\"a&quot;b\""));
}

// Empty values are skipped and pairs are joined by "; " with no final semicolon. When every value
// is empty, no style attribute is written at all.
TEST(Markup, StyleIsTrimmedWithoutLastSemicolonAndNeverEmpty) {
    EXPECT_EQ(StyleBuilder().attribute(), QString());
    EXPECT_EQ(StyleBuilder().add(QStringLiteral("width"), QString()).attribute(), QString());
    EXPECT_EQ(StyleBuilder().add(QStringLiteral("width"), QStringLiteral("50%")).attribute(),
              QStringLiteral(" style=\"width: 50%\""));
    EXPECT_EQ(StyleBuilder()
                  .add(QStringLiteral("width"), QStringLiteral("300px"))
                  .add(QStringLiteral("height"), QString())
                  .add(QStringLiteral("text-align"), QStringLiteral("center"))
                  .attribute(),
              QStringLiteral(" style=\"width: 300px; text-align: center\""));
    EXPECT_EQ(
        StyleBuilder().add(QStringLiteral("font-family"), QStringLiteral("\"A B\"")).attribute(),
        QStringLiteral(" style=\"font-family: &quot;A B&quot;\""));
}

// The percent flag only decides whether a "%" value is kept as is. With it off, "px" is still
// appended, so "50%" becomes "50%px". An empty value stays empty.
TEST(Markup, CssLengthsGetPixelsUnlessPercentIsAccepted) {
    const struct {
        const char* value;
        bool percent;
        const char* expected;
    } cases[] = {
        {"50%", true, "50%"},    {"300", true, "300px"}, {"50%", false, "50%px"},
        {" 12 ", false, "12px"}, {"", true, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cssLength(QString::fromUtf8(c.value), c.percent), QString::fromUtf8(c.expected));
}
