/*
 * Tests the standard page inserted by Men_Standardseite and edited in the Autor dialog opened by
 * Men_Standardseite1. defaultPageSkeleton builds the built-in page from an optional date, a
 * locale, the UTF-8 flag and an author, and standardFileText turns the dialog's line breaks into
 * CRLF. Inserting uses Standard.htm in the home folder when it exists and the built-in text
 * otherwise, replacing the selection. Dialog tests queue a script in host.dialogScripts that
 * drives the Autor dialog and reports whether it was accepted. Saving, resetting and encoding are
 * checked against the file's bytes.
 */
#include "dialogs/dialog_script.h"
#include "dialogs/forms/autor.h"
#include "editor/editor_control.h"
#include "file_helpers.h"
#include "insert/default_page.h"
#include "key_typing.h"
#include "window_fixture.h"

#include <QAction>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

TEST(DefaultPage, TheSkeletonWithDateAndCharset) {
    const QString page =
        defaultPageSkeleton(QDate(2024, 3, 5), QLocale(QLocale::German), true, QString());
    // The page is split on CRLF, and no bare LF may appear in it.
    const QStringList lines = page.split(QStringLiteral("\r\n"));
    // 21 lines with a date line.
    ASSERT_EQ(lines.size(), 21);
    EXPECT_EQ(lines[0], QStringLiteral("<!DOCTYPE html>"));
    // The comment block starts on the fifth line, with the date and author lines inside it.
    EXPECT_EQ(lines[4], QStringLiteral(" <!-- "));
    EXPECT_EQ(lines[5], QStringLiteral(" Erstellt mit Tessilor von Orvell Software"));
    EXPECT_EQ(lines[6], QStringLiteral(" Datum: 5. März 2024"));
    EXPECT_EQ(lines[7], QStringLiteral(" Autor: Tessilor-Anwender"));
    EXPECT_EQ(lines[11], QStringLiteral(" <meta charset=\"UTF-8\">"));
    EXPECT_EQ(lines[20], QStringLiteral("</html>"));
    // The last line has no line break after it.
    EXPECT_FALSE(page.endsWith(QStringLiteral("\n")));
    // Without a date the Datum line is left out, so the author moves up to index 6 and the page
    // has 20 lines. The flag false gives the single-byte charset.
    const QStringList dialogLines = defaultPageSkeleton(std::nullopt, QLocale(QLocale::German),
                                                        false, QStringLiteral("Anna Beispiel"))
                                        .split(QStringLiteral("\r\n"));
    ASSERT_EQ(dialogLines.size(), 20);
    EXPECT_EQ(dialogLines[6], QStringLiteral(" Autor: Anna Beispiel"));
    EXPECT_EQ(dialogLines[10], QStringLiteral(" <meta charset=\"Windows-1252\">"));
}

// Each case maps text box content to file content.
TEST(DefaultPage, EveryLineBreakOfTheTextBoxBecomesCrLf) {
    const struct {
        QString box;
        QString file;
    } cases[] = {
        {QStringLiteral("a\nb"), QStringLiteral("a\r\nb")},
        {QStringLiteral("a") + QChar::LineSeparator + QStringLiteral("b"),
         QStringLiteral("a\r\nb")},
        {QStringLiteral("a") + QChar::ParagraphSeparator + QStringLiteral("b"),
         QStringLiteral("a\r\nb")},
        {QStringLiteral("a\r\nb\rc"), QStringLiteral("a\r\nb\r\nc")},
        {QStringLiteral("\n\n"), QStringLiteral("\r\n\r\n")},
        {QStringLiteral("a\u00A0b"), QStringLiteral("a\u00A0b")},
    };
    // LF, the Unicode line and paragraph separators and a lone CR all become CRLF, an existing
    // CRLF is kept, and a no-break space is left alone.
    for (const auto& c : cases)
        EXPECT_EQ(standardFileText(c.box), c.file) << c.box.toStdString();
}

class DefaultPageTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        startWindow();
        // With an empty application user name, the built-in page writes the default author text
        // seen below.
        window->global().Anwendername.clear();
    }

    EditorControl& editor() { return window->editor(); }
    void insertPage() { window->runCommand(QStringLiteral("Men_Standardseite")); }
    // The script runs when the dialog opens, and its return value tells whether the dialog ended
    // accepted.
    void openDialog(std::function<void(Autor&)> script) {
        host.dialogScripts.push_back([script](QDialog& dialog) {
            script(static_cast<Autor&>(dialog));
            return dialog.result() == QDialog::Accepted;
        });
        window->runCommand(QStringLiteral("Men_Standardseite1"));
    }
};

// With UTF-8 on, the inserted skeleton carries the UTF-8 charset.
TEST_F(DefaultPageTest, TheBuiltInSkeletonReplacesTheSelection) {
    window->setChecked(Switch::Men_UTF8, true);
    editor().setWholeText(QStringLiteral("[alt]"));
    // Selects "alt" inside the brackets, so the page replaces only that part.
    editor().setSelStart(1);
    editor().setSelLength(3);
    insertPage();
    const QString text = editor().wholeText();
    EXPECT_TRUE(text.startsWith(QStringLiteral("[<!DOCTYPE html>\r\n")));
    EXPECT_TRUE(
        text.contains(QStringLiteral(" Datum: 5. März 2024\r\n Autor: Tessilor-Anwender\r\n")));
    EXPECT_TRUE(text.contains(QStringLiteral(" <meta charset=\"UTF-8\">")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("</html>]")));
    // The caret ends after the inserted page, just before the closing bracket.
    EXPECT_EQ(editor().selStart(), text.size() - 1);
}

// Saving the dialog unchanged stores the built-in page without date.
TEST_F(DefaultPageTest, SavingTheDialogAtOnceGivesTwentyLinesWithoutDate) {
    openDialog([](Autor& dialog) { control<QPushButton>(dialog, "Bef_Speichern")->click(); });
    const QByteArray saved = readBytes(homePath("Standard.htm"));
    // The 19 breaks of the skeleton plus a final CRLF added on saving give 20.
    EXPECT_EQ(saved.count("\r\n"), 20);
    EXPECT_TRUE(saved.endsWith("</html>\r\n"));
    EXPECT_FALSE(saved.contains("Datum"));
    editor().setWholeText(QString());
    insertPage();
    // Insert takes the saved file as it is, with the final break and without a date.
    EXPECT_EQ(editor().wholeText().toLatin1(), saved);
}

TEST_F(DefaultPageTest, TheDialogShowsTheFileLessOneLineBreak) {
    writeBytes(homePath("Standard.htm"), "eigen \xE4\r\n\r\n\r\n");
    QString shown;
    openDialog([&](Autor& dialog) {
        shown = control<QPlainTextEdit>(dialog, "Text1")->toPlainText();
        control<QPushButton>(dialog, "Bef_Abbrechen")->click();
    });
    // The text box shows LF breaks and one trailing break less: three CRLF become two LF.
    EXPECT_EQ(shown, QStringLiteral("eigen ä\n\n"));
    insertPage();
    // Cancel leaves the file alone, and inserting it keeps every CRLF and decodes the single-byte
    // ä.
    EXPECT_EQ(editor().wholeText(), QStringLiteral("eigen ä\r\n\r\n\r\n"));
}

TEST_F(DefaultPageTest, AFileOverTheLimitGivesTheMessageAndTheBuiltInText) {
    // One byte over the limit the dialog accepts.
    QByteArray big(60001, 'x');
    writeBytes(homePath("Standard.htm"), big);
    openDialog([](Autor& dialog) {
        EXPECT_TRUE(control<QPlainTextEdit>(dialog, "Text1")
                        ->toPlainText()
                        .startsWith(QStringLiteral("<!DOCTYPE html>")));
        control<QPushButton>(dialog, "Bef_Speichern")->click();
    });
    // The dialog reports the size once as an error and shows the built-in page instead.
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, QStringLiteral("Datei zu groß für den Editor."));
    EXPECT_EQ(host.messages[0].title, QStringLiteral("Fehler"));
    // Saving then overwrites the big file with the built-in page.
    EXPECT_TRUE(readBytes(homePath("Standard.htm")).startsWith("<!DOCTYPE html>"));
    writeBytes(homePath("Standard.htm"), big);
    insertPage();
    // The limit applies only to the dialog; inserting still takes all 60001 characters.
    EXPECT_EQ(editor().wholeText().size(), 60001);
}

TEST_F(DefaultPageTest, ResetAsksAndDeletes) {
    writeBytes(homePath("Standard.htm"), "eigen\r\n");
    // The confirmation is answered with Cancel.
    host.answers = {MessageAnswer::Cancel};
    openDialog([](Autor& dialog) {
        control<QPushButton>(dialog, "Bef_zuruecksetzen")->click();
        // After the cancelled reset the dialog is not accepted and the file stays.
        EXPECT_NE(dialog.QDialog::result(), QDialog::Accepted);
    });
    EXPECT_TRUE(QFileInfo::exists(homePath("Standard.htm")));
    // The reset asks with OK and Cancel before it deletes.
    EXPECT_EQ(host.messages[0].text, QStringLiteral("Die Datei Standard.htm wird gelöscht."));
    EXPECT_EQ(host.messages[0].buttons, MessageButtons::OkCancel);
    host.answers = {MessageAnswer::Ok};
    openDialog([](Autor& dialog) { control<QPushButton>(dialog, "Bef_zuruecksetzen")->click(); });
    EXPECT_FALSE(QFileInfo::exists(homePath("Standard.htm")));
    // With no file left, the reset still asks and is answered OK.
    host.answers = {MessageAnswer::Ok};
    openDialog([](Autor& dialog) {
        control<QPushButton>(dialog, "Bef_zuruecksetzen")->click();
        // The dialog ends accepted, but with save false, so nothing is written back.
        EXPECT_EQ(dialog.QDialog::result(), QDialog::Accepted);
        EXPECT_FALSE(dialog.result().save);
    });
}

// With the Umlaute switch on, typed umlauts become entities in this text box too.
TEST_F(DefaultPageTest, TheTextBoxKeysAndEscape) {
    window->setChecked(Switch::Men_Umlaute, true);
    openDialog([](Autor& dialog) {
        dialog.show();
        control<QPlainTextEdit>(dialog, "Text1")->setFocus();
        // Ctrl+A selects the whole text, so the typed word replaces it.
        QTest::keyClick(control<QPlainTextEdit>(dialog, "Text1"), Qt::Key_A, Qt::ControlModifier);
        typeText(control<QPlainTextEdit>(dialog, "Text1"), QStringLiteral("Grüße"));
        EXPECT_EQ(control<QPlainTextEdit>(dialog, "Text1")->toPlainText(),
                  QStringLiteral("Gr&uuml;&szlig;e"));
        // Escape does not close the dialog; only the cancel button does.
        QTest::keyClick(&dialog, Qt::Key_Escape);
        EXPECT_TRUE(dialog.isVisible());
        control<QPushButton>(dialog, "Bef_Abbrechen")->click();
    });
}

// The file holds a lone CR between the first two lines.
TEST_F(DefaultPageTest, ShiftEnterAndLoneCrAreSavedAsLineBreaks) {
    writeBytes(homePath("Standard.htm"), "eins\rzwei\r\n");
    openDialog([](Autor& dialog) {
        dialog.show();
        control<QPlainTextEdit>(dialog, "Text1")->setFocus();
        control<QPlainTextEdit>(dialog, "Text1")->moveCursor(QTextCursor::End);
        // Shift+Enter inserts a line break just as Enter does.
        QTest::keyClick(control<QPlainTextEdit>(dialog, "Text1"), Qt::Key_Return,
                        Qt::ShiftModifier);
        QTest::keyClicks(control<QPlainTextEdit>(dialog, "Text1"), QStringLiteral("drei"));
        QTest::keyClick(control<QPlainTextEdit>(dialog, "Text1"), Qt::Key_Return);
        QTest::keyClicks(control<QPlainTextEdit>(dialog, "Text1"), QStringLiteral("vier"));
        control<QPushButton>(dialog, "Bef_Speichern")->click();
    });
    // The lone CR, Shift+Enter and Enter are all saved as CRLF, with a final CRLF added.
    EXPECT_EQ(readBytes(homePath("Standard.htm")), QByteArray("eins\r\nzwei\r\ndrei\r\nvier\r\n"));
    editor().setWholeText(QString());
    insertPage();
    // Four lines plus the empty line after the final CRLF make five.
    EXPECT_EQ(editor().lines(), 5);
}

// The file holds a no-break space as a single byte between a and b.
TEST_F(DefaultPageTest, NoBreakSpacesSurviveTheDialog) {
    writeBytes(homePath("Standard.htm"), "a\xA0"
                                         "b\r\n");
    openDialog([](Autor& dialog) { control<QPushButton>(dialog, "Bef_Speichern")->click(); });
    // The space passes through the dialog unchanged and is not turned into an ordinary space.
    EXPECT_EQ(readBytes(homePath("Standard.htm")), QByteArray("a\xA0"
                                                              "b\r\n"));
}

// Standard.htm uses the single-byte code page when every character fits and UTF-8 otherwise.
TEST_F(DefaultPageTest, CharactersOutsideTheCodePageSurviveStandardHtm) {
    const struct {
        QString text;
        QByteArray bytes;
    } cases[] = {
        {QStringLiteral("Grüße"), QByteArray("Gr\xFC\xDF"
                                             "e\r\n")},
        {QStringLiteral("Test → neu"), QByteArray("Test \xE2\x86\x92 neu\r\n")},
    };
    for (const auto& c : cases) {
        openDialog([&c](Autor& dialog) {
            control<QPlainTextEdit>(dialog, "Text1")->setPlainText(c.text);
            control<QPushButton>(dialog, "Bef_Speichern")->click();
        });
        // Saving appends CRLF after the text, in whichever encoding was chosen.
        EXPECT_EQ(readBytes(homePath("Standard.htm")), c.bytes);
        editor().setWholeText(QString());
        insertPage();
        // Inserting decodes either form back to the same text.
        EXPECT_EQ(editor().wholeText(), c.text + QStringLiteral("\r\n"));
        QString shown;
        openDialog([&shown](Autor& dialog) {
            shown = control<QPlainTextEdit>(dialog, "Text1")->toPlainText();
            control<QPushButton>(dialog, "Bef_Abbrechen")->click();
        });
        // The dialog shows the text again with the final break removed.
        EXPECT_EQ(shown, c.text);
    }
}
