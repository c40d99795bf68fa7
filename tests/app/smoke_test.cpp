/*
 * Runs every command from the menu table and every toolbar button, first with each question and
 * dialog refused and then with each one accepted. It checks that the window stays visible and that
 * every busy state is ended. SetUp starts the window once per test. Before each command,
 * resetDocument restores a small selected document, and answerEverything refills the host's answer
 * queues, so nothing one command leaves behind reaches the next.
 */
#include "app/menu_table.h"
#include "app/tool_bar.h"
#include "app/toolbar_table.h"
#include "editor/editor_control.h"
#include "window_fixture.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

// Every command of the menus and toolbars, with whatever opens answered Cancel and then
// OK: the program survives each, and a cancelled command leaves the document alone.
class SmokeTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        startWindow();
    }

    // The entries that run a command (not separators, not the parents of submenus).
    static QStringList commandNames() {
        QStringList names;
        const auto rows = menuTable();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const MenuRow& row = rows[i];
            // A row is a submenu parent when the next row is one level deeper; for example a
            // level-1 row followed by a level-2 row is skipped, and its level-2 children are
            // collected instead.
            const bool parent = i + 1 < rows.size() && rows[i + 1].level == row.level + 1;
            // Level-0 rows are the top-level menus; rows with no name, separators (caption "-")
            // and Men_Beenden are left out as well.
            if (row.level > 0 && row.name && QString::fromUtf8(row.caption) != QLatin1String("-") &&
                !parent && QLatin1String(row.name) != QLatin1String("Men_Beenden"))
                names << QString::fromLatin1(row.name);
        }
        return names;
    }

    void resetDocument() {
        // Offsets 3 to 6 of "<p>Text</p>" are exactly "Text", so commands that act on a selection
        // have a word to work on; the search text and browser path give those commands values too.
        window->editor().setWholeText(QStringLiteral("<p>Text</p>"));
        window->editor().setSelStart(3);
        window->editor().setSelLength(4);
        window->global().setModified(true);
        window->global().Suchtext = QStringLiteral("text");
        window->global().Browserpfad = QStringLiteral("/usr/bin/browser");
    }

    // Queues enough answers for one command.
    void answerEverything(MessageAnswer message, bool accept) {
        // The queues are replaced rather than appended to, so leftovers from the previous command
        // are dropped; file dialogs are answered with nullopt in both runs, and the four dialog
        // scripts return accept without touching their dialog.
        host.answers.assign(8, message);
        host.fileAnswers.assign(4, std::nullopt);
        host.dialogScripts.clear();
        for (int i = 0; i < 4; ++i)
            host.dialogScripts.push_back([accept](QDialog&) { return accept; });
    }
};

TEST_F(SmokeTest, EveryMenuCommandSurvivesCancel) {
    for (const QString& name : commandNames()) {
        resetDocument();
        const QString before = window->editor().wholeText();
        host.messages.clear();
        host.shownDialogs.clear();
        host.fileRequests.clear();
        answerEverything(MessageAnswer::Cancel, false);
        window->runCommand(name);
        ASSERT_TRUE(window->isVisible()) << name.toStdString();
        // A command counts as having asked only if it showed a dialog, requested a file, or showed
        // a message with more than a plain Ok; only then must the cancelled command leave the text
        // unchanged.
        const bool askedSomething =
            !host.shownDialogs.empty() || !host.fileRequests.empty() ||
            std::any_of(host.messages.begin(), host.messages.end(),
                        [](const RecordedMessage& m) { return m.buttons != MessageButtons::Ok; });
        if (askedSomething) {
            EXPECT_EQ(window->editor().wholeText(), before) << name.toStdString();
        }
        // A busy depth of 0 means every busy start was matched by an end.
        EXPECT_EQ(host.busyDepth, 0) << name.toStdString();
    }
}

TEST_F(SmokeTest, EveryMenuCommandSurvivesOk) {
    for (const QString& name : commandNames()) {
        resetDocument();
        answerEverything(MessageAnswer::Ok, true);
        window->runCommand(name);
        ASSERT_TRUE(window->isVisible()) << name.toStdString();
        EXPECT_EQ(host.busyDepth, 0) << name.toStdString();
        // Returns to the first tab so the next command starts from the same view.
        window->tabs().setCurrentIndex(0);
    }
}

TEST_F(SmokeTest, EveryToolbarButtonAndEntrySurvives) {
    for (ToolBar* bar : {&window->toolbar1(), &window->toolbar2()}) {
        for (QAction* action : bar->actions()) {
            // Separators have no button, and Beenden is left out just as Men_Beenden is in
            // commandNames.
            if (action->isSeparator() || action->objectName() == QLatin1String("Beenden"))
                continue;
            // Each button runs twice, first with refusals and then with acceptances.
            for (const bool accept : {false, true}) {
                resetDocument();
                answerEverything(accept ? MessageAnswer::Ok : MessageAnswer::Cancel, accept);
                bar->button(action->objectName())->click();
                // For a button with a drop-down list, every non-separator entry is triggered as
                // well, and all of them share the answers queued once above.
                if (QMenu* list = bar->dropDown(action->objectName())) {
                    for (QAction* entry : list->actions()) {
                        if (!entry->isSeparator())
                            entry->trigger();
                    }
                }
                ASSERT_TRUE(window->isVisible()) << action->objectName().toStdString();
                window->tabs().setCurrentIndex(0);
            }
        }
    }
    // The busy depth is checked only once, after all buttons have run.
    EXPECT_EQ(host.busyDepth, 0);
}
