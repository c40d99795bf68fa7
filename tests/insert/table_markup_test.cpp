/*
 * Verifies that table, row and cell markup come out exactly as expected in both forms, and that
 * tableSize predicts the length of a table before it is built. When column or row counts are
 * given, a table is generated with one heading row followed by data rows of placeholder cells, and
 * any selection is discarded. Without counts, the selection is wrapped instead. tableRefusal turns
 * a predicted size, the current document size and the available memory into an optional refusal
 * message. The refusal tests lean on the byte counts that the size tests establish.
 */
#include "insert/table_markup.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Joins the expected lines with CRLF and adds a final CRLF, the same way tableMarkup ends each
// line.
QString lines(const QStringList& each) {
    return each.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

// A 2 × 3 table at 80% width, centred, with a caption. The border fields are left at their
// defaults, so each test decides them.
TableFields preisTable() {
    TableFields f;
    f.columns = QStringLiteral("2");
    f.rows = QStringLiteral("3");
    f.width = QStringLiteral("80%");
    f.alignment = TableAlignment::Centre;
    f.caption = QStringLiteral("Preise");
    return f;
}

// For 2 columns and 3 rows, the first row holds th cells and the other two hold td cells. Rows are
// indented two spaces, cells three, and the closing tag one.
const QStringList preisRows = {
    QStringLiteral("  <tr>"),
    QStringLiteral("   <th>Spaltentitel</th>"),
    QStringLiteral("   <th>Spaltentitel</th>"),
    QStringLiteral("  </tr>"),
    QStringLiteral("  <tr>"),
    QStringLiteral("   <td>Zellentext</td>"),
    QStringLiteral("   <td>Zellentext</td>"),
    QStringLiteral("  </tr>"),
    QStringLiteral("  <tr>"),
    QStringLiteral("   <td>Zellentext</td>"),
    QStringLiteral("   <td>Zellentext</td>"),
    QStringLiteral("  </tr>"),
    QStringLiteral(" </table>"),
};

} // namespace

// Centred alignment becomes align="center" in HTML and auto left and right margins in CSS. The
// caption always gets an explicit top side. The CSS case leaves the border width at its default,
// which adds no border declaration.
TEST(TableMarkup, WorkedExampleInBothForms) {
    TableFields html = preisTable();
    html.borderWidth = QStringLiteral("1");
    EXPECT_EQ(tableMarkup(html, false, {}).text,
              lines(QStringList{
                        QStringLiteral(" <table border=\"1\" width=\"80%\" align=\"center\">"),
                        QStringLiteral(" <caption align=\"top\">Preise</caption>"),
                    } +
                    preisRows));
    // In CSS the width "80%" is kept as typed inside the style attribute.
    EXPECT_EQ(tableMarkup(preisTable(), true, {}).text,
              lines(QStringList{
                        QStringLiteral(" <table border=\"1\" style=\"width: 80%; margin-left: "
                                       "auto; margin-right: auto\">"),
                        QStringLiteral(" <caption style=\"caption-side: top\">Preise</caption>"),
                    } +
                    preisRows));
}

// All of these cases lack counts, so their start tag and caption are not indented. Each
// expectation is that head plus the closing tag.
TEST(TableMarkup, StartTagAndCaptionCases) {
    struct Case {
        const char* what;
        bool css;
        TableFields fields;
        const char* head; // the lines before the rows or wrapped text
    };
    // Builds a default TableFields and applies one lambda to it, so each case states only what
    // differs from the defaults.
    const auto with = [](auto change) {
        TableFields f;
        change(f);
        return f;
    };
    // HTML: an unchecked border writes border="0" whatever the width, while an empty width or "0"
    // falls back to border="1" and other widths are kept as typed. CSS: border="1" stays unless
    // the border is unchecked. Width "0" adds border: none, other widths add Npx solid gray, and
    // cellpadding is not written. Bare numbers get px, cellspacing maps to border-spacing, and
    // Left and Right map to float. Captions are trimmed and dropped when blank.
    const Case cases[] = {
        {"html defaults", false, {}, "<table border=\"1\">\r\n"},
        {"html border unchecked", false, with([](TableFields& f) {
             f.border = false;
             f.borderWidth = QStringLiteral("5");
         }),
         "<table border=\"0\">\r\n"},
        {"html border emptied", false, with([](TableFields& f) { f.borderWidth = {}; }),
         "<table border=\"1\">\r\n"},
        {"html border 0", false, with([](TableFields& f) { f.borderWidth = QStringLiteral("0"); }),
         "<table border=\"1\">\r\n"},
        {"html border as typed", false,
         with([](TableFields& f) { f.borderWidth = QStringLiteral("03"); }),
         "<table border=\"03\">\r\n"},
        {"html every attribute in order", false, with([](TableFields& f) {
             f.borderWidth = QStringLiteral("2");
             f.width = QStringLiteral("400");
             f.height = QStringLiteral("50%");
             f.alignment = TableAlignment::Right;
             f.cellpadding = QStringLiteral("3");
             f.cellspacing = QStringLiteral("0");
             f.bgColor = QStringLiteral("#FF0000");
             f.backgroundImage = QStringLiteral("bild.jpg");
         }),
         "<table border=\"2\" width=\"400\" height=\"50%\" align=\"right\" cellpadding=\"3\" "
         "cellspacing=\"0\" bgcolor=\"#FF0000\" background=\"bild.jpg\">\r\n"},
        {"css border 0 is none, attribute stays", true,
         with([](TableFields& f) { f.borderWidth = QStringLiteral("0"); }),
         "<table border=\"1\" style=\"border: none\">\r\n"},
        {"css unchecked writes no border attribute", true, with([](TableFields& f) {
             f.border = false;
             f.borderWidth = QStringLiteral("3");
         }),
         "<table style=\"border: 3px solid gray\">\r\n"},
        {"css every declaration in order, cellpadding unused", true, with([](TableFields& f) {
             f.width = QStringLiteral("100");
             f.height = QStringLiteral("100%");
             f.alignment = TableAlignment::Left;
             f.borderWidth = QStringLiteral("2");
             f.cellpadding = QStringLiteral("9");
             f.cellspacing = QStringLiteral("0");
             f.bgColor = QStringLiteral("yellow");
             f.backgroundImage = QStringLiteral("b.gif");
         }),
         "<table border=\"1\" style=\"width: 100px; height: 100%; float: left; border: 2px "
         "solid gray; border-spacing: 0px; background-color: yellow; background-image: "
         "url(b.gif)\">\r\n"},
        {"css right alignment", true,
         with([](TableFields& f) { f.alignment = TableAlignment::Right; }),
         "<table border=\"1\" style=\"float: right\">\r\n"},
        {"css only a background image", true,
         with([](TableFields& f) { f.backgroundImage = QStringLiteral("bild.jpg"); }),
         "<table border=\"1\" style=\"background-image: url(bild.jpg)\">\r\n"},
        {"caption trimmed", false,
         with([](TableFields& f) { f.caption = QStringLiteral("  Titel  "); }),
         "<table border=\"1\">\r\n<caption align=\"top\">Titel</caption>\r\n"},
        {"caption of blanks", false,
         with([](TableFields& f) { f.caption = QStringLiteral("   "); }),
         "<table border=\"1\">\r\n"},
        {"html caption below", false, with([](TableFields& f) {
             f.caption = QStringLiteral("T");
             f.captionBelow = true;
         }),
         "<table border=\"1\">\r\n<caption align=\"bottom\">T</caption>\r\n"},
        {"css caption below", true, with([](TableFields& f) {
             f.caption = QStringLiteral("T");
             f.captionBelow = true;
         }),
         "<table border=\"1\">\r\n<caption style=\"caption-side: bottom\">T</caption>\r\n"},
        {"html quote in a value", false,
         with([](TableFields& f) { f.backgroundImage = QStringLiteral("a\"b.jpg"); }),
         "<table border=\"1\" background=\"a&quot;b.jpg\">\r\n"},
        {"css quote in a value", true,
         with([](TableFields& f) { f.backgroundImage = QStringLiteral("\"a b.jpg\""); }),
         "<table border=\"1\" style=\"background-image: url(&quot;a b.jpg&quot;)\">\r\n"},
    };
    // Every case passes an empty selection, so nothing but the head and the closing tag is
    // expected.
    for (const Case& c : cases) {
        EXPECT_EQ(tableMarkup(c.fields, c.css, {}).text,
                  QString::fromUtf8(c.head) + QStringLiteral("</table>\r\n"))
            << c.what;
    }
}

// Counts are read from trimmed text up to the first non-digit, so " 1x" gives 1 column and "2 "
// gives 2 rows. Columns without rows give one data row with no heading row. Rows without columns
// give empty tr pairs. With both counts, the first row holds th cells.
TEST(TableMarkup, RowsAndCellsByCount) {
    const struct {
        const char* columns;
        const char* rows;
        const char* body;
    } cases[] = {
        {"3", "",
         "  <tr>\r\n   <td>Zellentext</td>\r\n   <td>Zellentext</td>\r\n"
         "   <td>Zellentext</td>\r\n  </tr>\r\n"},
        {"", "2", "  <tr>\r\n  </tr>\r\n  <tr>\r\n  </tr>\r\n"},
        {"1", "1", "  <tr>\r\n   <td>Zellentext</td>\r\n  </tr>\r\n"},
        {" 1x", "2 ",
         "  <tr>\r\n   <th>Spaltentitel</th>\r\n  </tr>\r\n"
         "  <tr>\r\n   <td>Zellentext</td>\r\n  </tr>\r\n"},
    };
    for (const auto& c : cases) {
        TableFields f;
        f.columns = QString::fromLatin1(c.columns);
        f.rows = QString::fromLatin1(c.rows);
        // The selection "weg" must not appear in the output, because a table built from counts
        // replaces it.
        EXPECT_EQ(tableMarkup(f, false, QStringLiteral("weg")).text,
                  QStringLiteral(" <table border=\"1\">\r\n") + QString::fromLatin1(c.body) +
                      QStringLiteral(" </table>\r\n"))
            << c.columns << "x" << c.rows;
    }
}

// With both counts empty, the selection is placed between the unindented tags on its own line. An
// empty selection adds no blank line.
TEST(TableMarkup, WithoutCountsTheSelectionIsWrapped) {
    EXPECT_EQ(tableMarkup({}, true, QStringLiteral("abc")).text,
              QStringLiteral("<table border=\"1\">\r\nabc\r\n</table>\r\n"));
    EXPECT_EQ(tableMarkup({}, false, {}).text,
              QStringLiteral("<table border=\"1\">\r\n</table>\r\n"));
}

// Cases include non-ASCII captions and selections and a wrapped CRLF selection, so the UTF-8 byte
// count can differ from the character count. Both counts must match the built text exactly in both
// forms.
TEST(TableMarkup, SizeIsKnownBeforeTheTableIsBuilt) {
    const struct {
        const char* columns;
        const char* rows;
        const char* caption;
        const char* selection;
    } cases[] = {
        {"", "", "", ""},   {"", "", "Grüße", "äbc\r\n"}, {"7", "", "", ""},
        {"", "5", "", "x"}, {"12", "1", "Maß", ""},       {"40", "30", "€ Preise", ""},
    };
    // Starting from preisTable keeps the width, alignment and caption lines in the measured text.
    for (const auto& c : cases) {
        for (const bool css : {false, true}) {
            TableFields f = preisTable();
            f.columns = QString::fromLatin1(c.columns);
            f.rows = QString::fromLatin1(c.rows);
            f.caption = QString::fromUtf8(c.caption);
            const QString selection = QString::fromUtf8(c.selection);
            const QString text = tableMarkup(f, css, selection).text;
            const TableSize size = tableSize(f, css, selection);
            EXPECT_EQ(size.characters, text.size()) << c.columns << "x" << c.rows;
            EXPECT_EQ(size.utf8Bytes, text.toUtf8().size()) << c.columns << "x" << c.rows;
        }
    }
}

TEST(TableMarkup, TheLargestCountsAreMeasuredNotBuilt) {
    TableFields f;
    f.columns = QStringLiteral("9999");
    f.rows = QStringLiteral("9999");
    // Bytes: 21 for " <table border=\"1\">\r\n", 17 per row for the tr open and close lines, 26
    // per th line, 24 per td line, and 11 for " </table>\r\n". All are ASCII.
    const TableSize size = tableSize(f, false, {});
    // 9998 data rows and one heading row of 9999 cells each.
    EXPECT_EQ(size.utf8Bytes, 21 + 9999LL * 17 + 9999LL * 26 + 9998LL * 9999 * 24 + 11);
    // The size is computed by arithmetic rather than by building a string, which would exceed the
    // editor's capacity.
    EXPECT_GT(size.utf8Bytes, EditorCapacityBytes);
}

TEST(TableRefusal, TooLargeForTheEditorOrTheMemory) {
    // Memory large enough (2^40 bytes) that only the editor limit can cause a refusal in those
    // cases.
    const qint64 plenty = qint64(1) << 40;
    // Sizes are given as characters and UTF-8 bytes, with both equal here. The size reported in
    // the message is bytes divided by 10^6, rounded to whole MB with a dot as the thousands
    // separator: 2,399,710,037 bytes shows as 2.400 MB. The table plus the existing document may
    // reach the capacity exactly. Memory must be at least twice the size times
    // PeakBytesPerTableCharacter, and one byte less is refused.
    const struct {
        const char* what;
        TableSize size;
        qint64 documentBytes;
        qint64 memory;
        const char* message; // empty: accepted
    } cases[] = {
        {"small", {24'000'000, 24'000'000}, 0, plenty, ""},
        {"fills the editor exactly", {EditorCapacityBytes, EditorCapacityBytes}, 0, plenty, ""},
        {"one byte over the editor",
         {EditorCapacityBytes, EditorCapacityBytes},
         1,
         plenty,
         "Die Tabelle wäre zu groß (2.148 MB). Bitte weniger Zeilen oder Spalten wählen."},
        {"largest counts",
         {2'399'710'037, 2'399'710'037},
         0,
         plenty,
         "Die Tabelle wäre zu groß (2.400 MB). Bitte weniger Zeilen oder Spalten wählen."},
        {"memory just enough",
         {100'000'000, 100'000'000},
         0,
         2 * 100'000'000 * PeakBytesPerTableCharacter,
         ""},
        {"memory short",
         {100'000'000, 100'000'000},
         0,
         2 * 100'000'000 * PeakBytesPerTableCharacter - 1,
         "Die Tabelle wäre zu groß (100 MB). Bitte weniger Zeilen oder Spalten wählen."},
    };
    // An accepted table returns no value, which value_or maps to the empty string the case
    // expects.
    for (const auto& c : cases) {
        const std::optional<QString> refusal = tableRefusal(c.size, c.documentBytes, c.memory);
        EXPECT_EQ(refusal.value_or(QString()), QString::fromUtf8(c.message)) << c.what;
    }
}

// Row markup follows the same two forms: HTML attributes height, align, valign, bgcolor, or a CSS
// style with a bare height given px and % kept. A selection is placed between the row tags on its
// own line.
TEST(RowMarkup, WorkedExamplesAndDefaults) {
    RowFields row;
    row.height = QStringLiteral("30");
    row.horizontal = TableAlignment::Centre;
    row.vertical = VerticalAlignment::Top;
    row.bgColor = QStringLiteral("#FFFF00");
    RowFields percent;
    percent.height = QStringLiteral("10%");
    percent.horizontal = TableAlignment::Left;
    percent.vertical = VerticalAlignment::Bottom;
    RowFields quoted;
    quoted.bgColor = QStringLiteral("a\"b");
    const struct {
        RowFields fields;
        bool css;
        const char* selection;
        const char* text;
    } cases[] = {
        {row, false, "",
         "<tr height=\"30\" align=\"center\" valign=\"top\" bgcolor=\"#FFFF00\">\r\n</tr>"},
        {row, true, "",
         "<tr style=\"height: 30px; text-align: center; vertical-align: top; background-color: "
         "#FFFF00\">\r\n</tr>"},
        {percent, true, "",
         "<tr style=\"height: 10%; text-align: left; vertical-align: bottom\">\r\n</tr>"},
        {{}, false, "", "<tr>\r\n</tr>"},
        {{}, true, "", "<tr>\r\n</tr>"},
        {{}, false, "<td>a</td>\r\n<td>b</td>", "<tr>\r\n<td>a</td>\r\n<td>b</td>\r\n</tr>"},
        {quoted, false, "", "<tr bgcolor=\"a&quot;b\">\r\n</tr>"},
        {quoted, true, "", "<tr style=\"background-color: a&quot;b\">\r\n</tr>"},
    };
    // caretBack is 0 in every case, including those with a selection.
    for (const auto& c : cases) {
        const Insertion result = rowMarkup(c.fields, c.css, QString::fromUtf8(c.selection));
        EXPECT_EQ(result.text, QString::fromUtf8(c.text));
        EXPECT_EQ(result.caretBack, 0);
    }
}

// The HTML form ignores the border and padding fields and writes nowrap as a bare attribute. The
// CSS form writes colspan and rowspan as attributes ahead of the style, with colspan first.
TEST(CellMarkup, WorkedExamplesAndEdgeCases) {
    CellFields summe;
    summe.heading = true;
    summe.width = QStringLiteral("50%");
    summe.colspan = QStringLiteral("2");
    summe.horizontal = TableAlignment::Right;
    summe.vertical = VerticalAlignment::Middle;
    summe.nowrap = true;
    summe.border = QStringLiteral("1");
    summe.padding = QStringLiteral("4");
    const auto with = [](auto change) {
        CellFields f;
        change(f);
        return f;
    };
    // In CSS, a zero padding with or without % becomes "padding: 0", and a zero border becomes
    // "border: 0" rather than none. Bare widths get px in CSS but stay bare in HTML. The selection
    // becomes the cell content, and the cell is th when heading is set.
    const struct {
        const char* what;
        CellFields fields;
        bool css;
        const char* selection;
        const char* text;
    } cases[] = {
        {"html example, border and padding ignored", summe, false, "Summe",
         "<th width=\"50%\" colspan=\"2\" align=\"right\" valign=\"middle\" nowrap>Summe</th>"},
        {"css example", summe, true, "Summe",
         "<th colspan=\"2\" style=\"width: 50%; border: 1px solid gray; padding: 4px; text-align: "
         "right; vertical-align: middle; white-space: nowrap\">Summe</th>"},
        {"defaults", {}, false, "", "<td></td>"},
        {"css defaults", {}, true, "", "<td></td>"},
        {"css padding 0%", with([](CellFields& f) { f.padding = QStringLiteral("0%"); }), true, "",
         "<td style=\"padding: 0\"></td>"},
        {"css padding 0", with([](CellFields& f) { f.padding = QStringLiteral("0"); }), true, "",
         "<td style=\"padding: 0\"></td>"},
        {"css padding 5%", with([](CellFields& f) { f.padding = QStringLiteral("5%"); }), true, "",
         "<td style=\"padding: 5%\"></td>"},
        {"css border 0", with([](CellFields& f) { f.border = QStringLiteral("0"); }), true, "",
         "<td style=\"border: 0\"></td>"},
        {"css width 100", with([](CellFields& f) { f.width = QStringLiteral("100"); }), true, "",
         "<td style=\"width: 100px\"></td>"},
        {"html width 100", with([](CellFields& f) { f.width = QStringLiteral("100"); }), false, "",
         "<td width=\"100\"></td>"},
        {"css spans first, then style", with([](CellFields& f) {
             f.rowspan = QStringLiteral("3");
             f.colspan = QStringLiteral("2");
             f.height = QStringLiteral("20");
             f.bgColor = QStringLiteral("red");
         }),
         true, "x",
         "<td colspan=\"2\" rowspan=\"3\" style=\"height: 20px; background-color: red\">x</td>"},
        {"html every attribute in order", with([](CellFields& f) {
             f.width = QStringLiteral("1");
             f.height = QStringLiteral("2%");
             f.colspan = QStringLiteral("3");
             f.rowspan = QStringLiteral("4");
             f.horizontal = TableAlignment::Left;
             f.vertical = VerticalAlignment::Bottom;
             f.bgColor = QStringLiteral("blue");
             f.nowrap = true;
         }),
         false, "",
         "<td width=\"1\" height=\"2%\" colspan=\"3\" rowspan=\"4\" align=\"left\" "
         "valign=\"bottom\" "
         "bgcolor=\"blue\" nowrap></td>"},
        {"html quote in a value", with([](CellFields& f) { f.bgColor = QStringLiteral("a\"b"); }),
         false, "", "<td bgcolor=\"a&quot;b\"></td>"},
        {"css quote in a value", with([](CellFields& f) { f.bgColor = QStringLiteral("a\"b"); }),
         true, "", "<td style=\"background-color: a&quot;b\"></td>"},
    };
    // The case description is streamed so a failure names the edge case.
    for (const auto& c : cases) {
        EXPECT_EQ(cellMarkup(c.fields, c.css, QString::fromUtf8(c.selection)).text,
                  QString::fromUtf8(c.text))
            << c.what;
    }
}
