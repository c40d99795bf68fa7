/*
 * Tests pressing F2 inside an input tag. The caret position is marked by '|' in each text. The
 * test checks that the dialog matching the tag's type opens, prefilled from the tag's attributes.
 * After the control changes, only the changed attributes are rewritten, while the rest keep their
 * case, quoting, line breaks and the text after the tag. The main table checks each type's dialog
 * by object name, reads its controls through `shownIn`, applies a change and compares the editor
 * text. Further tests press OK with no change in both CSS and HTML mode, and press F2 on types
 * that have no dialog.
 */
#include "app/status_panels.h"
#include "dialog_script.h"
#include "editor/editor_control.h"
#include "element_editing_fixture.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <map>

// F2 on an input element: the dialog of its type, prefilled, writing what changed.

namespace {

// Turns a UTF-8 literal into a QString for comparing with widget and editor text.
QString u8(const char* text) {
    return QString::fromUtf8(text);
}

// What a control shows: a text box its text, a list its entry, a button "1" when
// checked; "!" before it when the control is disabled.
QString shownIn(QDialog& dialog, const char* name) {
    // Returns an empty string when no control has this name.
    auto* widget = control<QWidget>(dialog, name);
    if (!widget)
        return {};
    QString shown;
    if (const auto* box = qobject_cast<QLineEdit*>(widget))
        shown = box->text();
    else if (const auto* list = qobject_cast<QComboBox*>(widget))
        shown = list->currentText();
    else if (const auto* button = qobject_cast<QAbstractButton*>(widget))
        shown = button->isChecked() ? QStringLiteral("1") : QString();
    // A disabled control is prefixed with "!". So "!p" means a disabled field still showing "p",
    // and "!" alone means disabled and empty or unchecked.
    return widget->isEnabled() ? shown : QLatin1Char('!') + shown;
}

void setChecked(QDialog& dialog, const char* name, bool on) {
    // Goes through QAbstractButton, so it works for check boxes and radio buttons alike.
    control<QAbstractButton>(dialog, name)->setChecked(on);
}

} // namespace

class InputEditingTest : public ElementEditingFixture {};

TEST_F(InputEditingTest, EachInputTypeOpensItsDialogPrefilledAndWritesOnlyWhatChanged) {
    const struct {
        const char* text; // '|' marks the caret
        bool css;
        const char* dialog;
        // Each entry is checked on its own, so the order of the map does not matter.
        std::map<const char*, const char*> shown; // control: shownIn
        std::function<void(QDialog&)> change;
        const char* expected;
    } cases[] = {
        {"<p><INPUT Type=TEXT name='vorname'\r\n  value=\"Max\" SIZE=20 class=x|></p>",
         false,
         "Textfeld",
         {{"Kombi_Type", "Text"},
          {"TXT_Name", "vorname"},
          {"TXT_Value", "Max"},
          {"TXT_Size", "20"},
          {"TXT_Placeholder", ""},
          {"Kontr_Kombi", ""},
          {"TXT_List", "!"}},
         [](QDialog& d) { setText(d, "TXT_Value", u8("Sag \"Hallo\"")); },
         "<p><INPUT Type=TEXT name='vorname'\r\n  value=\"Sag &quot;Hallo&quot;\" SIZE=20 "
         "class=x></p>"},
        {"<input type=\"text\" name=\"a\" /|>",
         false,
         "Textfeld",
         {{"TXT_Name", "a"}, {"TXT_Value", ""}},
         [](QDialog& d) { setText(d, "TXT_Value", u8("  x ")); },
         "<input type=\"text\" name=\"a\" value=\"x\" />"},
        // No type is a text field; a value is added behind the last attribute.
        {"<input name=q|>",
         true,
         "Textfeld",
         {{"Kombi_Type", "Text"}, {"TXT_Name", "q"}},
         [](QDialog& d) { setText(d, "TXT_Maxlength", u8("8")); },
         "<input name=q maxlength=\"8\">"},
        // A password has no datalist: the list attribute goes with the change.
        {"<input type=\"email\" name=\"m\" list=\"l\" required|>",
         false,
         "Textfeld",
         {{"Kombi_Type", "Email"},
          {"Kontr_Kombi", "1"},
          {"TXT_List", "l"},
          {"Kontr_required", "1"},
          {"Kontr_readonly", ""}},
         [](QDialog& d) {
             // The list name comes from the attribute, so focus must not jump to it as it does
             // when the box is checked by hand.
             EXPECT_NE(d.focusWidget(), control<QWidget>(d, "TXT_List")) << "filled, not typed";
             // Switching to Password drops the list attribute; `required` is kept in place.
             control<QComboBox>(d, "Kombi_Type")->setCurrentText(u8("Password"));
         },
         "<input type=\"password\" name=\"m\" required>"},
        // The name is always written: emptied, it stays empty; the placeholder goes.
        {"<input type=\"search\" name=\"s\" placeholder=\"Suche\"|>",
         false,
         "Textfeld",
         {{"Kombi_Type", "Search"}, {"TXT_Placeholder", "Suche"}},
         [](QDialog& d) {
             // The emptied name is written as name=""; the emptied placeholder is removed.
             setText(d, "TXT_Name", QString());
             setText(d, "TXT_Placeholder", QString());
         },
         "<input type=\"search\" name=\"\">"},
        // Checking the datalist box writes the list attribute with the name typed.
        {"<input type=\"tel\" name=\"t\"|>",
         false,
         "Textfeld",
         {{"Kontr_Kombi", ""}},
         [](QDialog& d) {
             // The box is checked before the name is typed, so the list field is enabled to take
             // it.
             setChecked(d, "Kontr_Kombi", true);
             setText(d, "TXT_List", u8("nummern"));
         },
         "<input type=\"tel\" name=\"t\" list=\"nummern\">"},
        {"<input type=\"url\" name=\"u\" list=\"a\"|>",
         false,
         "Textfeld",
         {{"Kontr_Kombi", "1"}, {"TXT_List", "a"}},
         [](QDialog& d) { setChecked(d, "Kontr_Kombi", false); },
         "<input type=\"url\" name=\"u\">"},
        {"<input type=\"range\" name=\"r\" min=0 max=10 placeholder=p|>",
         false,
         "Number1",
         {{"Opt_Range", "1"},
          {"Opt_Number", ""},
          {"TXT_Min", "0"},
          {"TXT_Max", "10"},
          {"TXT_Placeholder", "!p"},
          {"Kontr_readonly", "!"}},
         [](QDialog& d) { setChecked(d, "Opt_Number", true); },
         "<input type=\"number\" name=\"r\" min=0 max=10 placeholder=p>"},
        // A slider has no placeholder, read-only or required.
        {"<input type=number name=n placeholder=\"Zahl\" readonly required step=2|>",
         true,
         "Number1",
         {{"Opt_Number", "1"}, {"TXT_Placeholder", "Zahl"}, {"TXT_Step", "2"}},
         [](QDialog& d) { setChecked(d, "Opt_Range", true); },
         "<input type=range name=n step=2>"},
        {"<input type=\"week\" name=\"w\" value=\"2024-W05\"|>",
         false,
         "DateTime01",
         {{"Kombi_Type", "Week"}, {"TXT_Value", "2024-W05"}},
         [](QDialog& d) {
             // The format label shows the week example before the type changes; index 4 switches
             // the type while the value stays as it was.
             EXPECT_EQ(control<QLabel>(d, "Bezeichnung_Format")->text(), u8("2024-W05"));
             control<QComboBox>(d, "Kombi_Type")->setCurrentIndex(4);
         },
         "<input type=\"month\" name=\"w\" value=\"2024-W05\">"},
        {"<input type='Datetime-Local' name=d max=\"2030-01-01T00:00\"|>",
         false,
         "DateTime01",
         {{"Kombi_Type", "Datetime-local"}, {"TXT_Max", "2030-01-01T00:00"}},
         [](QDialog& d) { setText(d, "TXT_Max", QString()); },
         "<input type='Datetime-Local' name=d>"},
        {"<input type=\"color\" name=\"farbe\" value=\"#FF0000\" disabled|>",
         true,
         "Color01",
         {{"TXT_Name", "farbe"}, {"TXT_Value", "#FF0000"}, {"Kontr_disabled", "1"}},
         [](QDialog& d) { setChecked(d, "Kontr_disabled", false); },
         "<input type=\"color\" name=\"farbe\" value=\"#FF0000\">"},
        {"<input type=\"file\" name=\"datei\"|>",
         false,
         "File1",
         {{"TXT_Name", "datei"}, {"Kontr_required", ""}},
         [](QDialog& d) { setChecked(d, "Kontr_required", true); },
         "<input type=\"file\" name=\"datei\" required>"},
        // A hidden field's value is always written.
        {"<input type=\"hidden\" name=\"id\" value=\"42\"|>",
         false,
         "Hidden1",
         {{"TXT_Name", "id"}, {"TXT_Value", "42"}},
         [](QDialog& d) { setText(d, "TXT_Value", QString()); },
         "<input type=\"hidden\" name=\"id\" value=\"\">"},
        // The visible text behind the box is no part of the element.
        {"<input type=\"radio\" name=\"z\" value=\"bar\" che|cked> Barzahlung",
         false,
         "Auswahlfelder",
         {{"TXT_Name", "z"}, {"TXT_Value", "bar"}, {"TXT_Text", "!"}, {"Kontr_checked", "1"}},
         [](QDialog& d) { setChecked(d, "Kontr_checked", false); },
         "<input type=\"radio\" name=\"z\" value=\"bar\"> Barzahlung"},
        {"<INPUT TYPE=CHECKBOX NAME=news|> Newsletter",
         false,
         "Kontrollfelder",
         {{"TXT_Name", "news"}, {"TXT_Value", ""}, {"TXT_Text", "!"}},
         [](QDialog& d) { setChecked(d, "Kontr_required", true); },
         "<INPUT TYPE=CHECKBOX NAME=news required> Newsletter"},
        {"<input type=\"submit\" value=\"Senden\"|>",
         false,
         "Submit_Reset",
         {{"Opt_Submit", "1"}, {"Opt_Reset", ""}, {"TXT_Value", "Senden"}},
         [](QDialog& d) { setChecked(d, "Opt_Reset", true); },
         "<input type=\"reset\" value=\"Senden\">"},
        {"<input type=\"reset\"|>",
         false,
         "Submit_Reset",
         {{"Opt_Reset", "1"}},
         [](QDialog& d) { setText(d, "TXT_Value", u8("Leeren")); },
         "<input type=\"reset\" value=\"Leeren\">"},
        {"<input type=\"image\" src=\"s.png\" alt=\"\" style=\"border: none; vertical-align: "
         "text-top\"|>",
         true,
         "Submit1",
         {{"TXT_Dateiname", "s.png"}, {"TXT_ALT", ""}, {"TXT_Rahmen", "0"}, {"Opt_top", "1"}},
         [](QDialog& d) { setChecked(d, "Opt_bottom", true); },
         "<input type=\"image\" src=\"s.png\" alt=\"\" style=\"border: none; vertical-align: "
         "text-bottom\">"},
        {"<input type=\"image\" src=\"s.png\" alt=\"\" border=\"0\" align=\"middle\"|>",
         false,
         "Submit1",
         {{"TXT_Rahmen", "0"}, {"Opt_middle", "1"}, {"TXT_HSpace", ""}},
         [](QDialog& d) {
             // The new hspace is added behind the last attribute, and the quotes in the alt text
             // are written as `&quot;`.
             setText(d, "TXT_HSpace", u8("4"));
             setText(d, "TXT_ALT", u8("\"Los\""));
         },
         "<input type=\"image\" src=\"s.png\" alt=\"&quot;Los&quot;\" border=\"0\" "
         "align=\"middle\" hspace=\"4\">"},
        // The form switched: the HTML spelling read, the CSS one written.
        {"<input type=\"image\" src=\"s.png\" alt=\"\" border=\"2\" align=left|>",
         true,
         "Submit1",
         {{"TXT_Rahmen", "2"}, {"Opt_left", "1"}},
         [](QDialog& d) {
             // In CSS mode the border and align attributes read from HTML are replaced by one
             // style attribute holding the new border and float.
             setChecked(d, "Opt_right", true);
             setText(d, "TXT_Rahmen", u8("3"));
         },
         "<input type=\"image\" src=\"s.png\" alt=\"\" style=\"border: 3px solid black; float: "
         "right\">"},
        {"<input type=\"button\" name=\"b\" value=\"Los\" onclick=\"go()\"|>",
         false,
         "Button1",
         {{"TXT_Name", "b"}, {"TXT_Value", "Los"}, {"TXT_OnClick", "go()"}},
         [](QDialog& d) { setText(d, "TXT_OnClick", QString()); },
         "<input type=\"button\" name=\"b\" value=\"Los\" onclick=\"\">"},
    };
    for (const auto& c : cases) {
        // Places the marked text and presses F2. The script runs on the dialog that opens and
        // confirms it, and then the editor text is compared with `expected`.
        editAndExpect(
            c.text, c.css,
            [&](QDialog& dialog) {
                // Each dialog is identified by its object name.
                EXPECT_EQ(dialog.objectName(), u8(c.dialog));
                for (const auto& [name, shown] : c.shown)
                    EXPECT_EQ(shownIn(dialog, name), u8(shown)) << name;
                // The change comes after the checks, so the prefilled state is checked before any
                // edit.
                c.change(dialog);
            },
            c.expected);
    }
}

TEST_F(InputEditingTest, OkWithoutAChangeLeavesTheTextAsItWas) {
    // Each text mixes spellings the dialogs must keep when nothing changes: upper case, unquoted
    // and single-quoted values, CR LF inside the tag, and empty values.
    const char* texts[] = {
        "<INPUT TYPE=Password NAME=pw\r\n  maxlength=12 readonly|>",
        "<input type=\"number\" name=\"n\" value=\"1.5\" list=\"\" min=0|>",
        "<input type=\"date\" name=\"d\" value=\"2024-01-15\" step=\"7\"|>",
        "<input type=\"color\" name=\"c\" value=\"#ff0000\" list=\"farben\"|>",
        "<input type='file' name='f' disabled|>",
        "<input type=hidden name=id value=''|>",
        "<input type=\"radio\" name=\"z\" value=\"bar\" checked|> Bar",
        "<input type=\"checkbox\"\r\n name=\"n\" value=\"1\" required|> Ja",
        "<input type=\"submit\" value=\"Senden\" class=\"b\"|>",
        "<input type=\"image\" src=\"s.png\" alt=\"\" style=\"border: none; margin-left: 2px; "
        "margin-right: 2px; float: left\"|>",
        "<input type=\"image\" src=\"s.png\" alt=\"\" border=\"1\" hspace=\"2\" vspace=3 "
        "align=\"bottom\"|>",
        "<input type=button name=b value=\"\" onclick='f(\"x\")'|>",
    };
    // Every text is checked in both modes, so a CSS image style read in HTML mode, and the
    // reverse, must also survive OK unchanged.
    for (const bool css : {true, false}) {
        window->setChecked(Switch::Men_CSS, css);
        for (const char* marked : texts)
            okWithoutChange(u8(marked));
    }
}

TEST_F(InputEditingTest, AnInputOfATypeWithoutDialogHasNone) {
    // "foo" and "datetime" have no dialog; "datetime-local" does, as the table above shows.
    for (const char* marked : {"<input type=\"foo\"|>", "<input type=\"datetime\" name=x|>"}) {
        SCOPED_TRACE(marked);
        place(u8(marked));
        // The list is emptied after placing the text, so only dialogs opened by F2 are counted.
        host.shownDialogs.clear();
        pressF2();
        EXPECT_TRUE(host.shownDialogs.empty());
        // Instead of a dialog, the "Hinweis" status panel shows this notice.
        EXPECT_EQ(window->statusPanels().text(QStringLiteral("Hinweis")),
                  QStringLiteral("Kein Element mit Dialog an der Schreibmarke."));
    }
}
