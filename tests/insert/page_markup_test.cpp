/*
 * Pins down the text produced by the page-level builders: the body element, meta lines, stylesheet
 * link and script tag. Body markup is checked in its CSS and HTML forms against exact strings,
 * including the CRLF line breaks and the caretBack of 0. The tests also show which fields each
 * form drops, how blank values are skipped, and that quotes in values become &quot;.
 */
#include "insert/page_markup.h"

#include <gtest/gtest.h>

// The HTML variant of the example has its top margin changed from "5%" to "5", so both expected
// strings are built from matching inputs.
TEST(PageMarkup, BodyInBothForms) {
    BodyFields example;
    example.background = QStringLiteral("bg.jpg");
    example.backgroundColour = QStringLiteral("#FFFFFF");
    example.leftMargin = QStringLiteral("10");
    example.topMargin = QStringLiteral("5%");
    BodyFields htmlExample = example;
    htmlExample.topMargin = QStringLiteral("5");
    BodyFields rightZero;
    rightZero.rightMargin = QStringLiteral("0");
    // Positional order: background, background colour, text, link, active link, visited link, then
    // left, right, top and bottom margins, as the "everything" expectations confirm.
    BodyFields everything{"a.png", "black", "white", "blue", "red", "purple", "1", "2", "3", "4%"};

    // Without a selection, the body tags sit on two lines. A selection gets a line of its own
    // between them. The CSS form gives bare margins px and keeps "%", and it has no place for the
    // three link colours. The HTML form writes only leftmargin and topmargin, which is why
    // rightZero yields a bare body there.
    const struct {
        BodyFields fields;
        bool css;
        const char* selection;
        const char* text;
    } cases[] = {
        {example, true, "",
         "<body style=\"background-image: url(bg.jpg); background-color: #FFFFFF; "
         "margin-left: 10px; margin-top: 5%\">\r\n</body>"},
        {htmlExample, false, "",
         "<body background=\"bg.jpg\" bgcolor=\"#FFFFFF\" leftmargin=\"10\" topmargin=\"5\">\r\n"
         "</body>"},
        {{}, true, "", "<body>\r\n</body>"},
        {{}, false, "", "<body>\r\n</body>"},
        {{}, true, "Inhalt", "<body>\r\nInhalt\r\n</body>"},
        {{}, false, "Inhalt", "<body>\r\nInhalt\r\n</body>"},
        {rightZero, true, "", "<body style=\"margin-right: 0px\">\r\n</body>"},
        {rightZero, false, "", "<body>\r\n</body>"},
        {everything, true, "",
         "<body style=\"background-image: url(a.png); background-color: black; color: white; "
         "margin-left: 1px; margin-right: 2px; margin-top: 3px; margin-bottom: 4%\">\r\n</body>"},
        {everything, false, "",
         "<body background=\"a.png\" bgcolor=\"black\" text=\"white\" link=\"blue\" "
         "alink=\"red\" vlink=\"purple\" leftmargin=\"1\" topmargin=\"3\">\r\n</body>"},
    };
    for (const auto& c : cases) {
        const Insertion result = bodyMarkup(c.fields, QString::fromUtf8(c.selection), c.css);
        EXPECT_EQ(result.text, QString::fromUtf8(c.text));
        EXPECT_EQ(result.caretBack, 0);
    }
}

// The background picture is escaped in both forms, inside url() as well as in the background
// attribute.
TEST(PageMarkup, AQuoteInTheBackgroundPictureIsWrittenAsAnEntity) {
    BodyFields fields;
    fields.background = QStringLiteral("a\"b.png");
    EXPECT_EQ(bodyMarkup(fields, QString(), true).text,
              QStringLiteral("<body style=\"background-image: url(a&quot;b.png)\">\r\n</body>"));
    EXPECT_EQ(bodyMarkup(fields, QString(), false).text,
              QStringLiteral("<body background=\"a&quot;b.png\">\r\n</body>"));
}

// Each filled field yields one line that starts with a space and ends with CRLF. Lines always come
// in the fixed order shown, whatever order the fields were set in.
TEST(PageMarkup, MetaLinesInOrderOnlyForFilledFields) {
    const MetaFields defaults{"Windows-1252",
                              "text/html; charset=Windows-1252",
                              "de",
                              "width=device-width, initial-scale=1.0",
                              "Tessilor 3.33",
                              "index, follow",
                              "Erika",
                              "",
                              ""};
    EXPECT_EQ(
        metaMarkup(defaults).text,
        QStringLiteral(
            " <meta charset=\"Windows-1252\">\r\n"
            " <meta http-equiv=\"content-type\" content=\"text/html; charset=Windows-1252\">\r\n"
            " <meta http-equiv=\"content-language\" content=\"de\">\r\n"
            " <meta name=\"viewport\" content=\"width=device-width, initial-scale=1.0\">\r\n"
            " <meta name=\"generator\" content=\"Tessilor 3.33\">\r\n"
            " <meta name=\"robots\" content=\"index, follow\">\r\n"
            " <meta name=\"author\" content=\"Erika\">\r\n"));

    // Fields are trimmed before being written, as keywords shows. Only quotes are escaped, so the
    // % in the description stays literal. Description is written before keywords.
    MetaFields sparse;
    sparse.keywords = QStringLiteral(" html, editor ");
    sparse.charset = QStringLiteral("UTF-8");
    sparse.description = QStringLiteral("100% \"echt\"");
    EXPECT_EQ(metaMarkup(sparse).text,
              QStringLiteral(" <meta charset=\"UTF-8\">\r\n"
                             " <meta name=\"description\" content=\"100% &quot;echt&quot;\">\r\n"
                             " <meta name=\"keywords\" content=\"html, editor\">\r\n"));
    // A field set with nothing filled gives an empty string, not a blank line.
    EXPECT_TRUE(metaMarkup({}).text.isEmpty());
}

// The stylesheet path is trimmed and quote-escaped, and the type and rel attributes are fixed.
TEST(PageMarkup, StylesheetAndScriptLinks) {
    EXPECT_EQ(stylesheetMarkup(QStringLiteral(" css/stil.css ")).text,
              QStringLiteral("<link rel=\"stylesheet\" type=\"text/css\" href=\"css/stil.css\">"));
    EXPECT_EQ(stylesheetMarkup(QStringLiteral("a\"b.css")).text,
              QStringLiteral("<link rel=\"stylesheet\" type=\"text/css\" href=\"a&quot;b.css\">"));
    // A blank charset is left out, while an empty script file still writes src="".
    const struct {
        const char* file;
        const char* charset;
        const char* text;
    } scripts[] = {
        {"app.js", "", "<script src=\"app.js\"></script>"},
        {"app.js", "UTF-8", "<script src=\"app.js\" charset=\"UTF-8\"></script>"},
        {"", " ", "<script src=\"\"></script>"},
        {"a\"b.js", "", "<script src=\"a&quot;b.js\"></script>"},
    };
    for (const auto& s : scripts)
        EXPECT_EQ(scriptMarkup(QLatin1String(s.file), QLatin1String(s.charset)).text,
                  QLatin1String(s.text));
}
