/*
 * Tests editElement, which takes the text of one element and a list of ElementChange values and
 * returns an optional TextEdit that applyEdit splices back into that text. The rows show that an
 * edit keeps the element's own spelling: case, quote style, spacing and line breaks stay as they
 * are. Only the named attribute, style declaration, content or tag name changes. expectEdits
 * drives the table-based tests. Later tests check the exact span of an edit, the empty edit when
 * nothing changes, the offsets reported by declarationsOf, and FieldSpelling fields that may be
 * read and written as either an attribute or CSS.
 */
#include "markup/element_edit.h"

#include <gtest/gtest.h>

using namespace markup;

namespace {

using Change = ElementChange;

// One row: the source markup as UTF-8, the changes applied together in list order, and the whole
// text expected after applying the resulting edit.
struct EditCase {
    const char* source;
    QList<ElementChange> changes;
    const char* expected;
};

// For each row, decodes source and expected text from UTF-8 and requires editElement to return an
// edit. ASSERT_TRUE returns from this helper, so a row with no edit also skips the rows after it.
// The raw source is streamed with each failure to identify the row.
void expectEdits(const std::vector<EditCase>& cases) {
    for (const EditCase& c : cases) {
        const QString source = QString::fromUtf8(c.source);
        const auto edit = editElement(source, c.changes);
        ASSERT_TRUE(edit) << c.source;
        EXPECT_EQ(applyEdit(source, *edit), QString::fromUtf8(c.expected)) << c.source;
    }
}

} // namespace

// Unquoted values stay unquoted when the new value has no space or quote ("200", "50%"); otherwise
// they get double quotes. Single quotes stay unless the value holds an apostrophe ("Peter's" gets
// double quotes). A double quote in a value becomes &quot;, and "&amp;" is written as given, not
// escaped again. A nullopt value leaves an existing bare attribute unchanged. Names match
// case-insensitively ("align" finds "Align"), and only the first of two duplicates changes.
TEST(ElementEdit, SetsAttributeValuesKeepingEverythingElse) {
    expectEdits({
        {"<img src=\"a.png\" alt=\"alt\">",
         {Change::setAttribute("alt", "neu")},
         "<img src=\"a.png\" alt=\"neu\">"},
        {"<IMG SRC='a.png' ALT='x'>",
         {Change::setAttribute("alt", "Ein Bild")},
         "<IMG SRC='a.png' ALT='Ein Bild'>"},
        {"<img alt='x'>", {Change::setAttribute("alt", "Peter's")}, "<img alt=\"Peter's\">"},
        {"<td width=100>", {Change::setAttribute("width", "200")}, "<td width=200>"},
        {"<td width=100>", {Change::setAttribute("width", "50%")}, "<td width=50%>"},
        {"<td title=x>",
         {Change::setAttribute("title", "zwei Worte")},
         "<td title=\"zwei Worte\">"},
        {"<td title=x>", {Change::setAttribute("title", "a\"b")}, "<td title=\"a&quot;b\">"},
        {"<img alt=\"x\">",
         {Change::setAttribute("alt", "Zoll: 5\"")},
         "<img alt=\"Zoll: 5&quot;\">"},
        {"<img alt = \"x\"\r\n     src=\"a.png\">",
         {Change::setAttribute("alt", "y")},
         "<img alt = \"y\"\r\n     src=\"a.png\">"},
        {"<a href=\"a.htm?x=1&amp;y=2\">",
         {Change::setAttribute("href", "b.htm?x=1&amp;y=3")},
         "<a href=\"b.htm?x=1&amp;y=3\">"},
        {"<input type=checkbox checked>",
         {Change::setAttribute("checked", std::nullopt)},
         "<input type=checkbox checked>"},
        {"<option selected>",
         {Change::setAttribute("selected", "selected")},
         "<option selected=\"selected\">"},
        {"<p Align=\"left\">", {Change::setAttribute("align", "right")}, "<p Align=\"right\">"},
        {"<p align=a align=b>", {Change::setAttribute("align", "c")}, "<p align=c align=b>"},
    });
}

// A new attribute is appended after the last one with one space and double quotes, before "/",
// "/>" or whitespace leading to ">" (the CRLF row). Removal takes the attribute with adjoining
// whitespace, matches case-insensitively and removes every duplicate. Removing an absent name
// leaves the text as it was. An empty unquoted value ("border=") is rewritten as border="" when
// another attribute is added.
TEST(ElementEdit, AddsAndRemovesAttributes) {
    expectEdits({
        {"<img src=\"a.png\">",
         {Change::setAttribute("alt", "Bild")},
         "<img src=\"a.png\" alt=\"Bild\">"},
        {"<img src=\"a.png\" />",
         {Change::setAttribute("alt", "Bild")},
         "<img src=\"a.png\" alt=\"Bild\" />"},
        {"<br/>", {Change::setAttribute("class", "x")}, "<br class=\"x\"/>"},
        {"<hr>", {Change::setAttribute("noshade", std::nullopt)}, "<hr noshade>"},
        {"<table border=>",
         {Change::setAttribute("title", "x")},
         "<table border=\"\" title=\"x\">"},
        {"<img\r\n  src=\"a.png\"\r\n>",
         {Change::setAttribute("alt", "a\"b")},
         "<img\r\n  src=\"a.png\" alt=\"a&quot;b\"\r\n>"},
        {"<td>x</td>", {Change::setAttribute("align", "right")}, "<td align=\"right\">x</td>"},
        {"<img src=\"a.png\" alt=\"x\" border=\"0\">",
         {Change::removeAttribute("alt")},
         "<img src=\"a.png\" border=\"0\">"},
        {"<img src=\"a.png\" alt=\"x\">", {Change::removeAttribute("ALT")}, "<img src=\"a.png\">"},
        {"<img alt=\"x\" src=\"a.png\">", {Change::removeAttribute("alt")}, "<img src=\"a.png\">"},
        {"<img\r\n  src=\"a.png\"\r\n  alt=\"x\"\r\n>",
         {Change::removeAttribute("alt")},
         "<img\r\n  src=\"a.png\"\r\n>"},
        {"<input type=checkbox checked name=a>",
         {Change::removeAttribute("checked")},
         "<input type=checkbox name=a>"},
        {"<p align=a align=b>", {Change::removeAttribute("align")}, "<p>"},
        {"<img src=\"a.png\"/>", {Change::removeAttribute("width")}, "<img src=\"a.png\"/>"},
    });
}

// setDeclaration edits the value in place, keeping the property's case and the spacing around the
// colon. A new declaration goes after the last one as "; property: value", before a trailing ";"
// or "; ". A missing or empty style attribute is replaced by a new one. Semicolons inside quotes
// or url(...) do not split declarations, and a double quote in a new value becomes &quot;.
// Removing the only declarations drops the whole style attribute with its leading space.
// removeDeclarationOf compares values case-insensitively ("AUTO" matches "auto").
TEST(ElementEdit, EditsDeclarationsInsideStyle) {
    expectEdits({
        {"<td style=\"color: red; text-align: left\">",
         {Change::setDeclaration("text-align", "center")},
         "<td style=\"color: red; text-align: center\">"},
        {"<td style=\"TEXT-ALIGN:left;color:red\">",
         {Change::setDeclaration("text-align", "center")},
         "<td style=\"TEXT-ALIGN:center;color:red\">"},
        {"<td style=\"color: red\">",
         {Change::setDeclaration("text-align", "center")},
         "<td style=\"color: red; text-align: center\">"},
        {"<td style=\"color: red;\">",
         {Change::setDeclaration("text-align", "center")},
         "<td style=\"color: red; text-align: center;\">"},
        {"<td style='color: red; '>",
         {Change::setDeclaration("width", "50%")},
         "<td style='color: red; width: 50%; '>"},
        {"<td>",
         {Change::setDeclaration("text-align", "center")},
         "<td style=\"text-align: center\">"},
        {"<td style=\"\">",
         {Change::setDeclaration("text-align", "center")},
         "<td style=\"text-align: center\">"},
        {"<p style='font-family: \"Arial\"'>",
         {Change::setDeclaration("color", "red")},
         "<p style='font-family: \"Arial\"; color: red'>"},
        {"<p style=\"color: red\">",
         {Change::setDeclaration("font-family", "\"Times\"")},
         "<p style=\"color: red; font-family: &quot;Times&quot;\">"},
        {"<div style=\"background: url(a;b.png); color: red\">",
         {Change::setDeclaration("color", "blue")},
         "<div style=\"background: url(a;b.png); color: blue\">"},
        {"<td style=\"a: 1; b: 2; c: 3\">",
         {Change::removeDeclaration("b")},
         "<td style=\"a: 1; c: 3\">"},
        {"<td style=\"a: 1; b: 2; c: 3\">",
         {Change::removeDeclaration("a")},
         "<td style=\"b: 2; c: 3\">"},
        {"<td style=\"a: 1; b: 2; c: 3\">",
         {Change::removeDeclaration("c")},
         "<td style=\"a: 1; b: 2\">"},
        {"<td style=\"a: 1; b: 2;\">", {Change::removeDeclaration("b")}, "<td style=\"a: 1;\">"},
        {"<td style=\"a:1;b:2\">", {Change::removeDeclaration("a")}, "<td style=\"b:2\">"},
        {"<td class=x style=\"a: 1\" id=y>", {Change::removeDeclaration("a")}, "<td class=x id=y>"},
        {"<td style=\"a: 1;\">", {Change::removeDeclaration("A")}, "<td>"},
        {"<td style=\"a: 1; a: 2\">", {Change::removeDeclaration("a")}, "<td>"},
        {"<td style=\"a: 1\">", {Change::removeDeclaration("b")}, "<td style=\"a: 1\">"},
        {"<table style=\"margin-left: AUTO; margin-right: 2em\">",
         {Change::removeDeclarationOf("margin-left", "auto"),
          Change::removeDeclarationOf("margin-right", "auto")},
         "<table style=\"margin-right: 2em\">"},
    });
}

// replaceContent swaps everything between the start tag and its matching end tag, counting nested
// elements of the same name (outer div), and writes "&" unescaped. rename changes both tags and
// copies the start tag's case to the end tag: "<H2>…</h2>" becomes "<H4>…</H4>". Space before the
// end tag's ">" is kept. Several changes in one list yield one combined edit.
TEST(ElementEdit, ReplacesContentAndRenames) {
    expectEdits({
        {"<h2 class=x>Alt</h2>",
         {Change::replaceContent("Neu & gut")},
         "<h2 class=x>Neu & gut</h2>"},
        {"<textarea name=a><b>x</b></textarea>",
         {Change::replaceContent("y")},
         "<textarea name=a>y</textarea>"},
        {"<div>a<div>b</div>c</div>", {Change::replaceContent("z")}, "<div>z</div>"},
        {"<h2>a --> b</h2>", {Change::replaceContent("c")}, "<h2>c</h2>"},
        {"<h2 class=x>Titel</h2 >", {Change::rename("h3")}, "<h3 class=x>Titel</h3 >"},
        {"<H2>Titel</H2>", {Change::rename("h4")}, "<H4>Titel</H4>"},
        {"<H2>Titel</h2>", {Change::rename("h4")}, "<H4>Titel</H4>"},
        {"<h1>a</h1>",
         {Change::rename("h2"), Change::setAttribute("align", "center"),
          Change::replaceContent("b")},
         "<h2 align=\"center\">b</h2>"},
    });
}

// Offset 22 is the first character after `alt="` in the source, so changing "alt" to "neu"
// replaces only those three characters: TextEdit{22, 3, "neu"}.
TEST(ElementEdit, TheEditIsTheSmallestReplacementAndEmptyWithoutChange) {
    const QString source = QStringLiteral("<img src=\"a.png\" alt=\"alt\"\r\n width=1>");
    EXPECT_EQ(editElement(source, {Change::setAttribute("alt", "neu")}),
              (TextEdit{22, 3, QStringLiteral("neu")}));
    // Changes that restate current values or remove what is absent yield an edit that exists but
    // is empty. An unterminated tag, text without a tag, and an element without an end tag yield
    // no edit at all.
    const QList<ElementChange> unchanged = {
        Change::setAttribute("alt", "alt"), Change::setAttribute("width", "1"),
        Change::removeAttribute("height"), Change::removeDeclaration("color")};
    const auto none = editElement(source, unchanged);
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->isEmpty());
    EXPECT_FALSE(editElement(QStringLiteral("<img src=\"a"), {Change::setAttribute("alt", "x")}));
    EXPECT_FALSE(editElement(QStringLiteral("text"), {Change::setAttribute("alt", "x")}));
    EXPECT_FALSE(editElement(QStringLiteral("<p>offen"), {Change::replaceContent("x")}));
}

// The string splits into " color : red ", "font-family: 'a;b' ", " ", "x" and " width:1px". The
// blank piece is dropped, leaving four declarations; the ";" inside quotes does not split.
// Property and value are trimmed, and start/end bound the trimmed declaration within the style
// string. "x" has no colon, so it is kept with hasColon false and "x" as property. The last
// declaration has no ";" after it, so its separator is -1.
TEST(ElementEdit, ReadsDeclarations) {
    const QString style = QStringLiteral(" color : red ;font-family: 'a;b' ; ;x; width:1px");
    const QList<Declaration> declarations = declarationsOf(style);
    ASSERT_EQ(declarations.size(), 4);
    EXPECT_EQ(declarations[0].property, QStringLiteral("color"));
    EXPECT_EQ(declarations[0].value, QStringLiteral("red"));
    EXPECT_EQ(style.mid(declarations[0].start, declarations[0].end - declarations[0].start),
              QStringLiteral("color : red"));
    EXPECT_EQ(declarations[1].value, QStringLiteral("'a;b'"));
    EXPECT_FALSE(declarations[2].hasColon);
    EXPECT_EQ(declarations[2].property, QStringLiteral("x"));
    EXPECT_EQ(declarations[3].property, QStringLiteral("width"));
    EXPECT_EQ(declarations[3].separator, -1);
}

// A field that an attribute and a CSS declaration both stand for.
TEST(ElementEdit, FieldsReadBothFormsAndWriteTheActiveOne) {
    // An empty QString means that form does not exist for the field: alt has no CSS property and
    // colour no attribute.
    const FieldSpelling align{QStringLiteral("align"), QStringLiteral("text-align")};
    const FieldSpelling alt{QStringLiteral("alt"), QString()};
    const FieldSpelling colour{QString(), QStringLiteral("color")};
    // Per row: tag, field, value readField should find (nullopt for none), whether it came from
    // CSS, value to write, whether to write it as CSS, and expected element.
    const struct {
        const char* source;
        FieldSpelling field;
        std::optional<QString> read;
        bool fromCss;
        const char* value;
        bool css;
        const char* expected;
    } cases[] = {
        {"<td align=\"right\">", align, "right", false, "center", true,
         "<td style=\"text-align: center\">"},
        {"<td align=\"right\">", align, "right", false, "center", false, "<td align=\"center\">"},
        {"<td align=right style=\"text-align: left\">", align, "left", true, "center", true,
         "<td style=\"text-align: center\">"},
        {"<td style=\"color: red; text-align: left\">", align, "left", true, "right", false,
         "<td style=\"color: red\" align=\"right\">"},
        {"<td style=\"text-align: left\" class=x>", align, "left", true, "", true, "<td class=x>"},
        {"<td class=x>", align, std::nullopt, false, "center", true,
         "<td class=x style=\"text-align: center\">"},
        {"<img alt=x>", alt, "x", false, "y", true, "<img alt=y>"},
        {"<p>", colour, std::nullopt, false, "red", false, "<p style=\"color: red\">"},
    };
    // readField prefers the style declaration when both forms exist: "left" wins over "right".
    // writeField yields changes that write the chosen form and remove the other; an empty value
    // removes both, and the emptied style attribute goes with them. When the chosen form does not
    // exist for the field, the other is written: alt stays an attribute, color becomes CSS.
    for (const auto& c : cases) {
        const QString source = QString::fromUtf8(c.source);
        // Parses the tag at offset 0. readField works on the parsed tag, while writeField only
        // builds a change list that editElement applies to the source.
        const auto tag = readTag(source, 0);
        ASSERT_TRUE(tag) << c.source;
        const auto read = readField(*tag, c.field);
        EXPECT_EQ(read.has_value(), c.read.has_value()) << c.source;
        if (read && c.read) {
            EXPECT_EQ(read->value, *c.read) << c.source;
            EXPECT_EQ(read->fromCss, c.fromCss) << c.source;
        }
        const auto edit =
            editElement(source, writeField(c.field, QString::fromUtf8(c.value), c.css));
        ASSERT_TRUE(edit) << c.source;
        EXPECT_EQ(applyEdit(source, *edit), QString::fromUtf8(c.expected)) << c.source;
    }
}
