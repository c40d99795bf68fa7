/*
 * Drives the page dialogs through the main window's menu entries and checks the text they put into
 * the editor. A test queues a script on host.dialogScripts and then triggers the menu entry; the
 * script gets the opened dialog, fills or checks its fields and returns whether the dialog is
 * accepted, usually through pressOk. setText fills a field directly, while typeText is used where
 * the field's input filter must act on what is typed. Some tests build Body or Meta1 directly from
 * an options struct to check which fields are enabled, the filters, the palette callback and
 * selection on focus, without going through the editor.
 */
#include "dialog_script.h"
#include "dialogs/forms/body.h"
#include "dialogs/forms/info.h"
#include "dialogs/forms/meta1.h"
#include "editor/editor_control.h"
#include "editor/global.h"
#include "file_helpers.h"
#include "key_typing.h"
#include "window_fixture.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

// Every test gets a started main window, so window, its editor and host are ready before the test
// body runs.
class PageDialogsTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        startWindow();
    }
    EditorControl& editor() { return window->editor(); }
    // The entry is looked up by the action's object name. A dialog script must be queued before
    // this call, because the dialog opens inside it.
    void run(const char* entry) { window->menuAction(QLatin1String(entry))->trigger(); }
};

// The CSS switch picks between a style attribute and the old HTML attributes. A percent top margin
// is typed only in the CSS case, and the inserted body tags are split by CRLF with the caret left
// after the closing tag.
TEST_F(PageDialogsTest, BodyExampleInBothForms) {
    const struct {
        bool css;
        const char* topMargin;
        const char* text;
    } cases[] = {
        {true, "5%",
         "<body style=\"background-image: url(bg.jpg); background-color: #FFFFFF; "
         "margin-left: 10px; margin-top: 5%\">\r\n</body>"},
        {false, "5",
         "<body background=\"bg.jpg\" bgcolor=\"#FFFFFF\" leftmargin=\"10\" topmargin=\"5\">\r\n"
         "</body>"},
    };
    for (const auto& c : cases) {
        // The same window serves both rounds, so the switch and the editor text are set again at
        // the start of each.
        window->setChecked(Switch::Men_CSS, c.css);
        editor().setWholeText(QString());
        // The lambda captures the loop's row by reference; this holds because run inside the same
        // round is what calls it.
        host.dialogScripts.push_back([&](QDialog& dialog) {
            setText(dialog, "TXT_Background", QStringLiteral("bg.jpg"));
            setText(dialog, "TXT_BGColor", QStringLiteral("#FFFFFF"));
            dialog.show();
            // The margins are typed rather than set, so each margin field's filter acts on the
            // text as it would for a user.
            typeText(control<QLineEdit>(dialog, "TXT_Leftmargin"), QStringLiteral("10"));
            typeText(control<QLineEdit>(dialog, "TXT_Topmargin"), QLatin1String(c.topMargin));
            return pressOk(dialog);
        });
        run("Men_BODY");
        EXPECT_EQ(editor().wholeText(), QLatin1String(c.text));
        // selStart equal to the text's length means the caret ends right after the inserted tags.
        EXPECT_EQ(editor().selStart(), int(strlen(c.text)));
    }
}

TEST_F(PageDialogsTest, BodyAroundTheSelection) {
    window->setChecked(Switch::Men_CSS, false);
    // With all six characters of Inhalt selected, the body tags go around the selection instead of
    // replacing it.
    editor().setWholeText(QStringLiteral("Inhalt"));
    editor().setSelLength(6);
    host.dialogScripts.push_back(pressOk);
    run("Men_BODY");
    EXPECT_EQ(editor().wholeText(), QStringLiteral("<body>\r\nInhalt\r\n</body>"));
}

TEST_F(PageDialogsTest, BodyFieldsFollowTheForm) {
    for (const bool css : {true, false}) {
        // The first option member is the CSS switch; the palette callback and third member are
        // left empty, as this test only checks enablement and filtering.
        Body dialog({css, {}, {}});
        // The three link colour fields and their buttons may be used only in HTML form, while the
        // right and bottom margins may be used only in CSS form.
        for (QWidget* htmlOnly : std::initializer_list<QWidget*>{
                 control<QLineEdit>(dialog, "TXT_Link"), control<QLineEdit>(dialog, "TXT_ALink"),
                 control<QLineEdit>(dialog, "TXT_VLink"),
                 control<QToolButton>(dialog, "Bef_waehlen_Link"),
                 control<QToolButton>(dialog, "Bef_waehlen_ALink"),
                 control<QToolButton>(dialog, "Bef_waehlen_VLink")})
            EXPECT_EQ(htmlOnly->isEnabled(), !css) << htmlOnly->objectName().toStdString();
        EXPECT_EQ(control<QLineEdit>(dialog, "TXT_rechts")->isEnabled(), css);
        EXPECT_EQ(control<QLineEdit>(dialog, "TXT_unten")->isEnabled(), css);
        dialog.show();
        // Typing 1%x 23% shows the two filters: in CSS form the letter, the space and the second
        // percent sign are dropped, giving 1%23; in HTML form only digits remain, giving 123.
        typeText(control<QLineEdit>(dialog, "TXT_Leftmargin"), QStringLiteral("1%x 23%"));
        EXPECT_EQ(control<QLineEdit>(dialog, "TXT_Leftmargin")->text(),
                  css ? QStringLiteral("1%23") : QStringLiteral("123"));
    }
}

TEST_F(PageDialogsTest, BodyColourButtonsFillTheirOwnFields) {
    QString lastField;
    // The palette callback checks that the request carries the position 2600 and 450 in twips, and
    // answers olive for any button.
    Body dialog({false,
                 [&](const PaletteRequest& request) -> std::optional<QString> {
                     EXPECT_EQ(request.leftTwips, 2600);
                     EXPECT_EQ(request.topTwips, 450);
                     return QStringLiteral("olive");
                 },
                 {}});
    const struct {
        QToolButton* button;
        QLineEdit* field;
    } pairs[] = {
        {control<QToolButton>(dialog, "Bef_waehlen_BGColor"),
         control<QLineEdit>(dialog, "TXT_BGColor")},
        {control<QToolButton>(dialog, "Bef_waehlen_Text"), control<QLineEdit>(dialog, "TXT_Text")},
        {control<QToolButton>(dialog, "Bef_waehlen_Link"), control<QLineEdit>(dialog, "TXT_Link")},
        {control<QToolButton>(dialog, "Bef_waehlen_ALink"),
         control<QLineEdit>(dialog, "TXT_ALink")},
        {control<QToolButton>(dialog, "Bef_waehlen_VLink"),
         control<QLineEdit>(dialog, "TXT_VLink")}};
    // All fields are cleared before each click, so the check sees that exactly the clicked
    // button's own field got the colour and no other field changed.
    for (const auto& pair : pairs) {
        for (const auto& other : pairs)
            other.field->clear();
        pair.button->click();
        for (const auto& other : pairs)
            EXPECT_EQ(other.field->text(), &other == &pair ? QStringLiteral("olive") : QString());
    }
}

// The UTF-8 switch picks the charset written into two lines. The author comes from Anwendername,
// and an empty name falls back to a fixed default name. The generator field is checked for its
// prefilled version text.
TEST_F(PageDialogsTest, MetaDefaultsInsertTheirLines) {
    const struct {
        bool utf8;
        const char* user;
        const char* charset;
        const char* author;
    } cases[] = {
        {false, "Erika", "Windows-1252", "Erika"},
        {true, "", "UTF-8", "Tessilor-Anwender"},
    };
    for (const auto& c : cases) {
        window->setChecked(Switch::Men_UTF8, c.utf8);
        window->global().Anwendername = QLatin1String(c.user);
        // The selected three characters are replaced by the meta lines, not wrapped, so nothing of
        // them is left in the expected text.
        editor().setWholeText(QStringLiteral("weg"));
        editor().setSelLength(3);
        host.dialogScripts.push_back([](QDialog& dialog) {
            EXPECT_EQ(control<QLineEdit>(dialog, "TXT_generator")->text(),
                      QStringLiteral("Tessilor 3.33"));
            return pressOk(dialog);
        });
        run("Men_META");
        const QString charset = QLatin1String(c.charset);
        // Every line starts with one space and ends with CRLF; %1 fills both charset lines.
        const QString expected =
            QStringLiteral(" <meta charset=\"%1\">\r\n"
                           " <meta http-equiv=\"content-type\" content=\"text/html; "
                           "charset=%1\">\r\n"
                           " <meta http-equiv=\"content-language\" content=\"de\">\r\n"
                           " <meta name=\"viewport\" content=\"width=device-width, "
                           "initial-scale=1.0\">\r\n"
                           " <meta name=\"generator\" content=\"Tessilor 3.33\">\r\n"
                           " <meta name=\"robots\" content=\"index, follow\">\r\n"
                           " <meta name=\"author\" content=\"%2\">\r\n")
                .arg(charset, QLatin1String(c.author));
        EXPECT_EQ(editor().wholeText(), expected);
        EXPECT_EQ(editor().selStart(), expected.size());
    }
}

TEST_F(PageDialogsTest, AQuoteInAMetaValueIsWrittenAsAnEntity) {
    editor().setWholeText(QString());
    // Everything but the description is emptied so that only its line is written; the comboboxes
    // are emptied through setEditText.
    host.dialogScripts.push_back([](QDialog& dialog) {
        for (const char* box : {"Kombi_charset", "Kombi_content_type"})
            control<QComboBox>(dialog, box)->setEditText(QString());
        for (const char* field : {"TXT_viewport", "TXT_language", "TXT_generator", "TXT_robots",
                                  "TXT_author", "TXT_keywords"})
            setText(dialog, field, QString());
        // Each double quote in a value must come out as &quot;, since a bare quote would end the
        // content attribute early.
        setText(dialog, "TXT_description", QStringLiteral("Der \"beste\" Laden"));
        return pressOk(dialog);
    });
    run("Men_META");
    EXPECT_EQ(editor().wholeText(),
              QStringLiteral(" <meta name=\"description\" content=\"Der &quot;beste&quot; "
                             "Laden\">\r\n"));
}

// Each emptied field must drop its line entirely; the language field keeps its default, and
// keywords gets a line only because it is filled here.
TEST_F(PageDialogsTest, MetaEmptiedFieldsDropTheirLines) {
    window->setChecked(Switch::Men_UTF8, false);
    editor().setWholeText(QString());
    host.dialogScripts.push_back([](QDialog& dialog) {
        control<QComboBox>(dialog, "Kombi_charset")->setCurrentText(QString());
        control<QComboBox>(dialog, "Kombi_content_type")->setCurrentText(QString());
        for (const char* name : {"TXT_viewport", "TXT_generator", "TXT_robots", "TXT_author"})
            setText(dialog, name, QString());
        setText(dialog, "TXT_keywords", QStringLiteral("html"));
        return pressOk(dialog);
    });
    run("Men_META");
    EXPECT_EQ(editor().wholeText(),
              QStringLiteral(" <meta http-equiv=\"content-language\" content=\"de\">\r\n"
                             " <meta name=\"keywords\" content=\"html\">\r\n"));
}

TEST_F(PageDialogsTest, MetaFieldsSelectTheirTextOnFocus) {
    // The options are the UTF-8 switch, the generator text and the author.
    Meta1 dialog({false, QStringLiteral("Tessilor 3.33"), QStringLiteral("Erika")});
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    control<QLineEdit>(dialog, "TXT_robots")->setFocus(Qt::MouseFocusReason);
    // The text is deselected right after focus and the test then waits 20 ms, so it passes only if
    // the field selects its text after the focus event has been handled.
    control<QLineEdit>(dialog, "TXT_robots")->deselect();
    QTest::qWait(20);
    EXPECT_EQ(control<QLineEdit>(dialog, "TXT_robots")->selectedText(),
              QStringLiteral("index, follow"));
}

// A null charset marks the stylesheet dialog, which has no charset box. The script dialog's box
// starts empty and holds four entries; an empty charset writes no charset attribute, spaces around
// the file name are dropped, and a quote in the name becomes &quot;.
TEST_F(PageDialogsTest, StylesheetAndScriptLinks) {
    const struct {
        const char* entry;
        const char* file;
        const char* charset; // nullptr: the dialog has none
        const char* text;
    } cases[] = {
        {"M_Externes_Stylesheet", "css/stil.css", nullptr,
         "<link rel=\"stylesheet\" type=\"text/css\" href=\"css/stil.css\">"},
        {"M_Externes_Script", "app.js", "", "<script src=\"app.js\"></script>"},
        {"M_Externes_Script", " app.js ", "UTF-8",
         "<script src=\"app.js\" charset=\"UTF-8\"></script>"},
        {"M_Externes_Stylesheet", "a\"b.css", nullptr,
         "<link rel=\"stylesheet\" type=\"text/css\" href=\"a&quot;b.css\">"},
        {"M_Externes_Script", "a\"b.js", "", "<script src=\"a&quot;b.js\"></script>"},
    };
    for (const auto& c : cases) {
        editor().setWholeText(QString());
        host.dialogScripts.push_back([&](QDialog& dialog) {
            setText(dialog, "TXT_Datei", QLatin1String(c.file));
            if (c.charset) {
                auto* charset = control<QComboBox>(dialog, "Kombi_Zeichensatz");
                EXPECT_TRUE(charset->currentText().isEmpty());
                EXPECT_EQ(charset->count(), 4);
                charset->setCurrentText(QLatin1String(c.charset));
            }
            return pressOk(dialog);
        });
        run(c.entry);
        EXPECT_EQ(editor().wholeText(), QLatin1String(c.text)) << c.entry;
    }
}

TEST_F(PageDialogsTest, InfoShowsTheVersionAndClosesWithEnterAndEscape) {
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        bool closed = false;
        // The script's return value reports whether Return or Escape left the dialog accepted;
        // closed records that the key alone hid it.
        host.dialogScripts.push_back([&](QDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Info"));
            EXPECT_EQ(control<QLabel>(dialog, "Bez_Version")->text(),
                      QStringLiteral("Tessilor 3.33"));
            EXPECT_FALSE(control<QLabel>(dialog, "Image1")->pixmap().isNull());
            EXPECT_TRUE(control<QPushButton>(dialog, "Bef_OK")->isDefault());
            dialog.show();
            QTest::keyClick(&dialog, key);
            closed = !dialog.isVisible();
            return dialog.result() == QDialog::Accepted;
        });
        run("Men_Info");
        EXPECT_TRUE(closed) << key;
    }
    // Both runs must have shown the dialog, each recorded by its title.
    EXPECT_EQ(host.shownDialogs, (std::vector<QString>{"Info", "Info"}));
}

// A browse button must ask the host for a file with the title Datei suchen and the right default
// extension. It must put the answer into its field and leave focus there, and the inserted text
// then holds the bare file name.
TEST_F(PageDialogsTest, BrowseButtonsFillTheFileFields) {
    const struct {
        const char* entry;
        const char* button;
        const char* field;
        const char* file;
        const char* extension;
        const char* text;
    } cases[] = {
        {"Men_BODY", "Bef_waehlen_Background", "TXT_Background", "bg.jpg", "jpg",
         "<body style=\"background-image: url(bg.jpg)\">\r\n</body>"},
        {"M_Externes_Stylesheet", "Bef_Suchen", "TXT_Datei", "stil.css", "css",
         "<link rel=\"stylesheet\" type=\"text/css\" href=\"stil.css\">"},
        {"M_Externes_Script", "Bef_Suchen", "TXT_Datei", "app.js", "js",
         "<script src=\"app.js\"></script>"},
    };
    // CSS form is on, so the body case writes a background-image style.
    window->setChecked(Switch::Men_CSS, true);
    for (const auto& c : cases) {
        editor().setWholeText(QString());
        const QString file = QLatin1String(c.file);
        // The file is written first so the queued answer names a file that exists in the work
        // folder.
        writeBytes(workPath(file), "x");
        host.fileAnswers.push_back(FileDialogResult{workPath(file), file, 1});
        QWidget* focused = nullptr;
        host.dialogScripts.push_back([&](QDialog& dialog) {
            control<QAbstractButton>(dialog, c.button)->click();
            focused = dialog.focusWidget();
            EXPECT_EQ(focused, control<QLineEdit>(dialog, c.field)) << c.entry;
            return pressOk(dialog);
        });
        run(c.entry);
        // ASSERT stops the round here, as back() on an empty request list must not be reached.
        ASSERT_FALSE(host.fileRequests.empty());
        EXPECT_EQ(host.fileRequests.back().title, QStringLiteral("Datei suchen"));
        EXPECT_EQ(host.fileRequests.back().defaultExtension, QLatin1String(c.extension));
        EXPECT_EQ(editor().wholeText(), QLatin1String(c.text));
    }
}
