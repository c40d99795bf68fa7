/*
 * Drives the link, image, anchor and mail dialogs through the main window's menu entries and
 * second toolbar. Each shown dialog is handled by a script queued in host.dialogScripts before the
 * triggering action. The scripts read or fill controls by object name, then press OK, close the
 * dialog, or return without pressing anything, and the tests check the editor's text, caret and
 * selection afterwards. Cases cover each dialog's caption and placement, how a selection becomes
 * the link text, conversion of typed umlauts, tab order with accessible names, and that Escape or
 * the close box leaves the text untouched.
 */
#include "app/tool_bar.h"
#include "dialog_script.h"
#include "dialogs/forms/anker.h"
#include "dialogs/forms/ankerlink.h"
#include "dialogs/forms/bild.h"
#include "dialogs/forms/mailto.h"
#include "editor/editor_control.h"
#include "key_typing.h"
#include "window_fixture.h"

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

using LinkDialogsTest = WindowFixture;

// One dialog reachable both from a menu entry and from a toolbar button. dialog is the name
// recorded in host.shownDialogs and caption the expected window title. left and top are passed to
// twips to get the dialog's offset from the top-left corner of the window frame.
struct Opening {
    const char* menuEntry;
    const char* toolbarKey;
    const char* dialog;
    const char* caption;
    double left;
    double top;
};

// Shared by the opening test and the Escape test, so a dialog added here is checked by both. Only
// the Anker dialog uses a different top value.
const Opening openings[] = {
    {"Men_Seite", "Link", "AnkerLink", "Link", 2700, 2500},
    {"Men_Bild", "Bild", "Bild", "Bild einfügen", 2700, 2500},
    {"Men_Anker_setzen", "Anker", "Anker", "Anker setzen", 2700, 2700},
    {"Men_MailTo", "Mailto", "Mailto", "MAILTO", 2700, 2500},
};

TEST_F(LinkDialogsTest, MenuEntriesAndToolbarButtonsOpenTheirDialogsInPlace) {
    startWindow();
    for (const Opening& o : openings) {
        QString caption;
        QPoint placed;
        // Records the title and position and returns false without pressing any button, so the
        // caption and placement checks do not depend on what the dialog writes.
        const auto look = [&](QDialog& dialog) {
            caption = dialog.windowTitle();
            placed = dialog.pos();
            return false;
        };
        // Cleared only before the menu trigger, so after the toolbar click the list must hold this
        // dialog's name twice, once for each way of opening it.
        host.shownDialogs.clear();
        host.dialogScripts.push_back(look);
        window->menuAction(QString::fromLatin1(o.menuEntry))->trigger();
        EXPECT_EQ(caption, QString::fromUtf8(o.caption));
        EXPECT_EQ(placed, window->frameGeometry().topLeft() + twips(*window, o.left, o.top))
            << o.dialog;
        // Each shown dialog takes one queued script, so a second one is queued for the toolbar
        // opening.
        host.dialogScripts.push_back(look);
        window->toolbar2().button(QString::fromLatin1(o.toolbarKey))->click();
        EXPECT_EQ(host.shownDialogs, std::vector<QString>(2, QString::fromLatin1(o.dialog)));
        // After the dialog is gone, focus must be back in the editor.
        EXPECT_TRUE(window->editor().hasFocus()) << o.dialog;
    }
}

// Fills the name field, checks the prefilled visible text and presses OK.
struct SelectionCase {
    const char* menuEntry;
    const char* nameField;
    const char* textField;
    const char* name;
    const char* inserted;
};

TEST_F(LinkDialogsTest, TheSelectionBecomesTheVisibleTextInsideTheLink) {
    const SelectionCase cases[] = {
        {"Men_Seite", "TXT_Ankername", "TXT_Clicktext", "kapitel2",
         R"(<a href="#kapitel2">Start</a>)"},
        {"Men_Anker_setzen", "TXT_Ankername", "TXT_Ankertext", "top", R"(<a id="top">Start</a>)"},
        {"Men_MailTo", "TXT_Mailto", "TXT_Clicktext", "anna@example.org",
         R"(<a href="mailto:anna@example.org">Start</a>)"},
    };
    startWindow();
    for (const SelectionCase& c : cases) {
        // Positions 4 to 8 of "Vor Start nach" select the word Start, which each dialog must show
        // as its prefilled visible text.
        window->editor().setWholeText(QStringLiteral("Vor Start nach"));
        window->editor().setSelStart(4);
        window->editor().setSelLength(5);
        QString prefilled;
        host.dialogScripts.push_back([&](QDialog& dialog) {
            prefilled = dialog.findChild<QLineEdit*>(QString::fromLatin1(c.textField))->text();
            dialog.findChild<QLineEdit*>(QString::fromLatin1(c.nameField))
                ->setText(QString::fromLatin1(c.name));
            return pressOk(dialog);
        });
        window->menuAction(QString::fromLatin1(c.menuEntry))->trigger();
        const QString inserted = QString::fromLatin1(c.inserted);
        EXPECT_EQ(prefilled, QStringLiteral("Start"));
        EXPECT_EQ(window->editor().wholeText(),
                  QStringLiteral("Vor ") + inserted + QStringLiteral(" nach"));
        // The caret lands right after the inserted element with nothing selected. In the first
        // case the element is 29 characters long, so selStart is 4 + 29 = 33.
        EXPECT_EQ(window->editor().selStart(), 4 + inserted.size());
        EXPECT_EQ(window->editor().selLength(), 0);
    }
}

TEST_F(LinkDialogsTest, MailtoWritesSubjectAndTitle) {
    startWindow();
    host.dialogScripts.push_back([](QDialog& dialog) {
        auto& mail = dynamic_cast<Mailto&>(dialog);
        control<QLineEdit>(mail, "TXT_Mailto")->setText(QStringLiteral("anna@example.org"));
        control<QLineEdit>(mail, "TXT_Betreff")->setText(QStringLiteral("Hallo Welt"));
        control<QLineEdit>(mail, "TXT_Clicktext")->setText(QStringLiteral("Anna"));
        control<QLineEdit>(mail, "TXT_Title")->setText(QStringLiteral("Mail an Anna"));
        mail.show();
        // Return is sent while the last text field has focus, so the test checks that Return there
        // accepts the dialog.
        control<QLineEdit>(mail, "TXT_Title")->setFocus();
        QTest::keyClick(control<QLineEdit>(mail, "TXT_Title"), Qt::Key_Return);
        return dialog.result() == QDialog::Accepted;
    });
    window->menuAction(QStringLiteral("Men_MailTo"))->trigger();
    // The subject is appended as a query with its space left as typed, and the title becomes its
    // own attribute. The text starts empty, so the caret ends at expected.size().
    const QString expected = QStringLiteral(
        R"(<a href="mailto:anna@example.org?subject=Hallo Welt" title="Mail an Anna">Anna</a>)");
    EXPECT_EQ(window->editor().wholeText(), expected);
    EXPECT_EQ(window->editor().selStart(), expected.size());
}

TEST_F(LinkDialogsTest, EscapeAndTheCloseBoxChangeNothing) {
    startWindow();
    for (const Opening& o : openings) {
        for (bool escape : {true, false}) {
            // Each run puts "abc" back and selects it, so a dialog that did write would visibly
            // change the text.
            window->editor().setWholeText(QStringLiteral("abc"));
            window->editor().setSelLength(3);
            host.dialogScripts.push_back([escape](QDialog& dialog) {
                // The first line edit gets a value, so closing without OK is tested with a pending
                // change rather than an untouched form.
                dialog.findChild<QLineEdit*>()->setText(QStringLiteral("x"));
                dialog.show();
                if (escape)
                    QTest::keyClick(&dialog, Qt::Key_Escape);
                else
                    dialog.close();
                return dialog.result() == QDialog::Accepted;
            });
            window->menuAction(QString::fromLatin1(o.menuEntry))->trigger();
            EXPECT_EQ(window->editor().wholeText(), QStringLiteral("abc")) << o.dialog;
        }
    }
}

TEST_F(LinkDialogsTest, TypedUmlautsBecomeEntitiesInTheListedFieldsOnly) {
    const struct {
        const char* menuEntry;
        const char* field;
        bool filtered;
    } cases[] = {
        {"Men_Seite", "TXT_Seite", false},
        {"Men_Seite", "TXT_Ankername", false},
        {"Men_Seite", "TXT_Clicktext", true},
        {"Men_Seite", "TXT_Title", true},
        {"Men_Anker_setzen", "TXT_Ankername", false},
        {"Men_Anker_setzen", "TXT_Ankertext", true},
        {"Men_MailTo", "TXT_Mailto", false},
        {"Men_MailTo", "TXT_Betreff", false},
        {"Men_MailTo", "TXT_Clicktext", true},
        {"Men_MailTo", "TXT_Title", true},
        {"Men_Bild", "TXT_Dateiname", false},
        {"Men_Bild", "TXT_ALT", true},
    };
    startWindow();
    // Runs every case with Men_Umlaute on and then off. With the switch off, no field may convert
    // anything.
    for (bool umlaute : {true, false}) {
        window->setChecked(Switch::Men_Umlaute, umlaute);
        for (const auto& c : cases) {
            QString typed;
            host.dialogScripts.push_back([&](QDialog& dialog) {
                auto* box = dialog.findChild<QLineEdit*>(QString::fromLatin1(c.field));
                typeText(box, QStringLiteral("Grüße"));
                typed = box->text();
                return false;
            });
            window->menuAction(QString::fromLatin1(c.menuEntry))->trigger();
            // Only fields marked filtered turn ü and ß into &uuml; and &szlig;, and only while the
            // switch is on. Address, name and file name fields keep the characters as typed.
            EXPECT_EQ(typed, umlaute && c.filtered ? QStringLiteral("Gr&uuml;&szlig;e")
                                                   : QStringLiteral("Grüße"))
                << c.menuEntry << " " << c.field;
        }
    }
}

TEST_F(LinkDialogsTest, TabOrderRunsTopToBottomAndEveryControlHasAName) {
    const struct {
        const char* menuEntry;
        std::vector<const char*> order;
    } cases[] = {
        {"Men_Seite",
         {"TXT_Seite", "Bef_Suchen", "TXT_Ankername", "TXT_Clicktext", "TXT_Title", "Kombi_Target",
          "Kontr_Download", "Bef_OK", "Bef_Abbrechen"}},
        {"Men_Anker_setzen", {"TXT_Ankername", "TXT_Ankertext", "Bef_OK", "Bef_Abbrechen"}},
        {"Men_MailTo",
         {"TXT_Mailto", "TXT_Betreff", "TXT_Clicktext", "TXT_Title", "Bef_OK", "Bef_Abbrechen"}},
        {"Men_Bild",
         {"TXT_Dateiname", "Bef_Suchen", "TXT_ALT", "TXT_Rahmen", "TXT_HSpace", "TXT_VSpace",
          "TXT_WIDTH", "TXT_HEIGHT", "Opt_Standard", "Opt_left", "Opt_right", "Opt_top",
          "Opt_middle", "Opt_bottom", "Opt_text_top", "Opt_text_bottom", "Opt_baseline", "Bef_OK",
          "Bef_Abbrechen"}},
    };
    startWindow();
    for (const auto& c : cases) {
        QStringList tabbed;
        QStringList unnamed;
        host.dialogScripts.push_back([&](QDialog& dialog) {
            dialog.show();
            // The walk starts at the first name in the expected order and follows focusWidget
            // after each Tab. It stops when focus returns to that start, when focus is lost, or
            // when 20 names are collected; the last limit ends a cycle that never comes back to
            // the start.
            QWidget* first = dialog.findChild<QWidget*>(QString::fromLatin1(c.order[0]));
            first->setFocus();
            QWidget* current = first;
            do {
                // Focused widgets without an object name are left out of the order but are still
                // checked for an accessible name.
                if (!current->objectName().isEmpty())
                    tabbed << current->objectName();
                if (QAccessible::queryAccessibleInterface(current)
                        ->text(QAccessible::Name)
                        .isEmpty())
                    unnamed << current->objectName();
                QTest::keyClick(current, Qt::Key_Tab);
                current = dialog.focusWidget();
            } while (current && current != first && tabbed.size() < 20);
            return false;
        });
        window->menuAction(QString::fromLatin1(c.menuEntry))->trigger();
        QStringList expected;
        for (const char* name : c.order)
            expected << QString::fromLatin1(name);
        EXPECT_EQ(tabbed, expected) << tabbed.join(u' ').toStdString();
        EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join(u' ').toStdString();
    }
}

TEST_F(LinkDialogsTest, FieldsAreNamedAfterTheirLabels) {
    startWindow();
    host.dialogScripts.push_back([](QDialog& dialog) {
        auto& link = dynamic_cast<AnkerLink&>(dialog);
        // Accessible names are compared with the exact label strings, trailing colon included.
        EXPECT_EQ(control<QLineEdit>(link, "TXT_Seite")->accessibleName(),
                  QStringLiteral("Seite bzw. Adresse:"));
        EXPECT_EQ(control<QComboBox>(link, "Kombi_Target")->accessibleName(),
                  QStringLiteral("Target (für Frames):"));
        EXPECT_EQ(control<QToolButton>(link, "Bef_Suchen")->accessibleName(),
                  QStringLiteral("Datei suchen"));
        EXPECT_EQ(control<QCheckBox>(link, "Kontr_Download")->accessibleName(),
                  QStringLiteral("Verlinkte Datei zum Download bereitstellen"));
        return false;
    });
    window->menuAction(QStringLiteral("Men_Seite"))->trigger();
    // Confirms the dialog opened exactly once, so the checks inside the script did run.
    EXPECT_EQ(host.shownDialogs.size(), 1u);
}

} // namespace
