/*
 * Tests checkHtml, which takes a CheckInput and returns findings. The input holds UTF-8 bytes, a
 * document folder, the save encoding and a picture-size callback. Each finding carries a rule,
 * severity, line, column, message and start-tag byte offsets, and some carry a fix. page() wraps a
 * body in a head that gives no finding, so any finding comes from the body; check() fills the
 * input with a size stub. A parameterised suite pairs a failing and a passing body for each rule.
 * Other tests cover modern markup, quirks mode, the program's own pages, encodings, links on disk,
 * severity counts, broken input and very long or deep input.
 */
#include "insert/default_page.h"
#include "insert/frame_markup.h"
#include "markup/html_checker.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A page that gives no finding: the rules' cases are put into its body.
QByteArray page(const QByteArray& body, const QByteArray& head = {}) {
    return "<!DOCTYPE html>\n<html lang=\"de\">\n<head>\n<meta charset=\"utf-8\">\n"
           "<title>T</title>\n" +
           head + "</head>\n<body>\n" + body + "\n</body>\n</html>\n";
}

QList<Finding> check(const QByteArray& html, const QString& folder = {},
                     SaveEncoding encoding = SaveEncoding::Utf8) {
    CheckInput input;
    input.utf8 = html;
    input.documentFolder = folder;
    input.encoding = encoding;
    // Reports 20 × 10 pixels for any path ending in "bild.png" and no size otherwise, so picture
    // sizes are checked without reading image files.
    input.pictureSize = [](const QString& path) -> std::optional<QSize> {
        if (path.endsWith(QLatin1String("bild.png")))
            return QSize(20, 10);
        return std::nullopt;
    };
    return checkHtml(input);
}

QList<CheckRule> rulesOf(const QList<Finding>& findings) {
    QList<CheckRule> rules;
    for (const Finding& finding : findings)
        rules << finding.rule;
    return rules;
}

std::string describe(const QList<Finding>& findings) {
    std::string text;
    for (const Finding& finding : findings)
        text += std::to_string(finding.line) + ": " + finding.message.toStdString() + "\n";
    return text;
}

// One rule's test: a display name, the rule, a page body that must report it, a body that must
// report nothing, and the expected line.
struct RuleCase {
    const char* name;
    CheckRule rule;
    const char* failing; // body of a page
    const char* passing;
    int line; // of the finding in the failing page
};

const RuleCase ruleCases[] = {
    {"open element", CheckRule::OpenElement, "<div>\n<p>x</p>", "<div>\n<p>x</p></div>", 8},
    {"open inline element", CheckRule::OpenElement, "<p><span>x</p>", "<p><span>x</span></p>", 8},
    {"optional end tags", CheckRule::OpenElement, "<ul>\n<li><em>x</ul>", "<ul><li>a<li>b</ul><p>c",
     9},
    {"open form", CheckRule::OpenElement, "<form>\n<p>x", "<form><p>x</form>", 8},
    {"stray form end tag", CheckRule::StrayTag, "<form></form></form>", "<form></form>", 8},
    {"stray end tag", CheckRule::StrayTag, "<p>a</span>b</p>", "<p>a<span>b</span></p>", 8},
    {"stray end tag between elements", CheckRule::StrayTag, "<div></div></div>", "<div></div>", 8},
    {"end tag of a paragraph not open", CheckRule::StrayTag, "<div>a</p></div>",
     "<div><p>a</p></div>", 8},
    {"end tag of a line break", CheckRule::StrayTag, "<p>a<br></br>b</p>", "<p>a<br>b</p>", 8},
    {"stray start tag", CheckRule::StrayTag, "<p>a</p>\n<body class=\"b\">", "<p>a</p>", 9},
    {"misnested", CheckRule::Misnested, "<b><i>x</b></i>", "<b><i>x</i></b>", 8},
    {"duplicate id", CheckRule::DuplicateId, "<p id=\"a\">1</p>\n<p id=\"a\">2</p>",
     "<p id=\"a\">1</p>\n<p id=\"b\">2</p>", 9},
    {"duplicate attribute", CheckRule::DuplicateAttribute, "<p class=\"a\" CLASS=\"b\">x</p>",
     "<p class=\"a b\">x</p>", 8},
    {"unknown attribute", CheckRule::UnknownAttribute, "<div foo=\"1\">x</div>",
     "<div data-foo=\"1\" role=\"note\" aria-label=\"x\" onclick=\"f()\" popover inert "
     "tabindex=\"0\" hidden>x</div>",
     8},
    {"obsolete element", CheckRule::ObsoleteElement, "<center>x</center>",
     "<div style=\"text-align: center\">x</div>", 8},
    {"obsolete attribute", CheckRule::ObsoleteAttribute, "<p align=\"center\">x</p>",
     "<p style=\"text-align: center\">x</p>", 8},
    {"missing alt", CheckRule::MissingAlt, "<img src=\"https://e.org/a.png\">",
     "<img src=\"https://e.org/a.png\" alt=\"\">", 8},
    {"anchor in the document", CheckRule::MissingAnchor, "<a href=\"#unten\">x</a>",
     "<a href=\"#unten\">x</a><h2 id=\"unten\">u</h2><a href=\"#top\">y</a>", 8},
    {"unknown character reference", CheckRule::CharacterReference, "<p>a &foo; b</p>",
     "<p>a &amp; b &euro; AT&T a && b</p>", 8},
    {"unterminated character reference", CheckRule::CharacterReference, "<p>&copy 2026</p>",
     "<p>&copy; 2026 &#169; &#xA9;</p>", 8},
    {"numeric reference without digits", CheckRule::CharacterReference, "<p>&#; x</p>",
     "<p>&#35; x</p>", 8},
    {"reference in an attribute", CheckRule::CharacterReference,
     "<a href=\"https://e.org/?a=1&copy 2\">x</a>",
     "<a href=\"https://e.org/?a=1&copy=2&b=3\">x</a>", 8},
};

class RuleTest : public testing::TestWithParam<RuleCase> {};

// Only findings of the case's own rule must lie on its line; the failing page may hold findings of
// other rules, but the passing page must hold none.
TEST_P(RuleTest, FailingPageHasTheFindingAndPassingPageNone) {
    const RuleCase& c = GetParam();
    const QList<Finding> failing = check(page(c.failing));
    ASSERT_TRUE(rulesOf(failing).contains(c.rule)) << describe(failing);
    for (const Finding& finding : failing) {
        if (finding.rule == c.rule) {
            EXPECT_EQ(finding.line, c.line) << describe(failing);
        }
    }
    const QList<Finding> passing = check(page(c.passing));
    EXPECT_TRUE(passing.isEmpty()) << describe(passing);
}

// Turns the case name into the test name by replacing each character that is not a letter or digit
// with '_', as gtest parameter names allow only these.
INSTANTIATE_TEST_SUITE_P(Rules, RuleTest, testing::ValuesIn(ruleCases),
                         [](const testing::TestParamInfo<RuleCase>& info) {
                             std::string name = info.param.name;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

// No findings are expected for custom elements with any attributes, SVG and MathML content,
// omitted td end tags, or tag-like text inside script, comments and textarea. The last line pairs
// an id containing "&amp;" with an href reaching it through "&#38;".
TEST(HtmlCheckerTest, ModernMarkupGivesNoFinding) {
    const QByteArray body =
        "<template id=\"t\"><slot name=\"s\"></slot></template>\n"
        "<my-widget fancy=\"1\" data-x=\"2\"><span slot=\"s\">x</span></my-widget>\n"
        "<picture><source srcset=\"https://e.org/a.webp 2x\" type=\"image/webp\">"
        "<img src=\"https://e.org/a.png\" alt=\"A\" loading=\"lazy\" "
        "decoding=\"async\"></picture>\n"
        "<details name=\"g\" open><summary>S</summary>D</details>\n"
        "<dialog open><form method=\"dialog\"><button>OK</button></form></dialog>\n"
        "<button popovertarget=\"m\">M</button><div id=\"m\" popover>P</div>\n"
        "<svg viewBox=\"0 0 10 10\"><circle r=\"1\" fill=\"red\"/><path d=\"M0 0\"></path></svg>\n"
        "<math><mi>x</mi></math>\n"
        "<input type=\"file\" accept=\"image/*\" capture=\"user\">\n"
        "<video src=\"https://e.org/f.webm\" disablepictureinpicture "
        "disableremoteplayback></video>\n"
        "<table><tr><td>a<td>b</table>\n"
        "<script>if (a < b) document.write(\"</div>\");</script>\n"
        "<!-- <div> </span> -->\n"
        "<textarea></p></textarea>\n"
        "<p id=\"x&amp;y\"><a href=\"#x&#38;y\">z</a></p>";
    const QList<Finding> findings = check(page(body));
    EXPECT_TRUE(findings.isEmpty()) << describe(findings);
}

TEST(HtmlCheckerTest, OpenElementIsReportedAtItsStartTagWithLineAndColumn) {
    const QList<Finding> findings = check(page("<p>x</p>\r\n  <div class=\"ä\"><span>y</span>"));
    ASSERT_EQ(findings.size(), 1) << describe(findings);
    EXPECT_EQ(findings[0].severity, Severity::Error);
    EXPECT_EQ(findings[0].line, 9);
    EXPECT_EQ(findings[0].column, 3);
    EXPECT_EQ(findings[0].element, QStringLiteral("div"));
    EXPECT_EQ(findings[0].message,
              QStringLiteral("Das Element „div“ wird nicht geschlossen: „</div>“ fehlt."));
    const QByteArray html = page("<p>x</p>\r\n  <div class=\"ä\"><span>y</span>");
    EXPECT_EQ(html.mid(findings[0].tagStart, findings[0].tagEnd - findings[0].tagStart),
              QByteArray("<div class=\"ä\">"));
}

// Under the HTML 4.01 Transitional doctype a table inside a paragraph gives no finding. Under
// <!DOCTYPE html> the table closes the paragraph, so its "</p>" is the one StrayTag.
TEST(HtmlCheckerTest, QuirksModeKeepsTheParagraphAroundATable) {
    const QByteArray body = "<p><table><tr><td>x</td></tr></table></p>";
    const QByteArray quirks = "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">"
                              "<html lang=de><head><title>T</title></head><body>" +
                              body + "</body></html>";
    EXPECT_TRUE(check(quirks).isEmpty()) << describe(check(quirks));
    EXPECT_EQ(rulesOf(check(page(body))), QList<CheckRule>{CheckRule::StrayTag});
}

// The pages the program writes itself: the default page in both encodings gives no finding,
// and the twelve frameset layouts in it only the obsolete frames.
TEST(HtmlCheckerTest, PagesTheProgramWritesAreClean) {
    // For each encoding, the default page must give no finding, and each of the twelve frame
    // layouts put in place of its empty body may give only ObsoleteElement findings. The contains
    // check proves the replace took effect, since QString::replace does nothing when the body text
    // differs.
    for (const bool utf8 : {false, true}) {
        const QString skeleton = defaultPageSkeleton(QDate(2026, 12, 13), QLocale(QLocale::German),
                                                     utf8, QStringLiteral("Anna"));
        const SaveEncoding encoding = utf8 ? SaveEncoding::Utf8 : SaveEncoding::Windows1252;
        const QList<Finding> findings = check(skeleton.toUtf8(), {}, encoding);
        EXPECT_TRUE(findings.isEmpty()) << describe(findings);
        for (int layout = 1; layout <= 12; ++layout) {
            QString framed = skeleton;
            framed.replace(QStringLiteral("<body>\r\n\r\n\r\n</body>"), frameLayoutMarkup(layout));
            ASSERT_TRUE(framed.contains(QStringLiteral("<frameset")));
            for (const Finding& finding : check(framed.toUtf8(), {}, encoding))
                EXPECT_EQ(finding.rule, CheckRule::ObsoleteElement)
                    << layout << ": " << finding.message.toStdString();
        }
    }
}

// Without doctype, title and lang, each rule gives one Hint, in that order, and findingCounts
// names all three severities in German.
TEST(HtmlCheckerTest, DocumentHintsForDoctypeTitleAndLanguage) {
    const QList<Finding> findings = check("<html><head></head><body><p>x</p></body></html>");
    EXPECT_EQ(rulesOf(findings),
              (QList<CheckRule>{CheckRule::MissingDoctype, CheckRule::MissingTitle,
                                CheckRule::MissingLang}));
    for (const Finding& finding : findings)
        EXPECT_EQ(finding.severity, Severity::Hint);
    EXPECT_EQ(findingCounts(findings), QStringLiteral("0 Fehler, 0 Warnungen, 3 Hinweise"));
}

TEST(HtmlCheckerTest, CountsNameEachSeverity) {
    // One warning is written "1 Warnung" against "0 Hinweise", so findingCounts picks singular or
    // plural by count.
    const QList<Finding> findings = check(page("<center><div>x</center>\n<p id=a><p id=a>"));
    EXPECT_EQ(findingCounts(findings), QStringLiteral("2 Fehler, 1 Warnung, 0 Hinweise"))
        << describe(findings);
}

// A utf-8 charset saved as Windows-1252 gives one Charset finding whose fix's first byte edit
// turns "utf-8" into "windows-1252". A legacy http-equiv meta declaring iso-8859-1 passes for
// Windows-1252 but conflicts with UTF-8.
TEST(HtmlCheckerTest, CharsetMustMatchTheSaveEncoding) {
    const QByteArray utf8Page = page("<p>x</p>");
    EXPECT_TRUE(check(utf8Page, {}, SaveEncoding::Utf8).isEmpty());
    const QList<Finding> findings = check(utf8Page, {}, SaveEncoding::Windows1252);
    ASSERT_EQ(rulesOf(findings), QList<CheckRule>{CheckRule::Charset});
    ASSERT_TRUE(findings[0].fix);
    const ByteEdit& edit = findings[0].fix->edits.value(0);
    EXPECT_EQ(edit.before, QByteArray("utf-8"));
    EXPECT_EQ(edit.after, QByteArray("windows-1252"));
    const QByteArray legacy = "<!DOCTYPE html><html lang=de><head><meta http-equiv=Content-Type "
                              "content=\"text/html; charset=iso-8859-1\"><title>T</title></head>"
                              "<body></body></html>";
    EXPECT_TRUE(check(legacy, {}, SaveEncoding::Windows1252).isEmpty());
    EXPECT_EQ(rulesOf(check(legacy, {}, SaveEncoding::Utf8)), QList<CheckRule>{CheckRule::Charset});
}

class LinkTest : public testing::Test {
protected:
    // Creates a picture in a subfolder, a page with the anchors "da" (as id) and "auch" (as a
    // name), and a file whose name holds a space. QTemporaryDir removes them when the fixture is
    // destroyed.
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        QDir(folder.path()).mkpath(QStringLiteral("bilder"));
        write(QStringLiteral("bilder/bild.png"), "png");
        write(QStringLiteral("seite.htm"), "<h1 id=\"da\">x</h1><a name=\"auch\"></a>");
        write(QStringLiteral("mit blank.htm"), "x");
    }
    void write(const QString& name, const QByteArray& bytes) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QTemporaryDir folder;
};

TEST_F(LinkTest, RelativeLinksMustExistAndTheirAnchorsToo) {
    const QByteArray body =
        "<a href=\"seite.htm\">1</a>\n"
        "<a href=\"fehlt.htm\">2</a>\n"
        "<a href=\"seite.htm#da\">3</a> <a href=\"seite.htm#auch\">4</a>\n"
        "<a href=\"seite.htm#weg\">5</a>\n"
        "<img src=\"bilder/bild.png\" alt=\"\" width=\"20\" height=\"10\">\n"
        "<img srcset=\"bilder/bild.png 1x, bilder/nein.png 2x\" alt=\"\">\n"
        "<a href=\"https://e.org/x\">6</a> <a href=\"/abs.htm\">7</a> <a "
        "href=\"mailto:a@b\">8</a>\n"
        "<a href=\"mit%20blank.htm?x=1\">9</a> <a href=\"bilder\\bild.png\">10</a>";
    const QList<Finding> findings = check(page(body), folder.path());
    ASSERT_EQ(findings.size(), 3) << describe(findings);
    EXPECT_EQ(findings[0].rule, CheckRule::MissingFile);
    EXPECT_EQ(findings[0].line, 9);
    EXPECT_EQ(findings[0].message,
              QStringLiteral("Die Datei „fehlt.htm“ aus dem Attribut „href“ gibt es nicht."));
    EXPECT_EQ(findings[1].rule, CheckRule::MissingAnchor);
    EXPECT_EQ(findings[1].line, 11);
    EXPECT_EQ(findings[2].rule, CheckRule::MissingFile);
    EXPECT_EQ(findings[2].line, 13);
}

// An empty document folder skips every check against files on disk, so even a missing file gives
// no finding.
TEST_F(LinkTest, UntitledDocumentSkipsTheFiles) {
    const QList<Finding> findings = check(page("<a href=\"fehlt.htm\">2</a>"), QString());
    EXPECT_TRUE(findings.isEmpty()) << describe(findings);
}

// A width of 25 against the stubbed 20 × 10 gives one PictureSize finding, with Warning severity,
// naming the attribute, file and real size.
TEST_F(LinkTest, PictureSizeMustMatchTheAttributes) {
    const QList<Finding> findings = check(
        page("<img src=\"bilder/bild.png\" alt=\"\" width=\"25\" height=\"10\">"), folder.path());
    ASSERT_EQ(rulesOf(findings), QList<CheckRule>{CheckRule::PictureSize});
    EXPECT_EQ(findings[0].severity, Severity::Warning);
    EXPECT_EQ(findings[0].message,
              QStringLiteral("Die Breite 25 im Element „img“ weicht von der Größe des Bildes "
                             "„bilder/bild.png“ ab (20 × 10 Pixel)."));
}

// Only requires checkHtml to return. The inputs include an empty array, truncated tags and
// references, bytes that are not valid UTF-8 with an embedded NUL, and 2000 "<" followed by 2000
// ">".
TEST(HtmlCheckerTest, ToleratesBrokenAndEmptyInput) {
    for (const QByteArray& text :
         {QByteArray(), QByteArray("<"), QByteArray("</"), QByteArray("<a href=\"x"),
          QByteArray("&"), QByteArray("<p id=\"\" id>"), QByteArray("\xff\xfe<\0p>", 6),
          QByteArray("<svg><path></svg>"), QByteArray(2000, '<') + QByteArray(2000, '>')})
        checkHtml({text, {}, SaveEncoding::Utf8, {}});
}

// Each repeat of "<p>ä</p><div>" is 13 characters, and its div at character 8 stays open. So
// finding n (from 0) is at column 1 + 13·n + 8, which holds only if columns count characters
// rather than the two bytes of "ä".
TEST(HtmlCheckerTest, ColumnsOnALongLineCountCharacters) {
    QByteArray line;
    for (int i = 0; i < 3000; ++i)
        line += "<p>ä</p><div>";
    const QList<Finding> findings = check(page(line));
    ASSERT_EQ(findings.size(), 3000);
    EXPECT_EQ(findings[1].line, 8);
    EXPECT_EQ(findings[1].column, 1 + 13 + 8);
    EXPECT_EQ(findings.last().column, 1 + 2999 * 13 + 8);
}

// Five thousand nested unclosed divs must still give findings rather than crash on a deep call
// stack.
TEST(HtmlCheckerTest, DeepNestingDoesNotExhaustTheStack) {
    QByteArray deep;
    for (int i = 0; i < 5000; ++i)
        deep += "<div>";
    EXPECT_FALSE(check(page(deep)).isEmpty());
}

} // namespace
