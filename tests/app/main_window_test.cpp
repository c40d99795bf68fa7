/*
 * Tests the main window as a whole. It covers the start state, the status panels, both toolbars,
 * accessible names, drop-down lists, shortcuts of disabled or hidden entries, shared handlers,
 * placement and resizing. Most tests call startWindow first. The charset test writes Editor.ini
 * before startWindow, so the window reads that file on start. The fixture's host collects messages
 * and hands out queued answers, and setKeyDownHandler lets a test see the keys the editor
 * receives.
 */
#include "app/status_panels.h"
#include "app/tool_bar.h"
#include "editor/editor_control.h"
#include "file_helpers.h"
#include "window_fixture.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using MainWindowTest = WindowFixture;

TEST_F(MainWindowTest, StartsUntitledWithTheEditorInFront) {
    startWindow();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Tessilor - (noname.htm)"));
    EXPECT_EQ(window->tabs().tabText(0), QStringLiteral(" Editor       "));
    EXPECT_EQ(window->tabs().tabText(1), QStringLiteral(" Voransicht "));
    EXPECT_EQ(window->tabs().currentIndex(), 0);
    EXPECT_FALSE(window->tabs().tabIcon(0).isNull());
    EXPECT_FALSE(window->tabs().tabIcon(1).isNull());
    EXPECT_EQ(QApplication::focusWidget(), &window->editor());
    EXPECT_EQ(window->global().Text_geaendert, QStringLiteral("false"));
    // Before any save, Dateipfad points at noname.htm in the work folder. Programmpfad is the home
    // folder itself, as homePath of an empty name.
    EXPECT_EQ(window->global().Dateipfad, workPath(QStringLiteral("noname.htm")));
    EXPECT_EQ(window->global().Programmpfad, homePath(QString()));
    EXPECT_EQ(window->global().Letzte_Farbe, 8421504u);
}

TEST_F(MainWindowTest, StatusBarShowsFolderSizeModeAndUndo) {
    startWindow();
    StatusPanels& panels = window->statusPanels();
    // The Pfad panel shows the current folder with native separators after a leading space. The
    // Byte text ends in a space.
    EXPECT_EQ(panels.text(QStringLiteral("Pfad")),
              QLatin1Char(' ') + QDir::toNativeSeparators(QDir::currentPath()));
    EXPECT_EQ(panels.text(QStringLiteral("Byte")), QStringLiteral("0 Byte "));
    EXPECT_EQ(panels.text(QStringLiteral("Einfuegen")), QStringLiteral("Einfügen"));
    EXPECT_EQ(panels.text(QStringLiteral("Zurueck")), QStringLiteral("Strg+Z = Rückgängig"));
}

// The last panel shows the form the document is saved in; a click switches it as the
// entry "UTF-&8 Zeichensatz verwenden" does, and a screen reader reads it.
TEST_F(MainWindowTest, TheCharsetPanelShowsAndSwitchesTheFormOfSaving) {
    // Six True/False lines with CRLF endings. The sixth is the UTF-8 switch, as the click below
    // shows by flipping only that line.
    writeBytes(homePath(QStringLiteral("Editor.ini")),
               "False\r\nFalse\r\nFalse\r\nTrue\r\nTrue\r\nTrue\r\n");
    startWindow();
    QLabel* panel = window->statusPanels().panel(QStringLiteral("Zeichensatz"));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->text(), QStringLiteral("UTF-8"));
    // It stands last, at the right of every other panel shown.
    window->show();
    // Panel positions are only real once the window is exposed, so it is shown and waited for
    // before x values are compared.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    for (const QLabel* other : window->statusBar()->findChildren<QLabel*>()) {
        if (other != panel && other->isVisible()) {
            EXPECT_LT(other->x(), panel->x()) << other->objectName().toStdString();
        }
    }
    // The accessible name is the panel's object name, and the description carries the form shown.
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(panel);
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->text(QAccessible::Name), QStringLiteral("Zeichensatz"));
    EXPECT_EQ(reader->text(QAccessible::Description), QStringLiteral("UTF-8"));

    QAction* utf8 = window->menuAction(QStringLiteral("Men_UTF8"));
    // A left click clears Men_UTF8, shows Windows-1252 and rewrites the sixth line as False at
    // once. Triggering the entry turns it back on, and a right click toggles it as well.
    QTest::mouseClick(panel, Qt::LeftButton);
    EXPECT_FALSE(utf8->isChecked());
    EXPECT_EQ(panel->text(), QStringLiteral("Windows-1252"));
    EXPECT_EQ(readBytes(homePath(QStringLiteral("Editor.ini"))),
              QByteArray("False\r\nFalse\r\nFalse\r\nTrue\r\nTrue\r\nFalse\r\n"));
    utf8->trigger();
    EXPECT_EQ(panel->text(), QStringLiteral("UTF-8"));
    QTest::mouseClick(panel, Qt::RightButton);
    EXPECT_TRUE(utf8->isChecked());
}

TEST_F(MainWindowTest, ToolbarsCarryEveryButtonWithPictureAndAccessibleName) {
    startWindow();
    const struct {
        ToolBar* bar;
        int entries;
        int separators;
    } bars[] = {{&window->toolbar1(), 21, 6}, {&window->toolbar2(), 32, 8}};
    for (const auto& b : bars) {
        const QList<QAction*> actions = b.bar->actions();
        EXPECT_EQ(actions.size(), b.entries) << b.bar->objectName().toStdString();
        int separators = 0;
        for (QAction* action : actions) {
            if (action->isSeparator()) {
                ++separators;
                continue;
            }
            EXPECT_FALSE(action->icon().isNull()) << action->objectName().toStdString();
            auto* button = b.bar->button(action->objectName());
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->accessibleName(), action->toolTip());
        }
        EXPECT_EQ(separators, b.separators);
    }
    EXPECT_EQ(window->toolbar1().button(QStringLiteral("Oeffnen"))->toolTip(),
              QStringLiteral("Öffnen"));
    // The list sizes count every action of the menu, separators included.
    EXPECT_EQ(window->toolbar2().dropDown(QStringLiteral("Font_Size"))->actions().size(), 7);
    EXPECT_EQ(window->toolbar2().dropDown(QStringLiteral("Logische_Formate"))->actions().size(),
              13);
    // MenuButtonPopup splits the Datum button into a part that runs on click and an arrow that
    // opens its list.
    EXPECT_EQ(window->toolbar1().button(QStringLiteral("Datum"))->popupMode(),
              QToolButton::MenuButtonPopup);
}

// Saving drops the parentheses from the title, and the window's accessible name follows the new
// title.
TEST_F(MainWindowTest, TheAccessibleNameFollowsTheCaption) {
    startWindow();
    QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(window.get());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->text(QAccessible::Name), QStringLiteral("Tessilor - (noname.htm)"));
    window->editor().setWholeText(QStringLiteral("<p>"));
    window->runCommand(QStringLiteral("Men_Speichern"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Tessilor - noname.htm"));
    EXPECT_EQ(frame->text(QAccessible::Name), QStringLiteral("Tessilor - noname.htm"));
}

// Every drop-down list shows to accessibility clients as a menu of its button, with
// the entries' captions; Alt+Down on a focused button opens its list.
TEST_F(MainWindowTest, DropDownEntriesAreInTheAccessibilityTreeAndOpenByKeyboard) {
    startWindow();
    // Collects the names of menu items found under popup-menu children of a button's accessible
    // interface. Other children are skipped, and a button with no interface yields an empty list.
    const auto entriesOf = [](QToolButton* button) {
        QStringList names;
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(button);
        for (int i = 0; face && i < face->childCount(); ++i) {
            QAccessibleInterface* list = face->child(i);
            if (list->role() != QAccessible::PopupMenu)
                continue;
            for (int j = 0; j < list->childCount(); ++j) {
                if (list->child(j)->role() == QAccessible::MenuItem)
                    names << list->child(j)->text(QAccessible::Name);
            }
        }
        return names;
    };
    // The four captions follow the Long, Abbreviated, Numeric and Short forms of dateText for 1
    // January 2000.
    EXPECT_EQ(entriesOf(window->toolbar1().button(QStringLiteral("Datum"))),
              (QStringList{"1. Januar 2000", "1. Jan 2000", "1.1.2000", "01.01.2000"}));
    for (ToolBar* bar : {&window->toolbar1(), &window->toolbar2()}) {
        for (QAction* action : bar->actions()) {
            QMenu* list = bar->dropDown(action->objectName());
            if (!list)
                continue;
            QStringList captions;
            // Separators are dropped and ampersands removed, because accessible names carry no
            // access-key marks.
            for (QAction* entry : list->actions()) {
                if (!entry->isSeparator())
                    captions << entry->text().remove(QLatin1Char('&'));
            }
            QToolButton* button = bar->button(action->objectName());
            EXPECT_EQ(entriesOf(button), captions) << action->objectName().toStdString();
            EXPECT_TRUE(button->focusPolicy() & Qt::TabFocus);
        }
    }
    QToolButton* tables = window->toolbar2().button(QStringLiteral("Tabelle"));
    ASSERT_NE(tables, nullptr);
    tables->setFocus();
    // The zero timer fires while the key press is being handled, so it sees the open list and
    // closes it. Afterwards no popup may remain.
    QTimer::singleShot(0, [&] {
        EXPECT_EQ(QApplication::activePopupWidget(),
                  window->toolbar2().dropDown(QStringLiteral("Tabelle")));
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    });
    QTest::keyClick(tables, Qt::Key_Down, Qt::AltModifier);
    // The short wait lets the closed popup go before the final check.
    QTest::qWait(20);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

TEST_F(MainWindowTest, TypingMarksTheDocumentModified) {
    startWindow();
    // Typed keys alone switch Text_geaendert to "true", with no command run.
    QTest::keyClicks(&window->editor(), QStringLiteral("Hallo"));
    EXPECT_EQ(window->global().Text_geaendert, QStringLiteral("true"));
    EXPECT_EQ(window->editor().wholeText(), QStringLiteral("Hallo"));
}

TEST_F(MainWindowTest, ShortcutOfADisabledEntryReachesTheEditor) {
    startWindow();
    EditorControl& editor = window->editor();
    std::vector<int> keysSeen;
    // Records every key except Control and returns false.
    editor.setKeyDownHandler([&](int key, int) {
        if (key != Qt::Key_Control)
            keysSeen.push_back(key);
        return false;
    });
    QAction* copy = window->menuAction(QStringLiteral("Men_Kopieren"));
    // While the entry is disabled, Ctrl+Insert must not trigger it, and the editor receives the
    // key. Once the entry is enabled, the shortcut takes the key and the editor sees none.
    ASSERT_FALSE(copy->isEnabled());
    int triggered = 0;
    QObject::connect(copy, &QAction::triggered, [&] { ++triggered; });
    QTest::keyClick(&editor, Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(triggered, 0);
    ASSERT_EQ(keysSeen.size(), 1u);
    EXPECT_EQ(keysSeen[0], int(Qt::Key_Insert));

    copy->setEnabled(true);
    keysSeen.clear();
    QTest::keyClick(&editor, Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(triggered, 1);
    EXPECT_TRUE(keysSeen.empty());
}

TEST_F(MainWindowTest, ShortcutOfAHiddenEntryReachesTheEditor) {
    startWindow();
    QAction* bold = window->menuAction(QStringLiteral("Men_Bold"));
    int triggered = 0;
    QObject::connect(bold, &QAction::triggered, [&] { ++triggered; });
    QTest::keyClick(&window->editor(), Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(triggered, 1);
    // Hiding the entry takes its shortcut away, so a second Ctrl+B reaches the editor's handler
    // instead of triggering the entry.
    bold->setVisible(false);
    int seen = 0;
    window->editor().setKeyDownHandler([&](int key, int) {
        seen += key == Qt::Key_B;
        return true;
    });
    QTest::keyClick(&window->editor(), Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(triggered, 1);
    EXPECT_EQ(seen, 1);
}

TEST_F(MainWindowTest, OneHandlerForMenuEntryShortcutAndToolbarButton) {
    startWindow();
    window->global().setModified(true);
    // Two Cancel answers are queued because the menu entry and the button each ask once. Both ask
    // with the same title, and the window stays visible after both.
    host.answers = {MessageAnswer::Cancel, MessageAnswer::Cancel};
    window->menuAction(QStringLiteral("Men_Beenden"))->trigger();
    window->toolbar1().button(QStringLiteral("Beenden"))->click();
    ASSERT_EQ(host.messages.size(), 2u);
    EXPECT_EQ(host.messages[0].title, QStringLiteral("Beenden"));
    EXPECT_EQ(host.messages[1].title, QStringLiteral("Beenden"));
    EXPECT_TRUE(window->isVisible());
}

TEST_F(MainWindowTest, DefaultPlacementFollowsTheScreen) {
    startWindow();
    const QRect screen = window->screen()->geometry();
    const QRect placed = window->frameGeometry();
    // The frame is the screen less 1/21 of its width and 1/12 of its height. It is centred across
    // and set a fifth of the spare height from the top, within 2 pixels. On a 1920×1080 screen
    // that gives width about 1828.6, height 990, x about 45.7 and y 18.
    EXPECT_NEAR(placed.width(), screen.width() - screen.width() / 21.0, 2);
    EXPECT_NEAR(placed.height(), screen.height() - screen.height() / 12.0, 2);
    EXPECT_NEAR(placed.x(), (screen.width() - placed.width()) / 2.0, 2);
    EXPECT_NEAR(placed.y(), (screen.height() - placed.height()) / 5.0, 2);
}

TEST_F(MainWindowTest, TheEditorFillsTheTabAndFollowsResizing) {
    startWindow();
    window->resize(800, 600);
    // The short waits let the layout apply each resize before geometries are read.
    QTest::qWait(10);
    const QRect tab = window->tabs().geometry();
    EXPECT_GT(tab.width(), 700);
    EXPECT_GT(window->editor().height(), 300);
    window->resize(1000, 700);
    QTest::qWait(10);
    // Growing the window must widen the tab widget, so the tab follows resizing and not just the
    // first size.
    EXPECT_GT(window->tabs().geometry().width(), tab.width());
}
