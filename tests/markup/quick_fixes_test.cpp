/*
 * Checks the quick fixes that checkHtml attaches to its findings by applying each fix's edits to
 * the page and comparing the result with the expected text. A table of before/after snippets runs
 * as one parameterized test, each snippet placed behind the same complete document head. A null
 * after means no fix may be offered for that snippet. A separate test checks that the charset fix
 * writes the encoding the page is to be saved in, not the one already declared in it.
 */
#include "markup/html_checker.h"
#include "markup/quick_fixes.h"

#include <cctype>
#include <gtest/gtest.h>

namespace {

QByteArray applied(QByteArray text, const QuickFix& fix) {
    // Edits are applied from last to first, so that when they are listed in ascending order,
    // replacing a later span never shifts the offsets of an earlier one. Each edit's before text
    // must match the bytes it replaces, which catches a fix computed against the wrong offsets.
    for (auto edit = fix.edits.crbegin(); edit != fix.edits.crend(); ++edit) {
        EXPECT_EQ(text.mid(edit->start, edit->end - edit->start), edit->before);
        text.replace(edit->start, edit->end - edit->start, edit->after);
    }
    return text;
}

// The fix the checker offers for the first finding of the page that has one.
std::optional<QByteArray> fixed(const QByteArray& html) {
    // Only the first finding that carries a fix is applied and later ones are ignored; a page with
    // no fixable finding yields nullopt.
    for (const Finding& finding : checkHtml({html, {}, SaveEncoding::Utf8, {}}))
        if (finding.fix)
            return applied(html, *finding.fix);
    return std::nullopt;
}

struct FixCase {
    const char* before;
    const char* after; // nullptr: no fix offered
};

// The cases cover upper-case tags and attribute names, unquoted values, a newline as the
// separator, and merging into an existing style attribute that is double-quoted, single-quoted,
// unquoted (it comes out double-quoted), empty, or already ends in ';'. Bare numbers gain px and
// colours are lowered, so #FFCC00 becomes #ffcc00. Values with no clear CSS form, such as
// align=middle-ish, width=auto or noshade, must get no fix.
const FixCase fixCases[] = {
    {"<img src=\"a.png\">", "<img alt=\"\" src=\"a.png\">"},
    {"<IMG\nsrc=a.png/>", "<IMG alt=\"\"\nsrc=a.png/>"},
    {"<p align=\"center\">x</p>", "<p style=\"text-align: center\">x</p>"},
    {"<p  ALIGN=Right class=\"k\">x</p>", "<p  style=\"text-align: right\" class=\"k\">x</p>"},
    {"<table><tr><td valign=\"top\" style=\"color: red\">x</table>",
     "<table><tr><td style=\"color: red; vertical-align: top\">x</table>"},
    {"<table><tr><td style=\"color: red;\" bgcolor=\"#FFCC00\">x</table>",
     "<table><tr><td style=\"color: red; background-color: #ffcc00\">x</table>"},
    {"<table><tr><td style='color: red; ' width=\"50%\">x</table>",
     "<table><tr><td style='color: red; width: 50%'>x</table>"},
    {"<table><tr><th style=color:red height=20>x</table>",
     "<table><tr><th style=\"color:red; height: 20px\">x</table>"},
    {"<table><tr><td style=\"\" width=\"120\">x</table>",
     "<table><tr><td style=\"width: 120px\">x</table>"},
    {"<img src=\"a.png\" alt=\"\" border=\"0\">",
     "<img src=\"a.png\" alt=\"\" style=\"border: 0\">"},
    {"<table border=\"2\"><tr><td>x</table>",
     "<table style=\"border: 2px solid\"><tr><td>x</table>"},
    {"<img src=\"a.png\" alt=\"\" align=\"left\">",
     "<img src=\"a.png\" alt=\"\" style=\"float: left\">"},
    {"<table align=\"center\"><tr><td>x</table>",
     "<table style=\"margin-left: auto; margin-right: auto\"><tr><td>x</table>"},
    {"<body bgcolor=\"white\">", "<body style=\"background-color: white\">"},
    {"<p align=\"middle-ish\">x</p>", nullptr},
    {"<table><tr><td width=\"auto\">x</table>", nullptr},
    {"<hr noshade>", nullptr},
};

class FixTest : public testing::TestWithParam<FixCase> {};

TEST_P(FixTest, ChangesOnlyTheAttribute) {
    const FixCase& c = GetParam();
    const QByteArray prefix = "<!DOCTYPE html><html lang=de><head><meta charset=utf-8><title>T"
                              "</title></head>\n";
    const auto result = fixed(prefix + c.before);
    if (!c.after) {
        // The streamed text is only evaluated when the expectation fails, that is when a fix was
        // offered after all, so the dereference always has a value.
        EXPECT_FALSE(result) << result->toStdString();
        return;
    }
    ASSERT_TRUE(result);
    EXPECT_EQ(result->mid(prefix.size()).toStdString(), std::string(c.after));
}

// Test names are the before snippet with every non-alphanumeric character turned into '_', plus
// the index so that names stay unique.
INSTANTIATE_TEST_SUITE_P(QuickFixes, FixTest, testing::ValuesIn(fixCases),
                         [](const testing::TestParamInfo<FixCase>& info) {
                             std::string name = info.param.before;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name + "_" + std::to_string(info.index);
                         });

// The page declares utf-8 in an http-equiv meta but is to be saved as windows-1252. Exactly one
// finding is expected, and its fix must change only the charset value.
TEST(QuickFixTest, CharsetFixWritesTheSaveEncoding) {
    const QByteArray html = "<!DOCTYPE html><html lang=de><head><meta http-equiv=\"Content-Type\" "
                            "content=\"text/html; charset=utf-8\"><title>T</title></head></html>";
    const QList<Finding> findings = checkHtml({html, {}, SaveEncoding::Windows1252, {}});
    ASSERT_EQ(findings.size(), 1);
    ASSERT_TRUE(findings[0].fix);
    QByteArray expected = html;
    expected.replace("charset=utf-8", "charset=windows-1252");
    EXPECT_EQ(applied(html, *findings[0].fix), expected);
}

} // namespace
