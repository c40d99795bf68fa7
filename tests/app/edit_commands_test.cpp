/*
 * Tests the edit commands of the main window. These cover the four date texts, how the edit menu
 * enables its entries when it opens, the editor's context menu, clipboard commands run from the
 * menu and the upper toolbar, and the date commands. Each EditCommandsTest starts the window and
 * empties the clipboard first, so no test sees text left by another. Commands are reached by name
 * through menuAction, runCommand and the toolbar's button and entry lookups. The fixture's host
 * collects the messages the window shows.
 */
#include "app/date_texts.h"
#include "app/tool_bar.h"
#include "editor/editor_control.h"
#include "window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

// For 5 March 2024, Long and Abbreviated show the day without a leading zero and a spelled or cut
// month. Numeric drops all zeros, and Short pads day and month to two digits.
TEST(DateTexts, FourFormsWithGermanMonthNames) {
    const QLocale german(QLocale::German, QLocale::Germany);
    const QDate march(2024, 3, 5);
    EXPECT_EQ(dateText(DateForm::Long, march, german), QStringLiteral("5. März 2024"));
    EXPECT_EQ(dateText(DateForm::Abbreviated, march, german), QStringLiteral("5. Mär 2024"));
    EXPECT_EQ(dateText(DateForm::Numeric, march, german), QStringLiteral("5.3.2024"));
    EXPECT_EQ(dateText(DateForm::Short, march, german), QStringLiteral("05.03.2024"));
    // New Year checks the January names. 31 December checks that Short keeps two-digit day and
    // month as they are.
    const QDate newYear(2000, 1, 1);
    EXPECT_EQ(dateText(DateForm::Long, newYear, german), QStringLiteral("1. Januar 2000"));
    EXPECT_EQ(dateText(DateForm::Abbreviated, newYear, german), QStringLiteral("1. Jan 2000"));
    EXPECT_EQ(dateText(DateForm::Short, QDate(2024, 12, 31), german), QStringLiteral("31.12.2024"));
}

class EditCommandsTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        startWindow();
        // An empty clipboard keeps entries that depend on clipboard text from seeing text of an
        // earlier test.
        QApplication::clipboard()->clear();
    }

    // The enabled state is only current after openEditMenu, because the menu sets it when it is
    // about to show.
    bool enabled(const char* name) {
        return window->menuAction(QString::fromLatin1(name))->isEnabled();
    }

    // Emitting aboutToShow by hand runs the menu's enabling code without popping the menu up.
    void openEditMenu() { emit window->menu(QStringLiteral("Menu_Bearbeiten"))->aboutToShow(); }
};

TEST_F(EditCommandsTest, EditMenuEnablesItsEntriesByTheStateWhenItOpens) {
    // Text of only spaces, no selection and an empty clipboard turn off all six entries below,
    // while Men_Alles_markieren stays on.
    window->editor().setWholeText(QStringLiteral("   "));
    openEditMenu();
    for (const char* name : {"Men_Ausschneiden", "Men_Kopieren", "Men_Loeschen", "Men_Einfuegen",
                             "Men_Suchen", "Men_Weitersuchen"})
        EXPECT_FALSE(enabled(name)) << name;
    EXPECT_TRUE(enabled("Men_Alles_markieren"));

    // With "abc", two characters selected, clipboard text and the search text "b", all seven
    // entries are on.
    window->editor().setWholeText(QStringLiteral("abc"));
    window->editor().setSelLength(2);
    QApplication::clipboard()->setText(QStringLiteral("x"));
    window->global().Suchtext = QStringLiteral("b");
    openEditMenu();
    for (const char* name : {"Men_Ausschneiden", "Men_Kopieren", "Men_Loeschen", "Men_Einfuegen",
                             "Men_Suchen", "Men_Weitersuchen", "Men_Alles_markieren"})
        EXPECT_TRUE(enabled(name)) << name;

    // Only truly empty text turns Men_Alles_markieren off, so three spaces count as text for it.
    window->editor().setWholeText(QString());
    openEditMenu();
    EXPECT_FALSE(enabled("Men_Alles_markieren"));
}

// The Men_Voransicht caption names the other tab. It reads "&Voransicht" while tab 0 is in front
// and "E&ditor" once tab 1 is.
TEST_F(EditCommandsTest, PreviewEntryCaptionFollowsTheTabInFront) {
    openEditMenu();
    EXPECT_EQ(window->menuAction(QStringLiteral("Men_Voransicht"))->text(),
              QStringLiteral("&Voransicht"));
    window->tabs().setCurrentIndex(1);
    openEditMenu();
    EXPECT_EQ(window->menuAction(QStringLiteral("Men_Voransicht"))->text(),
              QStringLiteral("E&ditor"));
}

// A right click in the editor opens the program's own German edit entries, enabled
// as in "&Bearb.", and each runs its command.
TEST_F(EditCommandsTest, TheEditorsContextMenuOffersTheEditEntries) {
    EditorControl& editor = window->editor();
    // Sends a mouse context-menu event to the viewport at (20, 10) and returns the popup it
    // opened, or null if none is active.
    const auto openContextMenu = [&editor]() -> QMenu* {
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(20, 10),
                                editor.viewport()->mapToGlobal(QPoint(20, 10)));
        QApplication::sendEvent(editor.viewport(), &event);
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    };
    // Flattens a menu into captions, with "-" for a separator and " (aus)" after a disabled entry,
    // so one comparison checks both order and state.
    const auto entries = [](QMenu* menu) {
        QStringList shown;
        for (QAction* action : menu->actions())
            shown << (action->isSeparator()
                          ? QStringLiteral("-")
                          : action->text() + (action->isEnabled() ? "" : " (aus)"));
        return shown;
    };
    // With no selection and an empty clipboard, all four clipboard entries are off.
    editor.setWholeText(QStringLiteral("eins zwei"));
    QMenu* menu = openContextMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(entries(menu), (QStringList{"&Ausschneiden (aus)", "&Kopieren (aus)",
                                          "&Einfügen (aus)", "&Löschen (aus)", "-",
                                          "Alles &markieren", "-", "Element &bearbeiten..."}));
    menu->close();

    // Selecting "zwei" (start 5, length 4) enables the first, second and fourth entries. The third
    // stays off while the clipboard is empty.
    editor.setSelStart(5);
    editor.setSelLength(4);
    menu = openContextMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(entries(menu),
              (QStringList{"&Ausschneiden", "&Kopieren", "&Einfügen (aus)", "&Löschen", "-",
                           "Alles &markieren", "-", "Element &bearbeiten..."}));
    // The first entry moves "zwei" to the clipboard, which leaves "eins ".
    menu->actions().at(0)->trigger();
    menu->close();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("zwei"));
    EXPECT_EQ(editor.wholeText(), QStringLiteral("eins "));

    // Reopened after the cut, the third entry is enabled because the clipboard now holds "zwei".
    // It puts the word back at the caret.
    menu = openContextMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->actions().at(2)->isEnabled());
    menu->actions().at(2)->trigger();
    menu->close();
    EXPECT_EQ(editor.wholeText(), QStringLiteral("eins zwei"));
}

TEST_F(EditCommandsTest, MenuCommandsCutCopyPasteDeleteSelectAll) {
    EditorControl& editor = window->editor();
    editor.setWholeText(QStringLiteral("eins zwei"));
    // Selects "eins" from offset 0, and the commands chain on one document. Cut leaves " zwei",
    // paste at offset 5 appends "eins", and delete clears everything without touching the
    // clipboard.
    editor.setSelLength(4);
    window->runCommand(QStringLiteral("Men_Kopieren"));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("eins"));
    window->runCommand(QStringLiteral("Men_Ausschneiden"));
    EXPECT_EQ(editor.wholeText(), QStringLiteral(" zwei"));
    editor.setSelStart(5);
    window->runCommand(QStringLiteral("Men_Einfuegen"));
    EXPECT_EQ(editor.wholeText(), QStringLiteral(" zweieins"));
    window->runCommand(QStringLiteral("Men_Alles_markieren"));
    EXPECT_EQ(editor.selectedText(), QStringLiteral(" zweieins"));
    window->runCommand(QStringLiteral("Men_Loeschen"));
    EXPECT_EQ(editor.wholeText(), QString());
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("eins"));
    // Text_geaendert holds the string "true", not a bool.
    EXPECT_EQ(window->global().Text_geaendert, QStringLiteral("true"));
}

TEST_F(EditCommandsTest, DatesFromTheClockReplaceTheSelection) {
    EditorControl& editor = window->editor();
    // Menu commands are triggered as menu actions, and entries through toolbar1().entry. Each case
    // replaces "alt" inside brackets, so the brackets show the date landed exactly where the
    // selection was. The expected texts mean the fixture's clock reads 5 March 2024.
    const struct {
        const char* command;
        bool entry;
        const char* expected;
    } cases[] = {
        {"Men_Datum_lang", false, "5. März 2024"},
        {"Men_Datum_kurz", false, "05.03.2024"},
        {"Datum1", true, "5. März 2024"},
        {"Datum2", true, "5. Mär 2024"},
        {"Datum3", true, "5.3.2024"},
        {"Datum4", true, "05.03.2024"},
    };
    for (const auto& c : cases) {
        editor.setWholeText(QStringLiteral("[alt]"));
        editor.setSelStart(1);
        editor.setSelLength(3);
        if (c.entry)
            window->toolbar1().entry(QString::fromLatin1(c.command))->trigger();
        else
            window->menuAction(QString::fromLatin1(c.command))->trigger();
        EXPECT_EQ(editor.wholeText(),
                  QStringLiteral("[") + QString::fromUtf8(c.expected) + QStringLiteral("]"));
    }
    // A plain click on the Datum button inserts the long form. F12 then inserts the long form, and
    // F11 appends the short form at the caret, so the last result joins both.
    editor.setWholeText(QString());
    window->toolbar1().button(QStringLiteral("Datum"))->click();
    EXPECT_EQ(editor.wholeText(), QStringLiteral("5. März 2024"));
    editor.setWholeText(QString());
    QTest::keyClick(&editor, Qt::Key_F12);
    EXPECT_EQ(editor.wholeText(), QStringLiteral("5. März 2024"));
    QTest::keyClick(&editor, Qt::Key_F11);
    EXPECT_EQ(editor.wholeText(), QStringLiteral("5. März 202405.03.2024"));
}

// With only spaces and clipboard text "bleibt", each button shows exactly one Information message
// instead of acting. The message text breaks its lines with "\r".
TEST_F(EditCommandsTest, UpperToolbarChecksAndMessages) {
    EditorControl& editor = window->editor();
    editor.setWholeText(QStringLiteral("   "));
    QApplication::clipboard()->setText(QStringLiteral("bleibt"));
    const char* selectFirst = "Bitte markieren Sie zuerst\rdie gewünschte Textstelle.";
    const struct {
        const char* key;
        const char* title;
        const char* text;
    } cases[] = {
        {"Ausschneiden", "Ausschneiden", selectFirst},
        {"Kopieren", "Kopieren", selectFirst},
        {"Loeschen", "Löschen", selectFirst},
        {"Suchen", "Suchen", "Kein Text vorhanden."},
        {"Weitersuchen", "Weitersuchen", "Kein Text vorhanden."},
    };
    for (const auto& c : cases) {
        host.messages.clear();
        window->toolbar1().button(QString::fromLatin1(c.key))->click();
        ASSERT_EQ(host.messages.size(), 1u) << c.key;
        EXPECT_EQ(host.messages[0].title, QString::fromUtf8(c.title));
        EXPECT_EQ(host.messages[0].text, QString::fromUtf8(c.text));
        EXPECT_EQ(host.messages[0].icon, MessageIcon::Information);
    }
    // None of the refused commands may touch the clipboard.
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("bleibt"));
    // Einfuegen with an empty clipboard also answers with a message and leaves the three spaces
    // unchanged.
    QApplication::clipboard()->clear();
    host.messages.clear();
    window->toolbar1().button(QStringLiteral("Einfuegen"))->click();
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].title, QStringLiteral("Einfügen"));
    EXPECT_EQ(host.messages[0].text, QStringLiteral("Die Zwischenablage ist leer."));
    EXPECT_EQ(editor.wholeText(), QStringLiteral("   "));
}

// With a selection, the same buttons act without any message. Copy takes "a", cut leaves "bc", and
// paste at offset 0 restores "abc".
TEST_F(EditCommandsTest, UpperToolbarRunsTheClipboardCommandsWithASelection) {
    EditorControl& editor = window->editor();
    editor.setWholeText(QStringLiteral("abc"));
    editor.setSelLength(1);
    window->toolbar1().button(QStringLiteral("Kopieren"))->click();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("a"));
    window->toolbar1().button(QStringLiteral("Ausschneiden"))->click();
    EXPECT_EQ(editor.wholeText(), QStringLiteral("bc"));
    window->toolbar1().button(QStringLiteral("Einfuegen"))->click();
    EXPECT_EQ(editor.wholeText(), QStringLiteral("abc"));
    EXPECT_TRUE(host.messages.empty());
}
