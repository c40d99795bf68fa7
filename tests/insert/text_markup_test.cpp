/*
 * Checks colour conversion and the inline text builders: font colour, headline, horizontal rule
 * and font. Each builder takes a flag that chooses between a CSS style attribute and legacy HTML
 * attributes or tags. The tests pin down exact output for both forms. fontMarkup is the one
 * builder that can return no insertion, which it does when nothing would change.
 */
#include "insert/palette_colours.h"
#include "insert/text_markup.h"

#include <gtest/gtest.h>

TEST(PaletteColours, SystemColoursAsHexWithLeadingZeros) {
    // The input packs red in the low byte, so red 10, green 200, blue 5 prints as #0AC805. Each
    // channel is always two uppercase hex digits.
    const struct {
        quint32 colour; // 0x00BBGGRR
        const char* hex;
    } cases[] = {
        {10u | 200u << 8 | 5u << 16, "#0AC805"},
        {0, "#000000"},
        {0xFFFFFF, "#FFFFFF"},
        {8421504, "#808080"},
        {0xFF, "#FF0000"},
        {0xAB0000, "#0000AB"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(hexColour(c.colour), QLatin1String(c.hex)) << c.hex;
}

// An empty selection still yields both tags, with the caret left after the closing tag.
TEST(TextMarkup, FontColourWrapsTheSelection) {
    const struct {
        bool css;
        const char* selection;
        const char* text;
    } cases[] = {
        {true, "x", "<span style=\"color: #FF0000\">x</span>"},
        {false, "x", "<font color=\"#FF0000\">x</font>"},
        {true, "", "<span style=\"color: #FF0000\"></span>"},
        {false, "", "<font color=\"#FF0000\"></font>"},
    };
    for (const auto& c : cases) {
        const Insertion result =
            fontColourMarkup(QStringLiteral("#FF0000"), QString::fromUtf8(c.selection), c.css);
        EXPECT_EQ(result.text, QString::fromUtf8(c.text));
        EXPECT_EQ(result.caretBack, 0);
    }
}

TEST(TextMarkup, HeadlineLevelAlignmentAndText) {
    using A = Alignment;
    // The fields are text, level and alignment. The text is trimmed but not escaped, and Standard
    // alignment writes no attribute.
    const struct {
        HeadlineFields fields;
        bool css;
        const char* text;
    } cases[] = {
        {{"Titel", 2, A::Center}, true, "<h2 style=\"text-align: center\">Titel</h2>"},
        {{"Titel", 2, A::Center}, false, "<h2 align=\"center\">Titel</h2>"},
        {{"", 1, A::Standard}, true, "<h1></h1>"},
        {{"", 1, A::Standard}, false, "<h1></h1>"},
        {{"  Kapitel  ", 6, A::Left}, true, "<h6 style=\"text-align: left\">Kapitel</h6>"},
        {{"Ende", 3, A::Right}, false, "<h3 align=\"right\">Ende</h3>"},
        {{"\"a\" & b", 4, A::Standard}, false, "<h4>\"a\" & b</h4>"},
    };
    for (const auto& c : cases) {
        const Insertion result = headlineMarkup(c.fields, c.css);
        EXPECT_EQ(result.text, QString::fromUtf8(c.text));
        EXPECT_EQ(result.caretBack, 0);
    }
}

TEST(TextMarkup, RuleInBothForms) {
    using A = Alignment;
    // The fields are height, width, noshade, colour and alignment. In CSS, noshade without a
    // height gives 4px, and gray when no colour is set. Any colour or noshade adds border: none.
    // Left and Right set one margin to 0 and the other to auto. HTML keeps size, width, align,
    // color and noshade in that order.
    const struct {
        RuleFields fields;
        bool css;
        const char* text;
    } cases[] = {
        {{"2", "50%", false, "red", A::Center},
         true,
         "<hr style=\"height: 2px; width: 50%; margin-left: auto; margin-right: auto; "
         "background-color: red; border: none\">"},
        {{"2", "50%", false, "red", A::Center},
         false,
         "<hr size=\"2\" width=\"50%\" align=\"center\" color=\"red\">"},
        {{"", "", true, "", A::Standard},
         true,
         "<hr style=\"height: 4px; background-color: gray; border: none\">"},
        {{"", "", true, "", A::Standard}, false, "<hr noshade>"},
        {{}, true, "<hr>"},
        {{}, false, "<hr>"},
        {{"", "80%", false, "", A::Standard}, true, "<hr style=\"width: 80%\">"},
        {{"", "300", false, "", A::Standard}, true, "<hr style=\"width: 300px\">"},
        {{"", "300", false, "", A::Standard}, false, "<hr width=\"300\">"},
        {{"", "", false, "", A::Left}, true, "<hr style=\"margin-left: 0; margin-right: auto\">"},
        {{"", "", false, "", A::Right}, true, "<hr style=\"margin-right: 0; margin-left: auto\">"},
        {{"", "", true, "#00FF00", A::Right},
         false,
         "<hr align=\"right\" color=\"#00FF00\" noshade>"},
        {{"", "", true, "navy", A::Standard},
         true,
         "<hr style=\"height: 4px; background-color: navy; border: none\">"},
        {{"3", "", false, "", A::Standard}, true, "<hr style=\"height: 3px\">"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ruleMarkup(c.fields, c.css).text, QString::fromUtf8(c.text)) << c.text;
}

TEST(TextMarkup, FontInBothForms) {
    // The fields are size label, face, colour, bold, italic and underline. A size label such as
    // "Schriftgröße 5" yields size="5" in HTML. "Standard" or the dashed separator means no size,
    // and blank face or colour values count as unset. CSS passes the size through as typed and
    // escapes quotes in the face.
    const struct {
        FontFields fields;
        bool css;
        const char* selection;
        const char* text; // nullptr: nothing chosen
    } cases[] = {
        {{"Schriftgröße 5", "", "", true, true, false},
         false,
         "x",
         "<font size=\"5\"><b><i>x</i></b></font>"},
        {{"Standard", "", "", false, false, true}, false, "x", "<u>x</u>"},
        {{"Standard", "", "", false, false, false}, false, "x", nullptr},
        {{"------------------", "", "", false, false, false}, true, "x", nullptr},
        {{"Standard", "", "", false, false, false}, true, "x", nullptr},
        {{"Standard", "  ", " ", false, false, false}, true, "x", nullptr},
        {{"large", "Verdana, Geneva, sans-serif", "red", true, true, true},
         true,
         "x",
         "<span style=\"font-size: large; font-family: Verdana, Geneva, sans-serif; color: red; "
         "font-weight: bold; font-style: italic; text-decoration: underline\">x</span>"},
        {{"Schriftgröße 7", "Arial, Helvetica", "#FF0000", false, false, false},
         false,
         "",
         "<font size=\"7\" face=\"Arial, Helvetica\" color=\"#FF0000\"></font>"},
        {{"Standard", "Arial, Helvetica", "", false, true, false},
         false,
         "Wort",
         "<font face=\"Arial, Helvetica\"><i>Wort</i></font>"},
        {{"Standard", "", "", true, false, false},
         true,
         "x",
         "<span style=\"font-weight: bold\">x</span>"},
        {{"16px", "", "", false, false, false},
         true,
         "",
         "<span style=\"font-size: 16px\"></span>"},
        {{"Standard", "\"Times New Roman\", serif", "", false, false, false},
         true,
         "x",
         "<span style=\"font-family: &quot;Times New Roman&quot;, serif\">x</span>"},
    };
    for (const auto& c : cases) {
        const std::optional<Insertion> result =
            fontMarkup(c.fields, QString::fromUtf8(c.selection), c.css);
        // A null expectation means fontMarkup must return no insertion because no option was
        // chosen.
        if (!c.text) {
            EXPECT_FALSE(result.has_value()) << c.fields.size.toStdString();
            continue;
        }
        ASSERT_TRUE(result.has_value()) << c.text;
        EXPECT_EQ(result->text, QString::fromUtf8(c.text));
    }
}
