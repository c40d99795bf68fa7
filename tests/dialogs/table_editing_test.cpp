/*
 * Opens the table, row and cell dialogs on existing markup and checks that they read the element's
 * attributes into their fields and rewrite only what changed. Each EditCase gives a text with the
 * caret marked by '|', the Men_CSS form, the expected dialog, field texts, checked and disabled
 * controls, a change to make, and the text expected afterwards. editAndExpect from
 * ElementEditingFixture runs one case. A second test presses OK without any change on many
 * spellings of these elements, in both forms.
 */
#include "dialog_script.h"
#include "editor/editor_control.h"
#include "element_editing_fixture.h"

#include <QAbstractButton>
#include <QTest>
#include <functional>
#include <map>
#include <vector>

namespace {

// Clicks a check box, option button or push button found by its object name.
void click(QDialog& dialog, const char* name) {
    control<QAbstractButton>(dialog, name)->click();
}

struct EditCase {
    const char* text; // '|' marks the caret
    bool css;
    const char* dialog;
    // Maps a field's object name to the text it should show when the dialog opens, given as UTF-8.
    std::map<const char*, const char*> shownTexts;
    std::vector<const char*> checked;  // check boxes and option buttons
    std::vector<const char*> disabled; // controls
    // Acts on the open dialog before OK is pressed.
    std::function<void(QDialog&)> change;
    const char* expected;
};

// A changed setting is written in the current form and dropped from the other form's spelling. For
// example, the second case in the HTML form replaces the centring margins with align="left" and
// keeps the unrelated color: red, along with the uppercase names and quoting as written. Editing
// an existing table disables the column, row and caption fields.
const EditCase tableCases[] = {
    {"<table border=\"1\" width=\"80%\" align=\"center\">|\r\n <tr><td>x</td></tr>\r\n</table>",
     true,
     "Tabelle",
     {{"TXT_Border", "1"}, {"TXT_Breite", "80%"}, {"TXT_Spalten", ""}, {"TXT_Hoehe", ""}},
     {"Kontr_Border", "Opt_zentriert"},
     {"TXT_Spalten", "TXT_Zeilen", "TXT_caption", "Titelposition", "TXT_cellpadding"},
     [](QDialog& d) { click(d, "Opt_rechts"); },
     "<table border=\"1\" width=\"80%\" style=\"float: right\">\r\n <tr><td>x</td></tr>\r\n"
     "</table>"},
    {"<TABLE BORDER=2 CELLPADDING='3'\r\n style=\"width: 50%; margin-left: auto; margin-right: "
     "auto; color: red\"|>\r\n<tr><td>x</td></tr></TABLE>",
     false,
     "Tabelle",
     {{"TXT_Border", "2"}, {"TXT_cellpadding", "3"}, {"TXT_Breite", "50%"}},
     {"Kontr_Border", "Opt_zentriert"},
     {"TXT_Spalten"},
     [](QDialog& d) { click(d, "Opt_links"); },
     "<TABLE BORDER=2 CELLPADDING='3'\r\n style=\"width: 50%; color: red\" align=\"left\">\r\n"
     "<tr><td>x</td></tr></TABLE>"},
    {"<table border=\"0\" |class=t></table>",
     false,
     "Tabelle",
     {{"TXT_Border", "0"}},
     {},
     {"TXT_Border"},
     [](QDialog& d) { click(d, "Kontr_Border"); },
     "<table border=\"1\" class=t></table>"},
    {"<table border=\"2\" bgcolor=red|></table>",
     false,
     "Tabelle",
     {{"TXT_BGColor", "red"}, {"TXT_Border", "2"}},
     {"Kontr_Border"},
     {},
     [](QDialog& d) { click(d, "Kontr_Border"); },
     "<table border=\"0\" bgcolor=red></table>"},
    {"<table border=\"1\" style=\"border: 3px solid gray; background-image: url(a.png)\"|>"
     "</table>",
     true,
     "Tabelle",
     {{"TXT_Border", "3"}, {"TXT_Dateiname", "a.png"}},
     {"Kontr_Border", "Opt_Standard"},
     {},
     [](QDialog& d) {
         // Clearing the border removes the CSS border declaration, while the border="1" attribute
         // stays.
         setText(d, "TXT_Border", QString());
         // Quotes in the file name come out as &quot; inside url().
         setText(d, "TXT_Dateiname", QStringLiteral("b \"c\".png"));
     },
     "<table border=\"1\" style=\"background-image: url(b &quot;c&quot;.png)\"></table>"},
    {"<table background=\"a.png\" cellspacing=2 style='float: left; margin-left: 1em'|></table>",
     true,
     "Tabelle",
     {{"TXT_cellspacing", "2"}, {"TXT_Dateiname", "a.png"}},
     {"Opt_links"},
     {},
     [](QDialog& d) {
         // In the CSS form the cellspacing attribute becomes border-spacing: 4px in the existing
         // style. Centring replaces float: left and margin-left: 1em with auto margins on both
         // sides.
         setText(d, "TXT_cellspacing", QStringLiteral("4"));
         click(d, "Opt_zentriert");
     },
     "<table background=\"a.png\" style='margin-left: auto; border-spacing: 4px; margin-right: "
     "auto'></table>"},
    {"<tr align=\"right\">|<td>x</td></tr>",
     true,
     "Tabellenzeile",
     {{"TXT_Hoehe", ""}},
     {"Opt_rechts", "Opt_Standard_vertikal"},
     {},
     [](QDialog& d) { click(d, "Opt_zentriert"); },
     "<tr style=\"text-align: center\"><td>x</td></tr>"},
    {"<TR VALIGN=top bgcolor='#FF0000'|>\r\n <td>x</td></TR>",
     false,
     "Tabellenzeile",
     {{"TXT_BGColor", "#FF0000"}},
     {"Opt_Standard_horizontal", "Opt_oben"},
     {},
     [](QDialog& d) { setText(d, "TXT_BGColor", QString()); },
     "<TR VALIGN=top>\r\n <td>x</td></TR>"},
    {"<tr style=\"height: 30px; vertical-align: bottom\"|></tr>",
     false,
     "Tabellenzeile",
     {{"TXT_Hoehe", "30"}},
     {"Opt_unten"},
     {},
     [](QDialog& d) { setText(d, "TXT_Hoehe", QStringLiteral("40")); },
     "<tr style=\"vertical-align: bottom\" height=\"40\"></tr>"},
    {"<td align=\"right\">x|</td>",
     true,
     "Tabellenzelle",
     {{"TXT_Breite", ""}},
     {"Opt_TD", "Opt_rechts"},
     {},
     [](QDialog& d) { click(d, "Opt_zentriert"); },
     "<td style=\"text-align: center\">x</td>"},
    {"<th colspan=2 nowrap>Sum|me</th>",
     false,
     "Tabellenzelle",
     {{"TXT_colspan", "2"}, {"TXT_rowspan", ""}},
     {"Opt_TH", "Kontr_nowrap"},
     {"TXT_border", "TXT_padding"},
     [](QDialog& d) {
         // Switching to TD renames both tags and keeps colspan=2 as written. Clearing nowrap
         // removes the attribute.
         click(d, "Opt_TD");
         click(d, "Kontr_nowrap");
     },
     "<td colspan=2>Summe</td>"},
    {"<td style=\"border: 1px solid gray; padding: 4px; white-space: nowrap\" width=10>|</td>",
     true,
     "Tabellenzelle",
     {{"TXT_border", "1"}, {"TXT_padding", "4"}, {"TXT_Breite", "10"}},
     {"Kontr_nowrap", "Opt_TD"},
     {},
     [](QDialog& d) {
         // A padding of 0 is written without a unit, and an empty border removes its declaration.
         setText(d, "TXT_padding", QStringLiteral("0"));
         setText(d, "TXT_border", QString());
     },
     "<td style=\"padding: 0; white-space: nowrap\" width=10></td>"},
    {"<td\r\n  WIDTH=\"50%\"\r\n  bgcolor=yellow>|</td>",
     false,
     "Tabellenzelle",
     {{"TXT_Breite", "50%"}, {"TXT_BGColor", "yellow"}},
     {},
     {},
     [](QDialog& d) { setText(d, "TXT_Breite", QStringLiteral("60%")); },
     "<td\r\n  WIDTH=\"60%\"\r\n  bgcolor=yellow></td>"},
    {"<td width=\"50%\" bgcolor=yellow>|</td>",
     true,
     "Tabellenzelle",
     {},
     {},
     {},
     [](QDialog& d) {
         // In the CSS form the width attribute moves into a new style attribute as 60%. The
         // padding gets px, and the new style goes after the remaining attributes.
         setText(d, "TXT_Breite", QStringLiteral("60%"));
         click(d, "Kontr_nowrap");
         setText(d, "TXT_padding", QStringLiteral("3"));
     },
     "<td bgcolor=yellow style=\"width: 60%; padding: 3px; white-space: nowrap\"></td>"},
};

} // namespace

class TableEditingTest : public ElementEditingFixture {};

TEST_F(TableEditingTest, TheTableRowAndCellDialogsOpenPrefilledAndWriteWhatChanged) {
    // All cases run one after another against the same window.
    for (const EditCase& c : tableCases) {
        editAndExpect(
            c.text, c.css,
            [&c](QDialog& dialog) {
                // The dialog's object name shows which dialog opened for the element at the caret.
                EXPECT_EQ(dialog.objectName(), QLatin1String(c.dialog));
                for (const auto& [name, text] : c.shownTexts)
                    EXPECT_EQ(control<QLineEdit>(dialog, name)->text(), QString::fromUtf8(text))
                        << name;
                for (const char* name : c.checked)
                    EXPECT_TRUE(control<QAbstractButton>(dialog, name)->isChecked()) << name;
                // Uses QWidget because some disabled controls, such as Titelposition, are not line
                // edits.
                for (const char* name : c.disabled)
                    EXPECT_FALSE(control<QWidget>(dialog, name)->isEnabled()) << name;
                c.change(dialog);
            },
            c.expected);
    }
}

TEST_F(TableEditingTest, OkWithoutAChangeLeavesEveryTableElementAsItWas) {
    const char* texts[] = {
        "<table border=\"1\" width=\"80%\" align=\"center\">|<tr><td>x</td></tr></table>",
        "<TABLE\r\n BORDER=0 style='float:right;border:none;background-image:url( \"a b.png\" )'|>"
        "</TABLE>",
        "<table border style=\"margin-left: auto; margin-right: auto; border-spacing: 2px;\"|>"
        "</table>",
        "<table cellpadding=3 background=x.gif bgcolor=\"#ff0000\" height=50%|></table>",
        "<table style=\"border: 2px dotted red\" border=\"2\"|></table>",
        "<tr align=center valign=MIDDLE|></tr>",
        "<tr style=\"height: 10%; text-align: right; background-color: blue\"|></tr>",
        "<td align=left style=\"text-align: right\" nowrap>x|</td>",
        "<TH COLSPAN='2' STYLE=\"white-space: nowrap; padding: 0; border: none\">x|</TH>",
        "<td\r\n width=\"50\"\r\n valign=bottom>x <b>y</b>|</td>",
    };
    // Each text is checked in both forms, since without a change the form must not alter the
    // markup.
    for (const bool css : {true, false}) {
        window->setChecked(Switch::Men_CSS, css);
        // okWithoutChange takes the text with '|' marking the caret.
        for (const char* marked : texts)
            okWithoutChange(QString::fromUtf8(marked));
    }
}
