/*
 * Checks find, find-next and replace in the editor through the Suchen dialog and the search
 * document: case folding beyond ASCII, wrapping past the end, the messages shown, the question
 * loop of replacing, replacing without questions, a single undo step and the dialog's own checks.
 * Tests queue a dialog script on host.dialogScripts and then run the menu command. host.answers
 * supplies the replies to the replace questions in order, and host.messages collects every message
 * shown. The global Suchtext holds the last search text in lower case, and F3 searches for it
 * again.
 */
#include "dialogs/dialog_script.h"
#include "dialogs/forms/suchen.h"
#include "editor/editor_control.h"
#include "tools/editor_search_document.h"
#include "tools/search_engine.h"
#include "window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

class SearchTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        startWindow();
    }

    EditorControl& editor() { return window->editor(); }

    // Sets the whole text, then the caret and the selection length, so a test starts from a known
    // selection.
    void setText(const QString& text, qsizetype caret, qsizetype length = 0) {
        editor().setWholeText(text);
        editor().setSelStart(caret);
        editor().setSelLength(length);
    }

    // Opens `Suchen`, fills it and presses OK; the script sees the dialog first.
    void search(const QString& what, const QString& replacement = QString(), bool all = false,
                std::function<void(QDialog&)> inspect = {}) {
        // inspect runs before the fields are filled, so it sees the dialog as it was prefilled.
        host.dialogScripts.push_back([=](QDialog& dialog) {
            if (inspect)
                inspect(dialog);
            dialog.findChild<QLineEdit*>(QStringLiteral("TXT_Suchen"))->setText(what);
            dialog.findChild<QLineEdit*>(QStringLiteral("TXT_Ersetzen"))->setText(replacement);
            dialog.findChild<QCheckBox*>(QStringLiteral("Kontr_Alles_ersetzen"))->setChecked(all);
            dialog.findChild<QPushButton*>(QStringLiteral("Bef_OK"))->click();
            // Reports whether OK accepted the dialog.
            return dialog.result() == QDialog::Accepted;
        });
        window->runCommand(QStringLiteral("Men_Suchen"));
    }

    // Only the texts of the shown messages, for comparison with whole lists.
    QStringList messageTexts() const {
        QStringList texts;
        for (const auto& m : host.messages)
            texts << m.text;
        return texts;
    }
};

TEST_F(SearchTest, UpperCaseFindsLowerCaseAndIsRememberedInLowerCase) {
    setText(QStringLiteral("<p><div>x</div>"), 0);
    search(QStringLiteral("DIV"));
    EXPECT_EQ(editor().selStart(), 4);
    EXPECT_EQ(editor().selLength(), 3);
    // The search text typed in upper case is stored in lower case.
    EXPECT_EQ(window->global().Suchtext, QStringLiteral("div"));
    QString shown;
    // Clearing the selection makes the reopened dialog prefill from Suchtext, since a selection
    // would take precedence.
    editor().setSelLength(0);
    host.dialogScripts.push_back([&](QDialog& dialog) {
        shown = dialog.findChild<QLineEdit*>(QStringLiteral("TXT_Suchen"))->text();
        return false;
    });
    window->runCommand(QStringLiteral("Men_Suchen"));
    EXPECT_EQ(shown, QStringLiteral("div"));
}

TEST_F(SearchTest, UmlautsAndOtherLettersFoldTheirCase) {
    setText(QStringLiteral("Der ÄRGER über ΣΟΦΊΑ"), 0);
    search(QStringLiteral("ärger"));
    EXPECT_EQ(editor().selectedText(), QStringLiteral("ÄRGER"));
    // Greek capitals with an accent fold as well: "σοφία" finds "ΣΟΦΊΑ".
    search(QStringLiteral("σοφία"));
    EXPECT_EQ(editor().selectedText(), QStringLiteral("ΣΟΦΊΑ"));
}

TEST_F(SearchTest, NothingFoundFromTheVeryStartIsReportedWithoutSecondPass) {
    setText(QStringLiteral("abc"), 0);
    // From offset 0 the whole text is searched in one pass, so exactly one "not found" information
    // message appears.
    search(QStringLiteral("x"));
    EXPECT_EQ(messageTexts(), QStringList{QStringLiteral("Suchtext nicht gefunden.")});
    EXPECT_EQ(host.messages[0].title, QStringLiteral("Tessilor"));
    EXPECT_EQ(host.messages[0].icon, MessageIcon::Information);
}

TEST_F(SearchTest, SearchAndF3WrapToAnEarlierOccurrence) {
    // Caret 9 stands after the only "ziel". The search wraps to offset 0 without showing a
    // message.
    setText(QStringLiteral("ziel und mehr Text"), 9);
    search(QStringLiteral("Ziel"));
    EXPECT_EQ(editor().selStart(), 0);
    EXPECT_TRUE(host.messages.empty());
    editor().setSelStart(9);
    // Lets pending events run before F3, so the caret change is seen by the shortcut.
    QApplication::processEvents();
    QTest::keyClick(&editor(), Qt::Key_F3);
    EXPECT_EQ(editor().selStart(), 0);
    EXPECT_EQ(editor().selLength(), 4);
}

TEST_F(SearchTest, F3SelectsTheOnlyOccurrenceAgain) {
    // "Wort" is already selected, and F3 selects the same single occurrence again instead of
    // reporting it missing.
    setText(QStringLiteral("a Wort b"), 2, 4);
    window->global().Suchtext = QStringLiteral("wort");
    window->runCommand(QStringLiteral("Men_Weitersuchen"));
    EXPECT_EQ(editor().selStart(), 2);
    EXPECT_EQ(editor().selLength(), 4);
    EXPECT_TRUE(host.messages.empty());
    window->global().Suchtext = QStringLiteral("fehlt");
    window->runCommand(QStringLiteral("Men_Weitersuchen"));
    EXPECT_EQ(messageTexts(), QStringList{QStringLiteral("Suchtext nicht gefunden.")});
}

TEST_F(SearchTest, TheSelectionPrefillsTheDialogAndAnEmptyFieldOnlyTakesTheFocus) {
    window->global().Suchtext = QStringLiteral("alt");
    // The selection "zwei" overrides the remembered "alt" as the prefilled text.
    setText(QStringLiteral("eins zwei"), 5, 4);
    host.dialogScripts.push_back([](QDialog& dialog) {
        auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("TXT_Suchen"));
        EXPECT_EQ(field->text(), QStringLiteral("zwei"));
        field->clear();
        dialog.findChild<QPushButton*>(QStringLiteral("Bef_OK"))->click();
        // OK with an empty field must not accept the dialog. Suchtext stays "alt" and no message
        // appears.
        EXPECT_TRUE(dialog.isVisible() || dialog.result() != QDialog::Accepted);
        return false;
    });
    window->runCommand(QStringLiteral("Men_Suchen"));
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(window->global().Suchtext, QStringLiteral("alt"));
}

TEST_F(SearchTest, TheCheckBoxFollowsTheReplacementField) {
    setText(QStringLiteral("x"), 0);
    host.dialogScripts.push_back([](QDialog& dialog) {
        auto* box = dialog.findChild<QCheckBox*>(QStringLiteral("Kontr_Alles_ersetzen"));
        auto* replacement = dialog.findChild<QLineEdit*>(QStringLiteral("TXT_Ersetzen"));
        // The check box is enabled only while the replacement field has text, and it keeps its
        // checked state when disabled again.
        EXPECT_FALSE(box->isEnabled());
        replacement->setText(QStringLiteral("y"));
        EXPECT_TRUE(box->isEnabled());
        box->setChecked(true);
        replacement->clear();
        EXPECT_FALSE(box->isEnabled());
        EXPECT_TRUE(box->isChecked());
        return false;
    });
    window->runCommand(QStringLiteral("Men_Suchen"));
}

TEST_F(SearchTest, AnsweringNoEverywhereCyclesUntilCancel) {
    setText(QStringLiteral("a x b x c"), 0);
    // Two occurrences and five No answers: the questions keep wrapping around the text until
    // Cancel, which makes six questions and no change.
    host.answers = {MessageAnswer::No, MessageAnswer::No, MessageAnswer::No,
                    MessageAnswer::No, MessageAnswer::No, MessageAnswer::Cancel};
    search(QStringLiteral("x"), QStringLiteral("y"));
    EXPECT_EQ(host.messages.size(), 6u);
    for (const auto& m : host.messages)
        EXPECT_EQ(m.text, QStringLiteral("Soll die Textstelle ersetzt werden?"));
    EXPECT_EQ(editor().wholeText(), QStringLiteral("a x b x c"));
}

TEST_F(SearchTest, QuestionsReplaceOneByOne) {
    setText(QStringLiteral("x1 x2 x3"), 0);
    // Yes at x1, No at x2, Yes at x3, then the run wraps back to x2, where Yes replaces it too.
    host.answers = {MessageAnswer::Yes, MessageAnswer::No, MessageAnswer::Yes, MessageAnswer::Yes};
    search(QStringLiteral("X"), QStringLiteral("yy"));
    EXPECT_EQ(editor().wholeText(), QStringLiteral("yy1 yy2 yy3"));
    EXPECT_EQ(messageTexts().last(), QStringLiteral("Ersetzen abgeschlossen."));
    // The modified flag is kept as the string "true".
    EXPECT_EQ(window->global().Text_geaendert, QStringLiteral("true"));
}

TEST_F(SearchTest, FiveOccurrencesReplacedFromTheMiddleWithOneMessage) {
    // Caret 8 stands after a3. The run replaces a4 and a5, then wraps to a1, a2 and a3.
    setText(QStringLiteral("a1 a2 a3 a4 a5"), 8);
    search(QStringLiteral("A"), QStringLiteral("bb"), true);
    EXPECT_EQ(editor().wholeText(), QStringLiteral("bb1 bb2 bb3 bb4 bb5"));
    EXPECT_EQ(messageTexts(), QStringList{QStringLiteral("Ersetzen abgeschlossen.")});
    // The caret stands behind the replacement made last, the third one.
    EXPECT_EQ(editor().selStart(), 10);
    // A single undo restores the text from before all five replacements.
    QTest::keyClick(&editor(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(editor().wholeText(), QStringLiteral("a1 a2 a3 a4 a5"));
}

// Without questions the run ends as the run with every question answered Yes: it
// repeats until no occurrence is left, also those that replacements join into new ones.
TEST_F(SearchTest, ReplacingWithoutQuestionsEndsAsAnsweringYesEverywhere) {
    // Worked examples: "aaaa" with "aa" to "a" becomes "aaa", then "aa", then "a". In "abbbb",
    // each "AB" to "a" joins a new "ab", down to "a". "aaaa" from caret 1 with "aa" to "b" gives
    // "aba", which holds no "aa" any more.
    const struct {
        const char* text;
        qsizetype caret;
        const char* needle;
        const char* replacement;
        const char* expected;
        qsizetype expectedCaret;
    } cases[] = {
        {"a  b   c    d     e", 0, "  ", " ", "a b c d e", 8},
        {"aaa", 1, "aa", "b", "ab", 2},
        {"aaaa", 0, "aa", "a", "a", 1},
        {"abbbb", 0, "AB", "a", "a", 1},
        {"x1 x2 x3 x4", 4, "x", "yy", "yy1 yy2 yy3 yy4", 6},
        {"aaaa", 1, "aa", "b", "aba", 2},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        for (const bool all : {false, true}) {
            host.messages.clear();
            // Enough Yes answers for every question these cases ask.
            host.answers.assign(20, MessageAnswer::Yes);
            setText(text, c.caret);
            search(QString::fromUtf8(c.needle), QString::fromUtf8(c.replacement), all);
            EXPECT_EQ(editor().wholeText(), QString::fromUtf8(c.expected)) << c.text << all;
            EXPECT_EQ(editor().selStart(), c.expectedCaret) << c.text << all;
            EXPECT_EQ(editor().selLength(), 0) << c.text << all;
            EXPECT_EQ(messageTexts().last(), QStringLiteral("Ersetzen abgeschlossen."));
        }
        // One undo after both runs restores the text from before the last run, so that whole run
        // is one undo step.
        QTest::keyClick(&editor(), Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(editor().wholeText(), text) << "one undo step: " << c.text;
    }
}

TEST_F(SearchTest, AReplacementContainingTheSearchTextEnds) {
    for (const bool all : {true, false}) {
        host.messages.clear();
        setText(QStringLiteral("Div div"), 0);
        host.answers = {MessageAnswer::Yes, MessageAnswer::Yes};
        // The replacement "<DIV>" contains the search text when case is ignored. The run still
        // ends after the two original occurrences instead of replacing inside its own insertions.
        search(QStringLiteral("div"), QStringLiteral("<DIV>"), all);
        EXPECT_EQ(editor().wholeText(), QStringLiteral("<DIV> <DIV>")) << all;
        EXPECT_EQ(messageTexts().last(), QStringLiteral("Ersetzen abgeschlossen.")) << all;
    }
}

TEST_F(SearchTest, AReplaceRunWithoutAnOccurrenceKeepsTheDialogOpen) {
    setText(QStringLiteral("abc"), 1);
    bool stillOpen = false;
    search(QStringLiteral("zz"), QStringLiteral("y"), false, [&](QDialog& dialog) {
        // stillOpen stays true only if the dialog never emits finished during the run.
        QObject::connect(&dialog, &QDialog::finished, [&] { stillOpen = false; });
        stillOpen = true;
    });
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(messageTexts(), QStringList{QStringLiteral("Suchtext nicht gefunden.")});
}

TEST_F(SearchTest, UnicodeCaseFoldingWithoutCopyingTheText) {
    // The document is created before the text is set, so it reads the editor's current text at
    // each call.
    EditorSearchDocument document(editor());
    setText(QStringLiteral("Ärger – ärger – ÄRGER"), 0);
    // Offsets step by 8: five letters of "ärger" plus the three characters " – ".
    EXPECT_EQ(document.findAll(QStringLiteral("ärger")), (QList<qsizetype>{0, 8, 16}));
    EXPECT_EQ(document.find(QStringLiteral("ärger"), 1), 8);
    // From offset 17 no occurrence starts at or after it, so find returns an empty optional.
    EXPECT_FALSE(document.find(QStringLiteral("ärger"), 17).has_value());
}

TEST_F(SearchTest, CtrlFAndF3WorkWithoutOpeningTheMenuFirst) {
    setText(QStringLiteral("eins zwei eins"), 0);
    QApplication::processEvents();
    host.dialogScripts.push_back([](QDialog& dialog) {
        dialog.findChild<QLineEdit*>(QStringLiteral("TXT_Suchen"))->setText(QStringLiteral("eins"));
        dialog.findChild<QPushButton*>(QStringLiteral("Bef_OK"))->click();
        return dialog.result() == QDialog::Accepted;
    });
    // Ctrl+F and F3 reach their commands without the menu ever having been opened.
    QTest::keyClick(&editor(), Qt::Key_F, Qt::ControlModifier);
    ASSERT_EQ(host.shownDialogs.size(), 1u);
    EXPECT_EQ(editor().selStart(), 0);
    QApplication::processEvents();
    QTest::keyClick(&editor(), Qt::Key_F3);
    // F3 continues after the found "eins" at 0 to the second one at 10.
    EXPECT_EQ(editor().selStart(), 10);
    editor().setWholeText(QStringLiteral("   "));
    QApplication::processEvents();
    // With only blanks in the editor, both search commands are disabled.
    EXPECT_FALSE(window->menuAction(QStringLiteral("Men_Suchen"))->isEnabled());
    EXPECT_FALSE(window->menuAction(QStringLiteral("Men_Weitersuchen"))->isEnabled());
}

TEST_F(SearchTest, TheDialogHandsBackWhatItWasAsked) {
    QList<Suchen::Result> asked;
    // The dialog takes the remembered text, the selected text and a check called on OK. A refusing
    // check keeps the dialog from being accepted. Here the first request is refused and the second
    // one accepted.
    Suchen dialog({QStringLiteral("alt"), QString(), [&asked](const Suchen::Result& request) {
                       asked << request;
                       return asked.size() > 1;
                   }});
    EXPECT_EQ(control<QLineEdit>(dialog, "TXT_Suchen")->text(), QStringLiteral("alt"));
    control<QLineEdit>(dialog, "TXT_Ersetzen")->setText(QStringLiteral("neu"));
    control<QCheckBox>(dialog, "Kontr_Alles_ersetzen")->setChecked(true);
    control<QPushButton>(dialog, "Bef_OK")->click();
    EXPECT_NE(dialog.QDialog::result(), QDialog::Accepted);
    control<QLineEdit>(dialog, "TXT_Suchen")->setText(QStringLiteral("Alt"));
    control<QPushButton>(dialog, "Bef_OK")->click();
    ASSERT_EQ(asked.size(), 2);
    EXPECT_EQ(dialog.QDialog::result(), QDialog::Accepted);
    EXPECT_EQ(dialog.result().searchText, QStringLiteral("Alt"));
    EXPECT_EQ(dialog.result().replacement, QStringLiteral("neu"));
    EXPECT_TRUE(dialog.result().withoutQuestions);
    // A selected text given to the dialog is shown in place of the remembered text.
    Suchen selected({QStringLiteral("alt"), QStringLiteral("markiert"), {}});
    EXPECT_EQ(control<QLineEdit>(selected, "TXT_Suchen")->text(), QStringLiteral("markiert"));
}
