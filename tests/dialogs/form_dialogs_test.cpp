/*
 * Tests the dialogs behind the form-element menu entries that write new HTML into the editor. Each
 * run places a selection between angle brackets and queues a script that fills the dialog and
 * presses OK. It then triggers the entry and expects the built text in place of the selection,
 * with the brackets kept and the caret after it. Further tests cover entities for quotes and
 * special letters, cancelling, the colour field's use of the palette, and the image button
 * measuring a picture chosen through queued file-dialog answers.
 */
#include "dialog_script.h"
#include "dialogs/forms/auswahlfelder.h"
#include "dialogs/forms/button1.h"
#include "dialogs/forms/button2.h"
#include "dialogs/forms/color01.h"
#include "dialogs/forms/datetime01.h"
#include "dialogs/forms/file1.h"
#include "dialogs/forms/form1.h"
#include "dialogs/forms/hidden1.h"
#include "dialogs/forms/kontrollfelder.h"
#include "dialogs/forms/label01.h"
#include "dialogs/forms/number1.h"
#include "dialogs/forms/optgroup1.h"
#include "dialogs/forms/option1.h"
#include "dialogs/forms/select1.h"
#include "dialogs/forms/submit1.h"
#include "dialogs/forms/submit_reset.h"
#include "dialogs/forms/textarea.h"
#include "dialogs/forms/textfeld.h"
#include "editor/editor_control.h"
#include "file_helpers.h"
#include "key_typing.h"
#include "window_fixture.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

namespace {

// A dialog script: fills the form of its type, then OK is pressed.
template <typename Dialog> std::function<void(QDialog&)> fill(std::function<void(Dialog&)> f) {
    // dynamic_cast on a reference throws std::bad_cast when the open dialog is of another type. An
    // entry that opens the wrong dialog therefore fails the test instead of being filled as if it
    // were right.
    return [f](QDialog& dialog) { f(dynamic_cast<Dialog&>(dialog)); };
}

QString u8(const char* text) {
    return QString::fromUtf8(text);
}

} // namespace

class FormDialogsTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        // Every test here needs an open main window, so one is started before each test.
        startWindow();
    }
    EditorControl& editor() { return window->editor(); }

    // Puts "<" selection ">" into the editor with the selection selected, runs the
    // entry with a script that fills the dialog and presses OK; what the dialog showed
    // is left to the script to check.
    void runWithSelection(const char* entry, const QString& selection,
                          const std::function<void(QDialog&)>& fillIn) {
        // The brackets around the selection let expectInserted notice any text written outside it.
        // For example, selection Max gives "<Max>" with start 1 and length 3.
        editor().setWholeText(QStringLiteral("<") + selection + QStringLiteral(">"));
        editor().setSelStart(1);
        editor().setSelLength(int(selection.size()));
        host.dialogScripts.push_back([fillIn](QDialog& dialog) {
            fillIn(dialog);
            // Whatever the fill script did, the dialog is finished by pressing OK, and pressOk's
            // result is what the script reports.
            return pressOk(dialog);
        });
        window->menuAction(QLatin1String(entry))->trigger();
    }

    void expectInserted(const QString& text) {
        EXPECT_EQ(editor().wholeText(), QStringLiteral("<") + text + QStringLiteral(">"))
            << qPrintable(editor().wholeText());
        // The caret must sit right after the inserted text; the 1 is the leading bracket.
        EXPECT_EQ(editor().selStart(), 1 + text.size());
    }
};

TEST_F(FormDialogsTest, EachEntryInsertsWhatItsDialogBuilds) {
    // CSS is off for the whole table, so the image entry writes border="0" as an attribute instead
    // of a style.
    window->setChecked(Switch::Men_CSS, false);
    const struct {
        const char* entry;
        const char* selection;
        std::function<void(QDialog&)> fillIn;
        const char* text;
    } cases[] = {
        {"Men_Text", "Max", fill<Textfeld>([](Textfeld& d) {
             // The selected text arrives as the value. Ticking Kombi adds the list attribute and a
             // datalist, named by TXT_List, of three empty options.
             EXPECT_EQ(control<QLineEdit>(d, "TXT_Value")->text(), u8("Max"));
             setText(d, "TXT_Name", u8("vorname"));
             setText(d, "TXT_Size", u8("20"));
             setText(d, "TXT_Maxlength", u8("30"));
             control<QCheckBox>(d, "Kontr_required")->setChecked(true);
             control<QCheckBox>(d, "Kontr_Kombi")->setChecked(true);
             setText(d, "TXT_List", u8("namen"));
         }),
         "<input type=\"text\" name=\"vorname\" value=\"Max\" size=\"20\" maxlength=\"30\" "
         "list=\"namen\" required>\r\n<datalist id=\"namen\">\r\n <option value=\"\">\r\n"
         " <option value=\"\">\r\n <option value=\"\">\r\n</datalist>"},
        {"Men_Form", "<p>x</p>", fill<Form1>([](Form1&) {}),
         "<form action=\"mailto:\" method=\"post\" enctype=\"text/plain\" "
         "accept-charset=\"Windows-1252\">\r\n<p>x</p>\r\n</form>"},
        {"Men_Textarea", "Zeile 1\r\nZeile 2", fill<Textarea>([](Textarea& d) {
             setText(d, "TXT_Name", u8("t"));
             // Wrap index 2 writes wrap="hard", and the two-line selection is put on lines of its
             // own between the tags.
             control<QComboBox>(d, "Kombi_wrap")->setCurrentIndex(2);
         }),
         "<textarea name=\"t\" wrap=\"hard\">\r\nZeile 1\r\nZeile 2\r\n</textarea>"},
        {"Men_Number", "", fill<Number1>([](Number1& d) {
             // Choosing the range kind writes type="range" with min and max; the empty fields add
             // no attributes.
             control<QRadioButton>(d, "Opt_Range")->setChecked(true);
             setText(d, "TXT_Name", u8("r"));
             setText(d, "TXT_Min", u8("0"));
             setText(d, "TXT_Max", u8("10"));
         }),
         "<input type=\"range\" name=\"r\" min=\"0\" max=\"10\">"},
        {"MEN_DateTime", "", fill<DateTime01>([](DateTime01& d) {
             // Index 3 of the type list is week. The value is typed key by key so the field's
             // keystroke handling runs: the lower-case w comes out upper-case and the trailing x
             // does not get in.
             control<QComboBox>(d, "Kombi_Type")->setCurrentIndex(3);
             d.show();
             typeText(control<QLineEdit>(d, "TXT_Value"), u8("2024w05x"));
             control<QCheckBox>(d, "Kontr_readonly")->setChecked(true);
         }),
         "<input type=\"week\" name=\"\" value=\"2024W05\" readonly>"},
        {"Men_File", "", fill<File1>([](File1& d) {
             setText(d, "TXT_Name", u8("datei"));
             control<QCheckBox>(d, "Kontr_disabled")->setChecked(true);
             control<QCheckBox>(d, "Kontr_required")->setChecked(true);
         }),
         "<input type=\"file\" name=\"datei\" disabled required>"},
        {"Men_Hidden", "", fill<Hidden1>([](Hidden1& d) { setText(d, "TXT_Name", u8("id")); }),
         "<input type=\"hidden\" name=\"id\" value=\"\">"},
        {"Men_Hidden", "42", fill<Hidden1>([](Hidden1& d) {
             EXPECT_EQ(control<QLineEdit>(d, "TXT_Value")->text(), u8("42"));
         }),
         "<input type=\"hidden\" name=\"\" value=\"42\">"},
        {"Men_Radio", "Barzahlung", fill<Auswahlfelder>([](Auswahlfelder& d) {
             // Radio and checkbox each open with their own title, and the selection is written
             // after the tag as its text.
             EXPECT_EQ(d.windowTitle(), u8("RADIO"));
             setText(d, "TXT_Name", u8("zahlung"));
             setText(d, "TXT_Value", u8("bar"));
             control<QCheckBox>(d, "Kontr_checked")->setChecked(true);
         }),
         "<input type=\"radio\" name=\"zahlung\" value=\"bar\" checked> Barzahlung"},
        {"Men_Checkbox", "Newsletter", fill<Kontrollfelder>([](Kontrollfelder& d) {
             EXPECT_EQ(d.windowTitle(), u8("CHECKBOX"));
             EXPECT_EQ(control<QLineEdit>(d, "TXT_Text")->text(), u8("Newsletter"));
         }),
         "<input type=\"checkbox\" name=\"\" value=\"\"> Newsletter"},
        {"Men_Select", "<option>a</option>", fill<Select1>([](Select1& d) {
             // Choosing the list kind with the size box cleared still writes size="2".
             control<QRadioButton>(d, "Opt_Auswahl")->setChecked(true);
             control<QLineEdit>(d, "TXT_Size")->clear();
         }),
         "<select name=\"\" size=\"2\">\r\n<option>a</option>\r\n</select>"},
        {"Men_Option", "Deutsch", fill<Option1>([](Option1& d) {
             setText(d, "TXT_Value", u8("de"));
             control<QCheckBox>(d, "Kontr_selected")->setChecked(true);
         }),
         "<option value=\"de\" selected>Deutsch</option>"},
        {"Men_OptGroup", "<option>de</option>", fill<OptGroup1>([](OptGroup1&) {}),
         "<optgroup label=\"\">\r\n<option>de</option>\r\n</optgroup>"},
        {"Men_Label",
         "Vorname:", fill<Label01>([](Label01& d) { setText(d, "TXT_For", u8("vn")); }),
         "<label for=\"vn\">Vorname:</label>"},
        {"Men_Label", "", fill<Label01>([](Label01&) {}), "<label></label>"},
        {"Men_Submit_Reset", "weg", fill<Submit_Reset>([](Submit_Reset& d) {
             // The reset kind writes a bare input, and the selected text weg is dropped rather
             // than kept.
             control<QRadioButton>(d, "Opt_Reset")->setChecked(true);
         }),
         "<input type=\"reset\">"},
        {"Men_Image", "", fill<Submit1>([](Submit1&) {}),
         "<input type=\"image\" src=\"\" alt=\"\" border=\"0\">"},
        {"Men_Button", "", fill<Button1>([](Button1&) {}),
         "<input type=\"button\" name=\"\" value=\"\" onclick=\"\">"},
        {"Men_Button_neu", "Weiter", fill<Button2>([](Button2& d) {
             EXPECT_EQ(control<QLineEdit>(d, "TXT_Text")->text(), u8("Weiter"));
         }),
         "<button type=\"submit\">Weiter</button>"},
    };
    // Several cases share an entry, such as Men_Hidden and Men_Label, so SCOPED_TRACE names the
    // entry in any failure inside the loop.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        runWithSelection(c.entry, u8(c.selection), c.fillIn);
        expectInserted(u8(c.text));
    }
}

TEST_F(FormDialogsTest, AQuoteInAValueIsWrittenAsAnEntity) {
    // Every value written inside double quotes gets its quotes as &quot;. This includes the mail
    // subject placed inside the form's action and text set in an editable combo box.
    const struct {
        const char* entry;
        const char* selection;
        std::function<void(QDialog&)> fillIn;
        const char* text;
    } cases[] = {
        {"Men_Form", "",
         [](QDialog& d) {
             setText(d, "TXT_Betreff", u8("\"Hallo\""));
             control<QComboBox>(d, "Kombi_Target")->setEditText(u8("a\"b"));
         },
         "<form action=\"mailto:?subject=&quot;Hallo&quot;\" method=\"post\" "
         "enctype=\"text/plain\" accept-charset=\"Windows-1252\" target=\"a&quot;b\">\r\n</form>"},
        {"Men_Label", "x", [](QDialog& d) { setText(d, "TXT_For", u8("a\"b")); },
         "<label for=\"a&quot;b\">x</label>"},
        {"Men_Textarea", "",
         [](QDialog& d) {
             setText(d, "TXT_Name", u8("t\"1"));
             setText(d, "TXT_Placeholder", u8("\"P\""));
         },
         "<textarea name=\"t&quot;1\" placeholder=\"&quot;P&quot;\">\r\n</textarea>"},
        {"Men_Select", "", [](QDialog& d) { setText(d, "TXT_Name", u8("s\"")); },
         "<select name=\"s&quot;\" size=\"1\">\r\n</select>"},
        {"Men_Option", "a", [](QDialog& d) { setText(d, "TXT_Value", u8("\"v\"")); },
         "<option value=\"&quot;v&quot;\">a</option>"},
        {"Men_OptGroup", "", [](QDialog& d) { setText(d, "TXT_Label", u8("\"G\"")); },
         "<optgroup label=\"&quot;G&quot;\">\r\n</optgroup>"},
        {"Men_Button_neu", "Los",
         [](QDialog& d) {
             setText(d, "TXT_Name", u8("n\""));
             setText(d, "TXT_Value", u8("\"v\""));
             setText(d, "TXT_OnClick", u8("alert(\"x\")"));
         },
         "<button type=\"submit\" name=\"n&quot;\" value=\"&quot;v&quot;\" "
         "onclick=\"alert(&quot;x&quot;)\">Los</button>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        runWithSelection(c.entry, u8(c.selection), c.fillIn);
        expectInserted(u8(c.text));
    }
}

TEST_F(FormDialogsTest, CancelInsertsNothing) {
    editor().setWholeText(u8("abc"));
    editor().setSelLength(3);
    host.dialogScripts.push_back([](QDialog& dialog) {
        // Abbrechen must leave the selected text as it was, with nothing inserted.
        dialog.findChild<QPushButton*>(QStringLiteral("Bef_Abbrechen"))->click();
        return dialog.result() == QDialog::Accepted;
    });
    window->menuAction(QStringLiteral("Men_Form"))->trigger();
    EXPECT_EQ(editor().wholeText(), u8("abc"));
}

TEST_F(FormDialogsTest, SpecialLettersBecomeEntitiesWhileTheSwitchIsOn) {
    // The same typed text is written twice. With the Umlaute switch on, ü and ß become &uuml; and
    // &szlig;; with it off they stay as typed.
    for (const bool umlaute : {true, false}) {
        window->setChecked(Switch::Men_Umlaute, umlaute);
        runWithSelection("Men_Button_neu", QString(), fill<Button2>([](Button2& d) {
                             d.show();
                             typeText(control<QLineEdit>(d, "TXT_Text"), u8("Grüße"));
                         }));
        expectInserted(umlaute ? u8("<button type=\"submit\">Gr&uuml;&szlig;e</button>")
                               : u8("<button type=\"submit\">Grüße</button>"));
    }
}

TEST_F(FormDialogsTest, ColourComesFromThePaletteAsAHexValue) {
    bool namesBoxEnabled = true;
    runWithSelection("Men_Color", QString(), fill<Color01>([&](Color01& d) {
                         // The palette's script is queued from inside the Color01 script, so it is
                         // next in line when the choose button opens the palette over the form
                         // dialog.
                         host.dialogScripts.push_back([&](QDialog& palette) {
                             auto* names =
                                 palette.findChild<QCheckBox*>(QStringLiteral("Kontr_Farbnamen"));
                             // The flag stays true if the box is enabled or checked. The check
                             // below therefore demands a box that is both disabled and unchecked,
                             // so the colour field can only get a hex value.
                             namesBoxEnabled = names->isEnabled() || names->isChecked();
                             palette.findChild<QPushButton*>(QStringLiteral("Bef_red"))->click();
                             return palette.result() == QDialog::Accepted;
                         });
                         setText(d, "TXT_Name", u8("farbe"));
                         control<QToolButton>(d, "Bef_waehlen_Color")->click();
                     }));
    EXPECT_FALSE(namesBoxEnabled);
    expectInserted(u8("<input type=\"color\" name=\"farbe\" value=\"#FF0000\">"));
}

TEST_F(FormDialogsTest, ImageButtonMeasuresTheChosenPicture) {
    // Three pictures: an 80 by 20 image, a 12345 by 2 image whose width has five digits, and a
    // .png file of text bytes that cannot be read as an image.
    QImage picture(80, 20, QImage::Format_RGB32);
    picture.fill(Qt::white);
    ASSERT_TRUE(picture.save(workPath(u8("senden.png"))));
    ASSERT_TRUE(QImage(12345, 2, QImage::Format_Mono).save(workPath(u8("breit.png"))));
    writeBytes(workPath(u8("kaputt.png")), "kein Bild");
    const struct {
        const char* file;
        bool css;
        const char* text;
    } cases[] = {
        {"senden.png", true,
         "<input type=\"image\" src=\"senden.png\" alt=\"\" width=\"80\" height=\"20\" "
         "style=\"border: none; vertical-align: middle\">"},
        {"senden.png", false,
         "<input type=\"image\" src=\"senden.png\" alt=\"\" width=\"80\" height=\"20\" "
         "border=\"0\" align=\"middle\">"},
        {"kaputt.png", false,
         "<input type=\"image\" src=\"kaputt.png\" alt=\"\" border=\"0\" align=\"middle\">"},
        // A size of five digits is kept whole.
        {"breit.png", false,
         "<input type=\"image\" src=\"breit.png\" alt=\"\" width=\"12345\" height=\"2\" "
         "border=\"0\" align=\"middle\">"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        window->setChecked(Switch::Men_CSS, c.css);
        // Each run answers the file dialog with the file's full path and bare name; the src
        // written is the bare name.
        host.fileAnswers.push_back(FileDialogResult{workPath(u8(c.file)), u8(c.file), 1});
        runWithSelection("Men_Image", QString(), fill<Submit1>([](Submit1& d) {
                             // Width and height start at 1, so the checks show them replaced by
                             // the measured size, or dropped when the file is no picture.
                             setText(d, "TXT_WIDTH", u8("1"));
                             setText(d, "TXT_HEIGHT", u8("1"));
                             // Middle alignment appears as align="middle" without CSS, and as
                             // vertical-align inside the style with it.
                             d.findChild<QRadioButton*>(u8("Opt_middle"))->setChecked(true);
                             control<QToolButton>(d, "Bef_Suchen")->click();
                         }));
        expectInserted(u8(c.text));
    }
    // The busy state must be left as often as it was entered, and it must have been used at least
    // twice over the four searches.
    EXPECT_EQ(host.busyDepth, 0);
    EXPECT_GE(host.busyCalls, 2);
}
