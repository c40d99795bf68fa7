/*
 * Tests editing existing form elements in the editor text. Each case puts the caret inside an
 * element and checks that the opened dialog shows the element's values and disables what does not
 * apply. It then applies a change and compares the rewritten text. The expected texts show
 * attribute case, quoting, line breaks and unknown attributes kept, with only the changed
 * controls' attributes touched. A second test presses OK without a change on plain and unusual
 * markup, under both CSS settings, and expects it back unchanged.
 */
#include "dialog_script.h"
#include "dialogs/kit/raw_text.h"
#include "editor/editor_control.h"
#include "element_editing_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <map>

// F2 on the form elements other than input: the form, label, textarea, select,
// option, optgroup and button dialogs open prefilled and write back only what changed.

namespace {

QString u8(const char* text) {
    return QString::fromUtf8(text);
}

// What a control shows: a text, a combo box's text, or "1" for a checked box or button.
QString shown(QDialog& dialog, const char* name) {
    // Types are tried in turn. Any other control yields ?, which no case expects, so it shows up
    // as a failure.
    auto* widget = control<QWidget>(dialog, name);
    if (auto* box = qobject_cast<QLineEdit*>(widget))
        return box->text();
    if (auto* combo = qobject_cast<QComboBox*>(widget))
        return combo->currentText();
    if (auto* box = qobject_cast<QPlainTextEdit*>(widget))
        return rawText(box);
    // An unchecked box or button gives an empty string, which is why the tables expect "" for it.
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        return button->isChecked() ? u8("1") : QString();
    return u8("?");
}

void check(QDialog& dialog, const char* name, bool on = true) {
    // Checking a radio button unchecks the others in its group, since Qt radio buttons are
    // auto-exclusive by default; this is how the cases switch kinds.
    control<QAbstractButton>(dialog, name)->setChecked(on);
}

} // namespace

class FormEditingTest : public ElementEditingFixture {};

TEST_F(FormEditingTest, EachDialogOpensPrefilledAndWritesWhatChanged) {
    const struct {
        const char* text; // '|' marks the caret
        bool css;
        const char* dialog;
        std::map<const char*, const char*> shown; // control: what it shows
        std::vector<const char*> disabled;
        std::function<void(QDialog&)> change;
        const char* expected;
    } cases[] = {
        // The form: receiver, address and subject stand in the action together.
        {"<form action=\"mailto:info@example.org?subject=Hallo\" method=\"post\" "
         "enctype=\"text/plain\">|\r\n<p>x</p>\r\n</form>",
         false,
         "Form1",
         {{"Opt_eMail", "1"},
          {"TXT_eMail", "mailto:info@example.org"},
          {"TXT_Betreff", "Hallo"},
          {"Opt_text_plain", "1"},
          {"Opt_post", "1"},
          {"Kombi_Zeichensatz", ""},
          {"Kombi_Target", ""}},
         {},
         [](QDialog& d) { setText(d, "TXT_Betreff", u8("Frage \"A\"")); },
         "<form action=\"mailto:info@example.org?subject=Frage &quot;A&quot;\" method=\"post\" "
         "enctype=\"text/plain\">\r\n<p>x</p>\r\n</form>"},
        {"<FORM ACTION=/cgi/send.pl METHOD=GET class=x\r\n  TARGET='_blank'>|</FORM>",
         true,
         "Form1",
         {{"Opt_URL", "1"},
          {"TXT_eMail", "/cgi/send.pl"},
          {"TXT_Betreff", ""},
          {"Opt_urlencoded", "1"},
          {"Opt_get", "1"},
          {"Kombi_Target", "_blank"}},
         {"TXT_Betreff"},
         [](QDialog& d) { check(d, "Opt_post"); },
         "<FORM ACTION=/cgi/send.pl METHOD=post class=x\r\n  TARGET='_blank'></FORM>"},
        {"<form action=\"mailto:a@b.de\" method=\"post\" enctype=\"text/plain\" "
         "accept-charset=\"UTF-8\" target=\"_top\">|</form>",
         true,
         "Form1",
         {{"Kombi_Zeichensatz", "UTF-8"}, {"Kombi_Target", "_top"}},
         {},
         [](QDialog& d) {
             // Switching to a URL rewrites the whole action and turns text/plain into
             // multipart/form-data. The emptied target removes its attribute, while accept-charset
             // stays.
             check(d, "Opt_URL");
             setText(d, "TXT_eMail", u8("https://example.org/senden"));
             control<QComboBox>(d, "Kombi_Target")->setEditText(QString());
         },
         "<form action=\"https://example.org/senden\" method=\"post\" "
         "enctype=\"multipart/form-data\" accept-charset=\"UTF-8\"></form>"},
        // The label's text is the selection it wrapped; only its id is a field.
        {"<label for=\"vn\">Vor|name:</label>",
         false,
         "Label01",
         {{"TXT_For", "vn"}},
         {},
         [](QDialog& d) { setText(d, "TXT_For", u8("a\"b")); },
         "<label for=\"a&quot;b\">Vorname:</label>"},
        {"<LABEL FOR=vn\r\n>|x</LABEL>",
         true,
         "Label01",
         {{"TXT_For", "vn"}},
         {},
         [](QDialog& d) { setText(d, "TXT_For", QString()); },
         "<LABEL\r\n>x</LABEL>"},
        // The text area's value stands on lines of its own between the tags.
        {"<textarea name=\"t\" rows=\"3\" wrap=\"hard\">\r\nZeile 1\r\nZei|le 2\r\n</textarea>",
         false,
         "Textarea",
         {{"TXT_Name", "t"},
          {"Kombi_wrap", "Hard"},
          {"TXT_Value", "Zeile 1\r\nZeile 2"},
          {"TXT_Rows", "3"},
          {"TXT_Cols", ""}},
         {},
         [](QDialog& d) {
             // The spaces around the new value are dropped, and its inner \n is written as it is
             // between the \r\n line ends.
             showRawText(control<QPlainTextEdit>(d, "TXT_Value"), u8(" Neu\nText "));
             setText(d, "TXT_Cols", u8("40"));
         },
         "<textarea name=\"t\" rows=\"3\" wrap=\"hard\" cols=\"40\">\r\nNeu\nText\r\n</textarea>"},
        {"<TEXTAREA NAME=t WRAP=soft COLS=40 readonly>|</TEXTAREA>",
         true,
         "Textarea",
         {{"Kombi_wrap", "Soft"}, {"TXT_Cols", "40"}, {"Kontr_readonly", "1"}, {"TXT_Value", ""}},
         {},
         [](QDialog& d) {
             // Index 0 of the wrap list removes WRAP, and unticking readonly removes it too.
             // Required is appended in lower case after the kept upper-case attributes.
             control<QComboBox>(d, "Kombi_wrap")->setCurrentIndex(0);
             check(d, "Kontr_readonly", false);
             check(d, "Kontr_required");
         },
         "<TEXTAREA NAME=t COLS=40 required></TEXTAREA>"},
        {"<textarea name='a'>x|</textarea>",
         false,
         "Textarea",
         {{"TXT_Value", "x"}},
         {},
         [](QDialog& d) { control<QPlainTextEdit>(d, "TXT_Value")->clear(); },
         "<textarea name='a'>\r\n</textarea>"},
        // A select's kind and rows stand in "size".
        {"<select name=\"s\" size=\"1\">|\r\n<option>a</option>\r\n</select>",
         false,
         "Select1",
         {{"Opt_Pull_Down", "1"}, {"TXT_Size", "4"}, {"Kontr_multiple", ""}},
         {"TXT_Size", "Kontr_multiple"},
         [](QDialog& d) {
             // The pull-down opened with size 1 but showed 4 in a disabled size box. Choosing the
             // list kind enables it and writes the typed size and multiple.
             check(d, "Opt_Auswahl");
             setText(d, "TXT_Size", u8("5"));
             check(d, "Kontr_multiple");
         },
         "<select name=\"s\" size=\"5\" multiple>\r\n<option>a</option>\r\n</select>"},
        {"<SELECT NAME=s SIZE=4 MULTIPLE disabled>|</SELECT>",
         true,
         "Select1",
         {{"Opt_Auswahl", "1"},
          {"TXT_Size", "4"},
          {"Kontr_multiple", "1"},
          {"Kontr_disabled", "1"},
          {"Kontr_required", ""}},
         {},
         [](QDialog& d) { check(d, "Opt_Pull_Down"); },
         "<SELECT NAME=s SIZE=1 disabled></SELECT>"},
        {"<select name=\"s\">|</select>",
         false,
         "Select1",
         {{"Opt_Pull_Down", "1"}},
         {},
         [](QDialog& d) { setText(d, "TXT_Name", QString()); },
         "<select name=\"\"></select>"},
        // Option: its text is the content.
        {"<option value=\"de\" selected>Deu|tsch</option>",
         false,
         "Option1",
         {{"TXT_Value", "de"}, {"TXT_Text", "Deutsch"}, {"Kontr_selected", "1"}},
         {},
         [](QDialog& d) {
             // The text box rewrites the element's content, and unticking selected removes the
             // attribute.
             setText(d, "TXT_Text", u8("German"));
             check(d, "Kontr_selected", false);
         },
         "<option value=\"de\">German</option>"},
        {"<OPTION VALUE='x' DISABLED>|a",
         true,
         "Option1",
         {{"TXT_Value", "x"}, {"TXT_Text", ""}, {"Kontr_disabled", "1"}},
         {"TXT_Text"},
         [](QDialog& d) { setText(d, "TXT_Value", QString()); },
         "<OPTION DISABLED>a"},
        {"<optgroup label=\"Europa\">|\r\n<option>de</option>\r\n</optgroup>",
         false,
         "OptGroup1",
         {{"TXT_Label", "Europa"}, {"Kontr_disabled", ""}},
         {},
         [](QDialog& d) {
             // The new label keeps its quotes as entities, and disabled is appended after it.
             setText(d, "TXT_Label", u8("Nord \"EU\""));
             check(d, "Kontr_disabled");
         },
         "<optgroup label=\"Nord &quot;EU&quot;\" disabled>\r\n<option>de</option>\r\n</optgroup>"},
        {"<OPTGROUP LABEL=Europa>|</OPTGROUP>",
         true,
         "OptGroup1",
         {{"TXT_Label", "Europa"}},
         {},
         [](QDialog& d) { setText(d, "TXT_Label", QString()); },
         "<OPTGROUP LABEL=\"\"></OPTGROUP>"},
        // Button: the type by its option buttons, the text as content.
        {"<button type=\"submit\">Wei|ter</button>",
         false,
         "Button2",
         {{"Opt_Submit", "1"}, {"TXT_Text", "Weiter"}, {"TXT_Name", ""}},
         {},
         [](QDialog& d) { check(d, "Opt_Reset"); },
         "<button type=\"reset\">Weiter</button>"},
        {"<BUTTON onclick='go()'\r\n TYPE=BUTTON>x<b>fe|tt</b></BUTTON>",
         true,
         "Button2",
         {{"Opt_Button", "1"}, {"TXT_OnClick", "go()"}, {"TXT_Text", ""}},
         {"TXT_Text"},
         [](QDialog& d) { setText(d, "TXT_Name", u8("b")); },
         "<BUTTON onclick='go()'\r\n TYPE=BUTTON name=\"b\">x<b>fett</b></BUTTON>"},
        {"<button>|x</button>",
         false,
         "Button2",
         {{"Opt_Submit", "1"}},
         {},
         [](QDialog& d) { setText(d, "TXT_Value", u8("v")); },
         "<button value=\"v\">x</button>"},
    };
    for (const auto& c : cases) {
        editAndExpect(
            c.text, c.css,
            [&](QDialog& dialog) {
                // In every case the dialog's object name equals the name of its form class.
                EXPECT_EQ(dialog.objectName(), QString::fromLatin1(c.dialog));
                // Only the listed controls are compared; others may show anything.
                for (const auto& [name, text] : c.shown)
                    EXPECT_EQ(shown(dialog, name), u8(text)) << name;
                for (const char* name : c.disabled)
                    EXPECT_FALSE(control<QWidget>(dialog, name)->isEnabled()) << name;
                // The change runs last, after every check of the opened state, so the checks see
                // the prefilled dialog.
                c.change(dialog);
            },
            c.expected);
    }
}

TEST_F(FormEditingTest, OkWithoutAChangeLeavesTheTextAsItWas) {
    // The texts cover upper and mixed case, single and missing quotes, line breaks inside tags, an
    // entity in a mailto action, unknown enctype, method and type values, five-digit and zero
    // sizes, a missing end tag and markup as content.
    const char* texts[] = {
        "<form action=\"mailto:a@b.de?subject=Hi\" method=\"post\" enctype=\"text/plain\">|</form>",
        "<FORM\r\n ACTION='MAILTO:a@b.de?cc=c@d.de&amp;Subject=x' Method=Post>|</FORM>",
        "<form action=cgi/send.pl accept-charset=\"ISO-8859-1\" target=_self>|</form>",
        "<form>|</form>",
        "<form action=\"x\" enctype=\"fancy\" method=\"put\">|</form>",
        "<label for=a>|Name</label>",
        "<label>x<b>|y</b></label>",
        "<textarea name=\"t\" cols=\"40\" rows=\"4\">\r\nEin  Text \r\n\r\n</textarea|>",
        "<textarea NAME=t WRAP=Hard placeholder='a \"b\"'>  x  |</textarea>",
        "<textarea name=t>\n\n|</textarea>",
        "<select name=\"s\" size=\"1\">|<option>a</select>",
        "<SELECT NAME=s SIZE=12345 MULTIPLE>|</SELECT>",
        "<select size=0 multiple>|</select>",
        "<select>|</select>",
        "<option value=\"\" selected>|Deutsch</option>",
        "<OPTION>|a",
        "<optgroup label='A' disabled>|</optgroup>",
        "<optgroup>|</optgroup>",
        "<button type=\"submit\" name=\"n\" value=\"v\" onclick=\"f()\">|Los</button>",
        "<BUTTON TYPE=Reset>|x</BUTTON>",
        "<button type=\"menu\">|x</button>",
        "<button>|<img src=\"a.png\" alt=\"\"></button>",
    };
    for (const bool css : {true, false}) {
        // Both CSS settings are tried, since several dialogs write differently under the switch,
        // and an unchanged OK must not depend on it.
        window->setChecked(Switch::Men_CSS, css);
        for (const char* marked : texts)
            okWithoutChange(u8(marked));
    }
}
