/*
 * Tests the element dialogs from the text side. In the first test, each case gives a marked text
 * and a form, and hands the fixture's editAndExpect a callback that checks the open dialog,
 * disables and changes its controls, and then names the text expected after OK. shownIn and change
 * read and set controls with the same value encoding, so the expected values and the changes in a
 * case are written alike. The second test runs OK without any change on both settings of the CSS
 * switch and expects the named dialog each time. The third test lists elements for which noDialog
 * must hold.
 */
#include "app/status_panels.h"
#include "dialog_script.h"
#include "editor/editor_control.h"
#include "element_editing_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QTest>
#include <utility>
#include <vector>

// F2 on the elements of the text and page dialogs: headings, rules, font elements and
// styled spans, body, meta, stylesheet links and external scripts.

namespace {

using Values = std::vector<std::pair<const char*, const char*>>;

// What a control shows: a text box's or combo box's text, "1" or "" for a check box,
// the name of a frame's checked option button.
QString shownIn(QDialog& dialog, const char* name) {
    // Each branch tries one widget kind through qobject_cast, which yields null for any other
    // kind, so the first kind that matches decides how the value is read.
    auto* widget = control<QWidget>(dialog, name);
    if (auto* box = qobject_cast<QLineEdit*>(widget))
        return box->text();
    if (auto* box = qobject_cast<QCheckBox*>(widget))
        return box->isChecked() ? QStringLiteral("1") : QString();
    if (auto* combo = qobject_cast<QComboBox*>(widget))
        return combo->currentText();
    // A group box reports the object name of the first checked radio button among its children; if
    // none is checked, the fall-through gives an empty string.
    if (auto* frame = qobject_cast<QGroupBox*>(widget)) {
        for (auto* option : frame->findChildren<QRadioButton*>()) {
            if (option->isChecked())
                return option->objectName();
        }
    }
    // An unchecked check box, an empty field, a frame with nothing checked and an unknown widget
    // kind all give this empty string, so an expected "" cannot tell them apart.
    return {};
}

// Changes a control as the user would: the value in the form `shownIn` gives.
void change(QDialog& dialog, const char* name, const QString& value) {
    // This mirrors shownIn branch by branch. For a check box, any non-empty value checks it and
    // only "" clears it. The combo pointer is declared in the if-initializer, so it stays in scope
    // for the later else branches. An editable combo takes the value as typed text, so values
    // outside its list such as "13px" can be entered. A fixed combo selects the entry whose text
    // matches exactly; if findText fails, the index is -1 and no item is selected.
    auto* widget = control<QWidget>(dialog, name);
    if (auto* box = qobject_cast<QLineEdit*>(widget))
        box->setText(value);
    else if (auto* box = qobject_cast<QCheckBox*>(widget))
        box->setChecked(!value.isEmpty());
    else if (auto* combo = qobject_cast<QComboBox*>(widget); combo && combo->isEditable())
        combo->setEditText(value);
    else if (combo)
        combo->setCurrentIndex(combo->findText(value));
    else if (auto* frame = qobject_cast<QGroupBox*>(widget))
        frame->findChild<QRadioButton*>(value)->setChecked(true);
}

} // namespace

// Empty subclass that gives these tests their own suite name on the element-editing fixture.
class TextPageEditingTest : public ElementEditingFixture {};

// Each case names one element, the dialog it must open, what that dialog shows and disables, the
// changes to make, and the whole text expected after OK.
TEST_F(TextPageEditingTest, EachDialogShowsTheElementAndWritesWhatChanged) {
    // The cases show that the form written does not always follow the switch. With css false, a
    // heading styled with text-align gets align="right" and loses its style. With css true, a rule
    // changed to right alignment loses align="center" and gains margin-right: 0; margin-left:
    // auto. Font elements keep their attributes even with css true.
    const struct {
        const char* text; // '|' marks the caret
        bool css;         // the active form
        const char* dialog;
        // Checked before any change, so these are the values read from the element as it stands.
        Values shown;
        // Controls that must be disabled for this element and form. For example, the body with css
        // true disables the three link colour fields, while the HTML form disables the right and
        // bottom margin fields.
        std::vector<const char*> disabled;
        // Applied in order through change(). An empty value clears a field or unchecks a box, and
        // the expected text then drops the matching attribute or declaration: clearing the text
        // colour of the body removes text=black.
        Values changes;
        // Untouched attributes keep their spelling, quoting, case and line breaks. Only the
        // changed parts are rewritten. Quotes in new values come out as &quot;.
        const char* expected;
    } cases[] = {
        // Headings
        {"<h3 style=\"text-align: center\">Ti|tel</h3>",
         false,
         "Headline",
         {{"TXT_Headline", "Titel"},
          {"Gliederungsebene", "Opt_Ebene3"},
          {"Ausrichtung", "Opt_zentriert"}},
         {},
         {{"Ausrichtung", "Opt_rechts"}},
         "<h3 align=\"right\">Titel</h3>"},
        {"<H1\r\n  ID=top\r\n  ALIGN='left'>A|lt</H1>",
         true,
         "Headline",
         {{"TXT_Headline", "Alt"}, {"Ausrichtung", "Opt_links"}},
         {},
         {{"TXT_Headline", "Neu"}, {"Gliederungsebene", "Opt_Ebene2"}},
         "<H2\r\n  ID=top\r\n  ALIGN='left'>Neu</H2>"},
        // Rules
        {"<hr size=\"2\" width=\"50%\" align=\"center\" color=\"red\" noshade|>",
         false,
         "HR",
         {{"TXT_Size", "2"},
          {"TXT_Width", "50%"},
          {"Kontr_noshade", "1"},
          {"TXT_Color", "red"},
          {"Ausrichtung", "Opt_zentriert"}},
         {},
         {{"TXT_Width", "80%"}},
         "<hr size=\"2\" width=\"80%\" align=\"center\" color=\"red\" noshade>"},
        {"<hr size=\"2\" width=\"50%\" align=\"center\" color=\"red\" noshade|>",
         true,
         "HR",
         {},
         {},
         {{"Ausrichtung", "Opt_rechts"}},
         "<hr size=\"2\" width=\"50%\" color=\"red\" noshade style=\"margin-right: 0; "
         "margin-left: auto\">"},
        {"<hr style=\"height: 2px; width: 50%; margin-left: auto; margin-right: auto; "
         "background-color: #FF0000; border: none\"|>",
         true,
         "HR",
         {{"TXT_Size", "2"},
          {"TXT_Width", "50%"},
          {"Kontr_noshade", "1"},
          {"TXT_Color", "#FF0000"},
          {"Ausrichtung", "Opt_zentriert"}},
         {},
         {{"TXT_Size", ""}, {"TXT_Width", "300"}},
         "<hr style=\"width: 300px; margin-left: auto; margin-right: auto; "
         "background-color: #FF0000; border: none\">"},
        {"<hr style=\"height: 2px; margin-left: 0; margin-right: auto; background-color: red; "
         "border: none\"|>",
         false,
         "HR",
         {{"Ausrichtung", "Opt_links"}, {"TXT_Color", "red"}},
         {},
         {{"TXT_Color", "navy"}, {"Ausrichtung", "Opt_zentriert"}},
         "<hr style=\"height: 2px; border: none\" color=\"navy\" align=\"center\">"},
        {"<hr style=\"width: 50%\"|>",
         true,
         "HR",
         {{"Kontr_noshade", ""}},
         {},
         {{"Kontr_noshade", "1"}, {"TXT_Color", "teal"}},
         "<hr style=\"width: 50%; border-style: solid; background-color: teal; border-color: "
         "teal\">"},
        {"<hr noshade style=\"height: 4px; background-color: gray; border: none\"|>",
         true,
         "HR",
         {{"Kontr_noshade", "1"}},
         {},
         {{"Kontr_noshade", ""}},
         "<hr style=\"height: 4px; background-color: gray\">"},
        {"<HR Size=3 ALIGN='left' class=x|>",
         false,
         "HR",
         {{"TXT_Size", "3"}, {"Kontr_noshade", ""}, {"Ausrichtung", "Opt_links"}},
         {},
         {{"Kontr_noshade", "1"}, {"Ausrichtung", "Opt_Standard"}},
         "<HR Size=3 class=x noshade>"},
        // Font elements keep their HTML form, styled spans their CSS form.
        {"<font size=\"3\" face=\"Arial, Helvetica\" color=\"red\">Te|xt</font>",
         false,
         "Schrift",
         {{"Kombi_Size", "Schriftgröße 3"},
          {"Kombi_Face", "Arial, Helvetica"},
          {"TXT_Color", "red"},
          {"Kontr_Bold", ""}},
         {"Kontr_Bold", "Kontr_Italic", "Kontr_Underlined"},
         {{"Kombi_Size", "Schriftgröße 5"}},
         "<font size=\"5\" face=\"Arial, Helvetica\" color=\"red\">Text</font>"},
        {"<FONT COLOR=red SIZE=+1>x|</FONT>",
         true,
         "Schrift",
         {{"Kombi_Size", "Standard"}, {"TXT_Color", "red"}},
         {},
         {{"Kombi_Face", "Verdana"}, {"TXT_Color", "blue"}},
         "<FONT COLOR=blue SIZE=+1 face=\"Verdana\">x</FONT>"},
        {"<span style=\"font-size: large; font-family: Arial, Helvetica, sans-serif; "
         "font-weight: bold\">a|b</span>",
         true,
         "Schrift",
         {{"Kombi_Size", "large"},
          {"Kombi_Face", "Arial, Helvetica, sans-serif"},
          {"Kontr_Bold", "1"},
          {"Kontr_Italic", ""}},
         {},
         {{"Kontr_Bold", ""}, {"Kontr_Italic", "1"}},
         "<span style=\"font-size: large; font-family: Arial, Helvetica, sans-serif; "
         "font-style: italic\">ab</span>"},
        {"<span class=x style=\"color:red\">|x</span>",
         false,
         "Schrift",
         {{"TXT_Color", "red"}, {"Kombi_Size", "Standard"}},
         {},
         {{"Kombi_Face", "\"Times New Roman\", serif"}, {"Kombi_Size", "13px"}},
         "<span class=x style=\"color:red; font-size: 13px; font-family: &quot;Times New "
         "Roman&quot;, serif\">x</span>"},
        {"<span style='font-size: 10px; color: red' id=s>|x</span>",
         true,
         "Schrift",
         {{"Kombi_Size", "10px"}},
         {},
         {{"Kombi_Size", "Standard"}},
         "<span style='color: red' id=s>x</span>"},
        // Body
        {"<body bgcolor=\"white\" text=black link=\"#00F\" leftmargin=\"10\">|Inhalt</body>",
         false,
         "Body",
         {{"TXT_BGColor", "white"},
          {"TXT_Text", "black"},
          {"TXT_Link", "#00F"},
          {"TXT_Leftmargin", "10"}},
         {"TXT_rechts", "TXT_unten"},
         {{"TXT_Text", ""}, {"TXT_VLink", "purple"}},
         "<body bgcolor=\"white\" link=\"#00F\" leftmargin=\"10\" vlink=\"purple\">Inhalt</body>"},
        {"<body bgcolor=\"white\" text=black link=\"#00F\" leftmargin=\"10\">|Inhalt</body>",
         true,
         "Body",
         {{"TXT_BGColor", "white"}, {"TXT_Link", "#00F"}},
         {"TXT_Link", "TXT_ALink", "TXT_VLink"},
         {{"TXT_BGColor", "#EEE"}},
         "<body text=black link=\"#00F\" leftmargin=\"10\" style=\"background-color: #EEE\">"
         "Inhalt</body>"},
        {"<body style=\"background-image: url(bg.png); margin-left: 5%; margin-top: 8px\">\r\n"
         "<p>Te|xt</p>\r\n</body>",
         true,
         "Body",
         {{"TXT_Background", "bg.png"}, {"TXT_Leftmargin", "5%"}, {"TXT_Topmargin", "8"}},
         {},
         {{"TXT_Background", "neu.png"}, {"TXT_unten", "4"}},
         "<body style=\"background-image: url(neu.png); margin-left: 5%; margin-top: 8px; "
         "margin-bottom: 4px\">\r\n<p>Text</p>\r\n</body>"},
        {"<body style=\"background-image: url(bg.png); margin-left: 5%; margin-top: 8px\">|"
         "</body>",
         false,
         "Body",
         {{"TXT_Topmargin", "8"}},
         {},
         {{"TXT_Topmargin", "12"}, {"TXT_Background", ""}},
         "<body style=\"margin-left: 5%\" topmargin=\"12\"></body>"},
        {"<BODY STYLE=\"background-image: URL( 'a b.png' )\">|</BODY>",
         true,
         "Body",
         {{"TXT_Background", "a b.png"}},
         {},
         {{"TXT_Text", "navy"}},
         "<BODY STYLE=\"background-image: URL( 'a b.png' ); color: navy\"></BODY>"},
        // Meta: one element, one field
        {"<meta name=\"author\" content=\"Erika\"|>",
         true,
         "Meta1",
         {{"TXT_author", "Erika"}, {"TXT_robots", ""}, {"Kombi_charset", ""}},
         {"TXT_robots", "Kombi_charset", "Kombi_content_type", "TXT_viewport", "TXT_keywords"},
         {{"TXT_author", "Erika \"E.\" M."}},
         "<meta name=\"author\" content=\"Erika &quot;E.&quot; M.\">"},
        {"<META HTTP-EQUIV=\"Content-Type\" CONTENT='text/html; charset=ISO-8859-1'|>",
         false,
         "Meta1",
         {{"Kombi_content_type", "text/html; charset=ISO-8859-1"}, {"TXT_language", ""}},
         {"TXT_language", "Kombi_charset"},
         {{"Kombi_content_type", "text/html; charset=UTF-8"}},
         "<META HTTP-EQUIV=\"Content-Type\" CONTENT='text/html; charset=UTF-8'>"},
        {"<meta charset=utf-8|>",
         false,
         "Meta1",
         {{"Kombi_charset", "utf-8"}},
         {"Kombi_content_type"},
         {{"Kombi_charset", "UTF-8"}},
         "<meta charset=UTF-8>"},
        {"<meta name=keywords\r\n content=\"a, b\"|>",
         false,
         "Meta1",
         {{"TXT_keywords", "a, b"}},
         {},
         {{"TXT_keywords", ""}},
         "<meta name=keywords\r\n content=\"\">"},
        // Stylesheet links and external scripts
        {"<link rel=\"stylesheet\" type=\"text/css\" href=\"a.css\"|>",
         false,
         "Stylesheet1",
         {{"TXT_Datei", "a.css"}},
         {},
         {{"TXT_Datei", "b.css"}},
         "<link rel=\"stylesheet\" type=\"text/css\" href=\"b.css\">"},
        {"<LINK HREF=alt.css REL=\"alternate Stylesheet\"|>",
         true,
         "Stylesheet1",
         {{"TXT_Datei", "alt.css"}},
         {},
         {{"TXT_Datei", "x\".css"}},
         "<LINK HREF=\"x&quot;.css\" REL=\"alternate Stylesheet\">"},
        {"<script src=\"a.js\"|></script>",
         false,
         "Script1",
         {{"TXT_Datei", "a.js"}, {"Kombi_Zeichensatz", ""}},
         {},
         {{"Kombi_Zeichensatz", "UTF-8"}},
         "<script src=\"a.js\" charset=\"UTF-8\"></script>"},
        {"<SCRIPT SRC='b.js' CHARSET=iso-8859-1 defer|></SCRIPT>",
         true,
         "Script1",
         {{"TXT_Datei", "b.js"}, {"Kombi_Zeichensatz", "iso-8859-1"}},
         {},
         {{"Kombi_Zeichensatz", ""}, {"TXT_Datei", ""}},
         "<SCRIPT SRC='' defer></SCRIPT>"},
    };
    // Cases run one after another on the same fixture and window.
    for (const auto& c : cases) {
        // Cleared per case, so the check below sees only the dialogs this case opened.
        host.shownDialogs.clear();
        editAndExpect(
            c.text, c.css,
            [&](QDialog& dialog) {
                // The control name is streamed into each failure, so a mismatch says which control
                // was wrong.
                for (const auto& [name, value] : c.shown)
                    EXPECT_EQ(shownIn(dialog, name), QString::fromUtf8(value)) << name;
                // A disabled-control entry only checks isEnabled. It does not change that control.
                for (const char* name : c.disabled)
                    EXPECT_FALSE(control<QWidget>(dialog, name)->isEnabled()) << name;
                // Runs after all checks, so a change cannot affect what the shown values were
                // compared against.
                for (const auto& [name, value] : c.changes)
                    change(dialog, name, QString::fromUtf8(value));
            },
            c.expected);
        // Exactly one dialog must have been shown, and its name must match. The marked text is
        // streamed so that a failure identifies the case.
        EXPECT_EQ(host.shownDialogs, std::vector<QString>{QLatin1String(c.dialog)}) << c.text;
    }
}

// These elements use uppercase names, single quotes, unquoted values, line breaks inside the tag,
// a closing slash and entities. The expected result of OK without a change is given by the test
// name.
TEST_F(TextPageEditingTest, OkWithoutAChangeLeavesTheTextAsItWas) {
    const struct {
        const char* text; // '|' marks the caret
        // Name of the dialog that okWithoutChange must report for this text.
        const char* dialog;
    } cases[] = {
        {"<H2 ALIGN=Center>Ti|tel</H2>", "Headline"},
        {"<h4\r\n style='text-align:right;color:red'>a <b>|b</b></h4>", "Headline"},
        {"<hr|>", "HR"},
        {"<HR SIZE=2 WIDTH=50% NOSHADE COLOR='#F00' ALIGN=right|>", "HR"},
        {"<hr style=\"height: 4px; width: 80%; margin-right: 0; margin-left: auto; "
         "background-color: gray; border: none\" /|>",
         "HR"},
        {"<hr style=\"margin-left: 10px\" align=left|>", "HR"},
        {"<font size=\"+2\" class=a>x|</font>", "Schrift"},
        {"<FONT FACE='Arial, Helvetica' COLOR=red><b>|x</b></FONT>", "Schrift"},
        {"<span style=\"font-size: 14pt; font-family: 'Times New Roman'; "
         "text-decoration: underline\">|x</span>",
         "Schrift"},
        {"<span style=\"color:#00FF00\">x|</span>", "Schrift"},
        {"<body|>", "Body"},
        {"<BODY BACKGROUND=bg.gif BGCOLOR=\"#FFF\" TEXT=black LINK=blue ALINK=red VLINK=purple "
         "LEFTMARGIN=0 TOPMARGIN=0>|</BODY>",
         "Body"},
        {"<body\r\n style=\"background-image:url(&quot;a.png&quot;);margin:0;margin-left:5%;"
         "margin-bottom:2px;\">|x</body>",
         "Body"},
        {"<meta charset=\"utf-8\"|>", "Meta1"},
        {"<meta http-equiv=content-language content=de|>", "Meta1"},
        {"<meta name=\"viewport\" content=\"width=device-width\" /|>", "Meta1"},
        {"<META NAME='Description' CONTENT='Ein &quot;Test&quot;'|>", "Meta1"},
        {"<link href=\"a.css\" rel=stylesheet media=print|>", "Stylesheet1"},
        {"<script src=\"a.js\" type=\"module\" async|></script>", "Script1"},
    };
    // The switch is set before running the whole list, so every case is tried once in each form.
    for (const bool css : {true, false}) {
        window->setChecked(Switch::Men_CSS, css);
        for (const auto& c : cases)
            EXPECT_EQ(okWithoutChange(QString::fromUtf8(c.text)), QLatin1String(c.dialog))
                << c.text;
    }
}

// Covers spans with only a class or a style these dialogs do not handle, meta and link elements of
// other kinds, a script without src, and a caret inside a script's body.
TEST_F(TextPageEditingTest, ElementsTheseDialogsDoNotWriteOpenNone) {
    const char* texts[] = {
        "<span class=\"a\">t|</span>",
        "<span style=\"display: none\">t|</span>",
        "<meta property=\"og:title\" content=\"x\"|>",
        "<link rel=\"icon\" href=\"a.ico\"|>",
        "<script type=\"module\"|></script>",
        "<script src=\"a.js\">f(|);</script>",
    };
    // noDialog receives the marked text. The list holds no expected dialog names.
    for (const char* marked : texts)
        noDialog(QString::fromUtf8(marked));
}
