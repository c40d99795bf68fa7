/*
 * Checks the exact tag text that the link, anchor, mailto and image builders produce, and that
 * each of them leaves caretBack at 0. Most tests run a table of field sets against literal
 * expected strings and pass the expected text to the failure message, so the failing row is shown.
 * The cases pin down trimming, attribute order, which blank fields are left out, and which values
 * are escaped with &quot;. Image markup is checked twice per case, once with the CSS flag true and
 * once with it false.
 */
#include "insert/link_markup.h"

#include <gtest/gtest.h>

namespace {

// One row of the anchor-link table: the field set to render and the exact markup expected from
// ankerLinkMarkup.
struct AnkerLinkCase {
    AnkerLinkFields fields;
    const char* expected;
};

TEST(LinkMarkupTest, AnkerLink) {
    // The fields are, in order: page, anchor, label, title, target and the download flag. An
    // anchor that already starts with # is not doubled. Fields holding only blanks count as empty,
    // so "  " adds no #. An empty field set still writes href="". Quotes in href and title become
    // &quot;, while the label "&auml;" passes through unescaped.
    const AnkerLinkCase cases[] = {
        {{"seite2.htm", "oben", "Weiter", "", "_blank", true},
         R"(<a href="seite2.htm#oben" target="_blank" download>Weiter</a>)"},
        {{"", "kapitel2", "Kapitel 2", "", "", false}, R"(<a href="#kapitel2">Kapitel 2</a>)"},
        {{"", "#kapitel2", "Kapitel 2", "", "", false}, R"(<a href="#kapitel2">Kapitel 2</a>)"},
        {{}, R"(<a href=""></a>)"},
        {{"  https://example.org/  ", "  ", " Start ", " Zur Startseite ", " _top ", false},
         R"(<a href="https://example.org/" target="_top" title="Zur Startseite">Start</a>)"},
        {{"a.htm", "", "x", "T", "", true}, R"(<a href="a.htm" title="T" download>x</a>)"},
        {{R"(a"b.htm)", R"(x"y)", "&auml;", R"(Ein "Titel")", "", false},
         R"(<a href="a&quot;b.htm#x&quot;y" title="Ein &quot;Titel&quot;">&auml;</a>)"},
    };
    // Each case is streamed into the failure message, so a mismatch names the expected string.
    for (const auto& c : cases)
        EXPECT_EQ(ankerLinkMarkup(c.fields).text, QString::fromUtf8(c.expected)) << c.expected;
}

// With every attribute filled, the order is href, target, title, download, as shown in the first
// and sixth rows above.
TEST(LinkMarkupTest, AnkerLinkWritesTargetBeforeTitle) {
    EXPECT_EQ(ankerLinkMarkup({"a.htm", "", "x", "T", "_self", false}).text,
              QStringLiteral(R"(<a href="a.htm" target="_self" title="T">x</a>)"));
}

TEST(LinkMarkupTest, AnkerAndMailto) {
    // The anchor's id and label are trimmed, and an empty id is still written. Only the id escapes
    // quotes, so a label such as "x" in quotes stays literal.
    EXPECT_EQ(ankerMarkup({"top", "Start"}).text, QStringLiteral(R"(<a id="top">Start</a>)"));
    EXPECT_EQ(ankerMarkup({}).text, QStringLiteral(R"(<a id=""></a>)"));
    EXPECT_EQ(ankerMarkup({" oben ", " Anfang "}).text,
              QStringLiteral(R"(<a id="oben">Anfang</a>)"));
    EXPECT_EQ(ankerMarkup({R"(a"b)", R"("x")"}).text,
              QStringLiteral(R"(<a id="a&quot;b">"x"</a>)"));

    // Mailto fields are address, subject, label and title. The subject is appended after ?subject=
    // as typed, with its space not percent-encoded, and is dropped when blank. The title comes
    // after href, and quotes in the address, subject and title are escaped.
    const struct {
        MailtoFields fields;
        const char* expected;
    } mails[] = {
        {{"anna@example.org", "Hallo Welt", "Schreiben", ""},
         R"(<a href="mailto:anna@example.org?subject=Hallo Welt">Schreiben</a>)"},
        {{"anna@example.org", "", "Schreiben", ""},
         R"(<a href="mailto:anna@example.org">Schreiben</a>)"},
        {{" anna@example.org ", "  ", "Anna", " Mail an Anna "},
         R"(<a href="mailto:anna@example.org" title="Mail an Anna">Anna</a>)"},
        {{}, R"(<a href="mailto:"></a>)"},
        {{R"(a"b@example.org)", R"(Ein "Test")", "x", R"(Mail an "A")"},
         R"(<a href="mailto:a&quot;b@example.org?subject=Ein &quot;Test&quot;" title="Mail an &quot;A&quot;">x</a>)"},
    };
    for (const auto& m : mails)
        EXPECT_EQ(mailtoMarkup(m.fields).text, QString::fromUtf8(m.expected)) << m.expected;
}

// A caretBack of 0 means the caret ends after the whole insertion rather than inside it; the image
// is checked only in its CSS form.
TEST(LinkMarkupTest, TheLinksLeaveTheCaretBehindTheirText) {
    EXPECT_EQ(ankerLinkMarkup({.seite = "a.htm"}).caretBack, 0);
    EXPECT_EQ(ankerMarkup({.ankername = "a"}).caretBack, 0);
    EXPECT_EQ(mailtoMarkup({.mailto = "a"}).caretBack, 0);
    EXPECT_EQ(bildMarkup({.dateiname = "a.gif"}, true).caretBack, 0);
}

// One image case holds the field set plus the expected output of the CSS form and of the plain
// HTML form.
struct BildCase {
    BildFields fields;
    const char* css;
    const char* html;
};

TEST(LinkMarkupTest, BildInBothForms) {
    using A = BildAlignment;
    // src and alt are always written, even when empty. In the CSS form, border "0" becomes border:
    // none and any other value becomes Npx solid black. Left and Right become float, while the
    // other alignments become vertical-align. hspace expands to left and right margins, and vspace
    // to top and bottom margins, in that order after border and alignment. The HTML form keeps
    // attributes as typed in the order width, height, border, align, hspace, vspace, but it writes
    // no align for TextTop, TextBottom or Baseline.
    const BildCase cases[] = {
        {{.dateiname = "logo.gif",
          .alt = "Logo",
          .rahmen = "0",
          .hspace = "5",
          .width = "100",
          .height = "50",
          .alignment = A::Left},
         R"(<img src="logo.gif" alt="Logo" width="100" height="50" style="border: none; float: left; margin-left: 5px; margin-right: 5px">)",
         R"(<img src="logo.gif" alt="Logo" width="100" height="50" border="0" align="left" hspace="5">)"},
        {{.dateiname = "a.png"}, R"(<img src="a.png" alt="">)", R"(<img src="a.png" alt="">)"},
        {{}, R"(<img src="" alt="">)", R"(<img src="" alt="">)"},
        {{.dateiname = "a.png", .rahmen = "2"},
         R"(<img src="a.png" alt="" style="border: 2px solid black">)",
         R"(<img src="a.png" alt="" border="2">)"},
        {{.dateiname = "a.png", .vspace = "3", .alignment = A::Right},
         R"(<img src="a.png" alt="" style="float: right; margin-top: 3px; margin-bottom: 3px">)",
         R"(<img src="a.png" alt="" align="right" vspace="3">)"},
        {{.dateiname = "a.png", .rahmen = "1", .hspace = "2", .vspace = "3", .alignment = A::Top},
         R"(<img src="a.png" alt="" style="border: 1px solid black; vertical-align: top; margin-left: 2px; margin-right: 2px; margin-top: 3px; margin-bottom: 3px">)",
         R"(<img src="a.png" alt="" border="1" align="top" hspace="2" vspace="3">)"},
        {{.dateiname = "a.png", .alignment = A::Middle},
         R"(<img src="a.png" alt="" style="vertical-align: middle">)",
         R"(<img src="a.png" alt="" align="middle">)"},
        {{.dateiname = "a.png", .alignment = A::Bottom},
         R"(<img src="a.png" alt="" style="vertical-align: bottom">)",
         R"(<img src="a.png" alt="" align="bottom">)"},
        {{.dateiname = "a.png", .alignment = A::TextTop},
         R"(<img src="a.png" alt="" style="vertical-align: text-top">)",
         R"(<img src="a.png" alt="">)"},
        {{.dateiname = "a.png", .alignment = A::TextBottom},
         R"(<img src="a.png" alt="" style="vertical-align: text-bottom">)",
         R"(<img src="a.png" alt="">)"},
        {{.dateiname = "a.png", .alignment = A::Baseline},
         R"(<img src="a.png" alt="" style="vertical-align: baseline">)",
         R"(<img src="a.png" alt="">)"},
        {{.dateiname = R"(a"b.png)", .alt = R"(Ein "Bild")"},
         R"(<img src="a&quot;b.png" alt="Ein &quot;Bild&quot;">)",
         R"(<img src="a&quot;b.png" alt="Ein &quot;Bild&quot;">)"},
        {{.dateiname = " bilder/a b.png ", .alt = " Ein Bild ", .width = " 640 "},
         R"(<img src="bilder/a b.png" alt="Ein Bild" width="640">)",
         R"(<img src="bilder/a b.png" alt="Ein Bild" width="640">)"},
    };
    // Each field set is rendered twice, with true selecting the style-attribute form and false the
    // HTML attribute form.
    for (const BildCase& c : cases) {
        EXPECT_EQ(bildMarkup(c.fields, true).text, QString::fromUtf8(c.css)) << c.css;
        EXPECT_EQ(bildMarkup(c.fields, false).text, QString::fromUtf8(c.html)) << c.html;
    }
}

} // namespace
