/*
 * Drives the tag reference through the main window, where the menu entry, the toolbar button and
 * F1 open a topic list dialog (Hilfe) and page dialogs (Befehl), and checks listing, searching,
 * related-topic links, closing keys, printing and screen-reader text. Each test queues one script
 * per expected dialog on host.dialogScripts, in the order the dialogs will appear, and only then
 * triggers the command that opens them. The assertions placed right after the trigger rely on
 * every queued script having run by then. Page scripts record each page's caption and syntax block
 * into pages and syntaxes. Printing goes either to the fixture's recording printer, whose log of
 * begin, font, line, newPage and end entries is compared, or to a real PDF that pdftotext reads
 * back.
 */
#include "app/tool_bar.h"
#include "dialogs/dialog_script.h"
#include "dialogs/forms/befehl.h"
#include "dialogs/forms/hilfe.h"
#include "editor/editor_control.h"
#include "markup/tag_reader.h"
#include "platform/qt_printer_device.h"
#include "tools/reference_commands.h"
#include "window_fixture.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTest>
#include <QToolButton>

namespace {

// Expected first text line of every printed page. Both the printer log and the PDF text are
// compared against it exactly, so it must match what the printing code writes.
const QString header = QStringLiteral("Tessilor Hilfe  -  https://www.tessilor.de");

// Shows and activates the dialog and waits for it, so that focus checks and simulated keys reach
// it. A failed activation is only reported and the script goes on.
void showActive(QDialog& dialog) {
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
}

// Finds the list entry whose whole text equals the topic. Returns nullptr when there is none.
QListWidgetItem* itemOf(Hilfe& list, const QString& topic) {
    const auto found = control<QListWidget>(list, "Liste1")->findItems(topic, Qt::MatchExactly);
    return found.isEmpty() ? nullptr : found.first();
}

} // namespace

class ReferenceTest : public WindowFixture {
protected:
    // Every test starts with a running main window, since the commands under test are reached
    // through its menu, toolbar and editor.
    void SetUp() override {
        WindowFixture::SetUp();
        startWindow();
    }

    // The next page window shown: its caption and blocks are recorded, then the
    // script runs on it.
    void onPage(std::function<void(Befehl&)> script = {}) {
        // This script leaves any dialog that is not a page window alone.
        host.dialogScripts.push_back([this, script](QDialog& dialog) {
            auto* shown = qobject_cast<Befehl*>(&dialog);
            if (!shown)
                return false;
            Befehl& page = *shown;
            // The caption and syntax are recorded before the script runs, so they describe the
            // page as it was opened and not after any link navigation the script does.
            pages << page.windowTitle();
            syntaxes << control<QLabel>(page, "Bez_Syntax")->text();
            if (script)
                script(page);
            return false;
        });
    }

    // Opens the list and runs the script on it; the list is then closed.
    void onList(std::function<void(Hilfe&)> script) {
        // The script runs only when the shown dialog is the topic list.
        host.dialogScripts.push_back([script](QDialog& dialog) {
            if (auto* list = qobject_cast<Hilfe*>(&dialog))
                script(*list);
            return false;
        });
    }

    // Opens the page of the topic from the list and prints it with the copies.
    void printFromList(const QString& topic, const QString& copies,
                       const char* button = "Bef_Drucken") {
        // Three scripts are queued in the order the dialogs open: the list selects the topic and
        // presses OK, the page presses its print button, and the print dialog is filled last.
        onList([=](Hilfe& list) {
            control<QListWidget>(list, "Liste1")->setCurrentItem(itemOf(list, topic));
            control<QPushButton>(list, "Bef_OK")->click();
        });
        onPage([=](Befehl& page) {
            showActive(page);
            control<QPushButton>(page, "Bef_Drucken")->click();
            // After printing, the page window stays open and focus is back on its OK button.
            EXPECT_TRUE(page.isVisible());
            EXPECT_TRUE(control<QPushButton>(page, "Bef_OK")->hasFocus());
        });
        host.dialogScripts.push_back([=](QDialog& dialog) {
            // The print dialog's selection option is expected to be disabled when a reference page
            // is printed.
            EXPECT_FALSE(
                dialog.findChild<QRadioButton*>(QStringLiteral("Opt_markiert"))->isEnabled());
            auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("TXT_Kopien"));
            field->setText(copies);
            // button is the print dialog's button to press, for example Bef_Abbrechen to cancel
            // instead of print.
            dialog.findChild<QPushButton*>(QString::fromLatin1(button))->click();
            // Hands back whether the pressed button accepted the print dialog.
            return dialog.result() == QDialog::Accepted;
        });
        // Opening the list here runs the three queued scripts in turn as each dialog appears.
        window->menuAction(QStringLiteral("Men_Befehle"))->trigger();
    }

    // Captions of the page windows, in the order they were shown.
    QStringList pages;
    // Text of each page's syntax block, in the same order as pages.
    QStringList syntaxes;
};

// The same list window stays open while it opens two pages, first through OK and then through a
// double-click.
TEST_F(ReferenceTest, TheListShowsTheTopicsSortedAndOpensPageAfterPage) {
    QStringList shownTopics;
    onList([&](Hilfe& list) {
        showActive(list);
        EXPECT_EQ(list.windowTitle(), QStringLiteral("Hilfe: HTML-Elemente"));
        for (int row = 0; row < control<QListWidget>(list, "Liste1")->count(); ++row)
            shownTopics << control<QListWidget>(list, "Liste1")->item(row)->text();
        // With nothing selected, OK only shows the warning that the assertions count as the single
        // message, and the list stays open.
        control<QPushButton>(list, "Bef_OK")->click();
        control<QListWidget>(list, "Liste1")->setCurrentItem(itemOf(list, QStringLiteral("UL")));
        control<QPushButton>(list, "Bef_OK")->click();
        // Once the UL page has closed, the global topic names the topic that was opened last.
        EXPECT_EQ(window->global().Hilfe_Thema, QStringLiteral("UL"));
        const QListWidgetItem* image = itemOf(list, QStringLiteral("IMG"));
        control<QListWidget>(list, "Liste1")->scrollToItem(image);
        const QPoint at = control<QListWidget>(list, "Liste1")->visualItemRect(image).center();
        // The item is scrolled into view first, so the click position lies inside the viewport.
        // The single click selects IMG, and the double-click opens its page.
        QTest::mouseClick(control<QListWidget>(list, "Liste1")->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(control<QListWidget>(list, "Liste1")->viewport(), Qt::LeftButton, {},
                           at);
        EXPECT_TRUE(list.isVisible());
        EXPECT_TRUE(control<QListWidget>(list, "Liste1")->hasFocus());
    });
    // One page script for the UL page and one for the IMG page.
    onPage();
    onPage();
    window->menuAction(QStringLiteral("Men_Befehle"))->trigger();

    EXPECT_EQ(shownTopics.size(), 126);
    EXPECT_EQ(shownTopics.first(), QStringLiteral("ABBR"));
    // The order ignores case: ADDRESS sorts before "Anker setzen" because D comes before N, and no
    // topic falls between them.
    EXPECT_EQ(shownTopics.indexOf("Anker setzen"), shownTopics.indexOf("ADDRESS") + 1);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].title, QStringLiteral("Hilfe"));
    EXPECT_EQ(host.messages[0].text, QStringLiteral("Kein Eintrag selektiert."));
    EXPECT_EQ(host.messages[0].icon, MessageIcon::Warning);
    EXPECT_EQ(host.shownDialogs, (std::vector<QString>{"Hilfe", "Befehl", "Befehl"}));
    // A page caption need not repeat its topic name: IMG opens as "Bild einfügen".
    EXPECT_EQ(pages, (QStringList{"UL - Unordered List", "Bild einfügen"}));
    EXPECT_EQ(syntaxes.first(), QStringLiteral("<UL TYPE=DISC|CIRCLE|SQUARE>...</UL>\n"));
    EXPECT_EQ(window->global().Hilfe_Thema, QStringLiteral("IMG"));
    // Once the list closes, focus returns to the editor.
    EXPECT_EQ(window->focusWidget(), &window->editor());
}

namespace {

QStringList visibleTopics(Hilfe& list) {
    const auto* topics = control<QListWidget>(list, "Liste1");
    QStringList shown;
    for (int row = 0; row < topics->count(); ++row) {
        if (!topics->item(row)->isHidden())
            shown << topics->item(row)->text();
    }
    return shown;
}

QString selectedTopic(Hilfe& list) {
    const auto selected = control<QListWidget>(list, "Liste1")->selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->text();
}

} // namespace

// Typing into "Suchen:" narrows the list to the topics that contain the text and
// selects the best match, which Enter opens; without a match Enter finds nothing.
TEST_F(ReferenceTest, TheSearchFieldNarrowsTheListAndEnterOpensTheMatch) {
    // The search field has focus when the list opens and carries the label text as its accessible
    // name.
    onList([&](Hilfe& list) {
        showActive(list);
        EXPECT_TRUE(control<QLineEdit>(list, "TXT_Suchen")->hasFocus());
        EXPECT_EQ(control<QLineEdit>(list, "TXT_Suchen")->accessibleName(),
                  QStringLiteral("Suchen:"));
        // Each case gives the typed text, the topics left visible and the one selected. Matching
        // ignores case and leading blanks, so "  xta" still finds TEXTAREA. An exact match such as
        // SEARCH is selected over an earlier topic that only contains the text. Otherwise the
        // first shown topic is selected, and with no match nothing is selected.
        const struct {
            const char* typed;
            QStringList shown;
            const char* selected;
        } cases[] = {
            {"text", {"TEXT", "TEXTAREA"}, "TEXT"},
            {"AREA", {"MAP/AREA", "TEXTAREA"}, "MAP/AREA"},
            {"paragr", {"P (Paragr.)"}, "P (Paragr.)"},
            {"  xta", {"TEXTAREA"}, "TEXTAREA"},
            {"search", {"EMAIL/TEL/URL/SEARCH", "SEARCH"}, "SEARCH"},
            {"einf",
             {"Bild einfügen", "Link einfügen", "Script einfügen", "Style einfügen"},
             "Bild einfügen"},
            {"xyz", {}, ""},
        };
        for (const auto& c : cases) {
            // The field is cleared before each case, so the filter never carries over from the
            // previous text.
            control<QLineEdit>(list, "TXT_Suchen")->clear();
            QTest::keyClicks(control<QLineEdit>(list, "TXT_Suchen"), QString::fromUtf8(c.typed));
            EXPECT_EQ(visibleTopics(list), c.shown) << c.typed;
            EXPECT_EQ(selectedTopic(list), QString::fromUtf8(c.selected)) << c.typed;
        }
        control<QLineEdit>(list, "TXT_Suchen")->clear();
        // Clearing the field shows all 126 topics again.
        EXPECT_EQ(visibleTopics(list).size(), 126);
        QTest::keyClicks(control<QLineEdit>(list, "TXT_Suchen"), QStringLiteral("vide"));
        // Enter opens the selected VIDEO page, and the list stays open afterwards.
        QTest::keyClick(control<QLineEdit>(list, "TXT_Suchen"), Qt::Key_Return);
        EXPECT_TRUE(list.isVisible());
        QTest::keyClicks(control<QLineEdit>(list, "TXT_Suchen"), QStringLiteral("xyz"));
        // With "xyz" typed nothing is selected, so Enter produces the warning. Focus is set again
        // so the key reaches the field.
        control<QLineEdit>(list, "TXT_Suchen")->setFocus();
        QTest::keyClick(control<QLineEdit>(list, "TXT_Suchen"), Qt::Key_Return);
    });
    onPage();
    window->menuAction(QStringLiteral("Men_Befehle"))->trigger();
    // Only the VIDEO page opened, and the only message is the warning from the failed Enter.
    EXPECT_EQ(pages, QStringList{QStringLiteral("VIDEO")});
    EXPECT_EQ(window->global().Hilfe_Thema, QStringLiteral("VIDEO"));
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, QStringLiteral("Kein Eintrag selektiert."));
}

TEST_F(ReferenceTest, TheListKeepsFourColumnsAndScrollsToTheRest) {
    onList([&](Hilfe& list) {
        showActive(list);
        const QSize cell = control<QListWidget>(list, "Liste1")->gridSize();
        // Viewport width divided by the grid cell width counts the columns fully visible at once.
        // Four are expected.
        EXPECT_EQ(control<QListWidget>(list, "Liste1")->viewport()->width() / cell.width(), 4);
        QScrollBar* scroll = control<QListWidget>(list, "Liste1")->horizontalScrollBar();
        // A horizontal scroll range above zero means the further topics sit in columns to the
        // right.
        EXPECT_GT(scroll->maximum(), 0);
        QListWidgetItem* last = control<QListWidget>(list, "Liste1")
                                    ->item(control<QListWidget>(list, "Liste1")->count() - 1);
        EXPECT_EQ(last->text(), QStringLiteral("WBR"));
        // Scrolling to the last topic, WBR, must bring its whole cell inside the viewport.
        control<QListWidget>(list, "Liste1")->scrollToItem(last);
        EXPECT_TRUE(control<QListWidget>(list, "Liste1")
                        ->viewport()
                        ->rect()
                        .contains(control<QListWidget>(list, "Liste1")->visualItemRect(last)));
    });
    window->menuAction(QStringLiteral("Men_Befehle"))->trigger();
}

// "Siehe auch" links open their page in the same window, which then prints that page.
TEST_F(ReferenceTest, ARelatedTopicOpensInTheSameWindow) {
    onList([](Hilfe& list) {
        control<QListWidget>(list, "Liste1")->setCurrentItem(itemOf(list, QStringLiteral("UL")));
        control<QPushButton>(list, "Bef_OK")->click();
    });
    QStringList captions;
    onPage([&](Befehl& page) {
        showActive(page);
        // The classification block is shown for a page that has one and is hidden later for a page
        // without one.
        EXPECT_TRUE(control<QLabel>(page, "Bez_Einordnung")->isVisible());
        EXPECT_EQ(control<QLabel>(page, "Bez_Einordnung")->text(),
                  QStringLiteral("Kategorie: Fließinhalt\nInhalt:    <LI> und "
                                 "Script-unterstützende Elemente\nEnd-Tag:   Pflicht"));
        EXPECT_TRUE(control<QLabel>(page, "Bez_Siehe_auch")
                        ->text()
                        .startsWith(QLatin1String("Siehe auch: <a ")));
        EXPECT_TRUE(
            control<QLabel>(page, "Bez_Siehe_auch")->text().contains(QLatin1String(">OL</a>")));
        // Tab moves between the links inside the label, so focus stays on the label. Return then
        // activates the focused link, the first one, which is OL.
        control<QLabel>(page, "Bez_Siehe_auch")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(control<QLabel>(page, "Bez_Siehe_auch"), Qt::Key_Tab);
        EXPECT_TRUE(control<QLabel>(page, "Bez_Siehe_auch")->hasFocus());
        QTest::keyClick(control<QLabel>(page, "Bez_Siehe_auch"), Qt::Key_Return);
        // Lets any queued handling of the link run before the caption and blocks are read.
        QCoreApplication::processEvents();
        EXPECT_TRUE(page.isVisible());
        captions << page.windowTitle();
        EXPECT_EQ(control<QLabel>(page, "Bez_Syntax")->text(),
                  QStringLiteral("<OL TYPE=1|A|a|I|i START=n REVERSED>...</OL>\n"));
        // A link target may be percent-encoded: "P%20(Paragr.)" opens the topic "P (Paragr.)",
        // whose caption is "P - Paragraph".
        emit control<QLabel>(page, "Bez_Siehe_auch")
            ->linkActivated(QStringLiteral("P%20(Paragr.)"));
        QCoreApplication::processEvents();
        captions << page.windowTitle();
        emit control<QLabel>(page, "Bez_Siehe_auch")
            ->linkActivated(QStringLiteral("Sonderzeichen"));
        QCoreApplication::processEvents();
        captions << page.windowTitle();
        EXPECT_FALSE(control<QLabel>(page, "Bez_Einordnung")->isVisible());
        // Printing from the window prints the page now shown, which is why the log must hold
        // Sonderzeichen and not UL.
        control<QPushButton>(page, "Bef_Drucken")->click();
    });
    // Presses print in the print dialog and reports whether that accepted it.
    host.dialogScripts.push_back([](QDialog& dialog) {
        dialog.findChild<QPushButton*>(QStringLiteral("Bef_Drucken"))->click();
        return dialog.result() == QDialog::Accepted;
    });
    window->menuAction(QStringLiteral("Men_Befehle"))->trigger();
    EXPECT_EQ(captions, (QStringList{"OL - Ordered List", "P - Paragraph", "Sonderzeichen"}));
    EXPECT_EQ(window->global().Hilfe_Thema, QStringLiteral("Sonderzeichen"));
    // Following links opened no further windows: only the list, one page window and the print
    // dialog appear.
    EXPECT_EQ(host.shownDialogs, (std::vector<QString>{"Hilfe", "Befehl", "Drucken"}));
    EXPECT_TRUE(printer.log.contains(QStringLiteral("line:Sonderzeichen")));
    EXPECT_FALSE(printer.log.contains(QStringLiteral("line:UL - Unordered List")));
}

TEST_F(ReferenceTest, ALongAttributeListScrollsInsideThePageWindow) {
    onList([](Hilfe& list) {
        control<QListWidget>(list, "Liste1")
            ->setCurrentItem(itemOf(list, QStringLiteral("HTML-Elemente")));
        control<QPushButton>(list, "Bef_OK")->click();
    });
    onPage([](Befehl& page) {
        showActive(page);
        // The label's parent is the scroll area's viewport and its grandparent the area itself, so
        // the label must be the area's widget directly.
        auto* area = qobject_cast<QAbstractScrollArea*>(
            control<QLabel>(page, "Bez_Attrib")->parentWidget()->parentWidget());
        ASSERT_NE(area, nullptr);
        // A viewport lower than the label proves the attribute text scrolls inside the page and
        // does not grow the window.
        EXPECT_LT(area->viewport()->height(), control<QLabel>(page, "Bez_Attrib")->height());
        EXPECT_GT(area->verticalScrollBar()->maximum(), 0);
        EXPECT_LT(page.height(), 1000);
    });
    window->menuAction(QStringLiteral("Men_Befehle"))->trigger();
}

TEST_F(ReferenceTest, ThePageWindowShowsTheBlocksAndClosesWithEnterAndEsc) {
    const struct {
        Qt::Key key;
        QDialog::DialogCode result;
    } keys[] = {{Qt::Key_Return, QDialog::Accepted}, {Qt::Key_Escape, QDialog::Rejected}};
    for (const auto& k : keys) {
        onList([](Hilfe& list) {
            control<QListWidget>(list, "Liste1")
                ->setCurrentItem(itemOf(list, QStringLiteral("SUB")));
            control<QPushButton>(list, "Bef_OK")->click();
        });
        // Capturing k by reference is sound because the script runs during the trigger in the same
        // loop pass.
        onPage([&](Befehl& page) {
            showActive(page);
            // Trailing blank lines of the description are kept as they are.
            EXPECT_EQ(
                control<QLabel>(page, "Bez_Funktion")->text(),
                QStringLiteral("Der mit <SUB> und </SUB> markierte Text wird tiefgestellt.\n\n\n"));
            EXPECT_EQ(control<QLabel>(page, "Bez_Attrib")->text(),
                      QStringLiteral("Beispiel:\n\nDie Formel für Wasser lautet: H<SUB>2</SUB>O"));
            // Plain text format makes tags such as <SUB> appear literally instead of being
            // rendered.
            EXPECT_EQ(control<QLabel>(page, "Bez_Attrib")->textFormat(), Qt::PlainText);
            EXPECT_EQ(control<QLabel>(page, "Bez_Syntax")->font().family(),
                      QStringLiteral("Courier New"));
            EXPECT_EQ(control<QLabel>(page, "Bez_Funktion")->font().family(),
                      QStringLiteral("Arial"));
            EXPECT_EQ(control<QLabel>(page, "Bez_Attrib")->font().pointSizeF(), 9);
            QTest::keyClick(&page, k.key);
            EXPECT_FALSE(page.isVisible());
            EXPECT_EQ(page.result(), k.result);
        });
        window->menuAction(QStringLiteral("Men_Befehle"))->trigger();
    }
    EXPECT_EQ(pages, (QStringList{"SUB - Subscript", "SUB - Subscript"}));
}

TEST_F(ReferenceTest, TwoCopiesPrintThePageTwiceInThePrintFonts) {
    // Two copies of the UL page, printed through the list, page and print dialog.
    printFromList(QStringLiteral("UL"), QStringLiteral("2"));
    // The last field of the begin entry follows the printer setup's flag: 0 here, and 1 after a
    // setup with the flag set.
    EXPECT_EQ(printer.log.first(), QStringLiteral("begin::0"));
    EXPECT_EQ(printer.log.last(), QStringLiteral("end"));
    // Copies are separated by exactly one newPage, so two copies give one.
    EXPECT_EQ(printer.log.count(QStringLiteral("newPage")), 1);
    EXPECT_EQ(printer.log.count(QStringLiteral("left:15")), 2);
    EXPECT_EQ(printer.log.count(QStringLiteral("line:") + header), 2);
    EXPECT_EQ(printer.log.count(QStringLiteral("line:UL - Unordered List")), 2);
    const qsizetype second = printer.log.indexOf(QStringLiteral("newPage"));
    // The first copy is everything between begin at index 0 and the newPage. For example, with
    // newPage at index 40 it takes entries 1 to 39.
    const QStringList copy = printer.log.mid(1, second - 1);
    // Each copy opens with the left margin, blank lines, the underlined header, the title and the
    // bold syntax line in the fixed-pitch font, then switches back to the body font.
    const QStringList expectedStart = {"left:15",
                                       "font:Arial:11",
                                       "line:",
                                       "line:",
                                       "font:Arial:11:underline",
                                       "line:" + header,
                                       "font:Arial:11",
                                       "line:",
                                       "line:",
                                       "line:UL - Unordered List",
                                       "line:",
                                       "line:",
                                       "font:Courier New:11:bold",
                                       "line:<UL TYPE=DISC|CIRCLE|SQUARE>...</UL>",
                                       "line:",
                                       "line:",
                                       "font:Arial:11"};
    EXPECT_EQ(copy.mid(0, expectedStart.size()), expectedStart);
    EXPECT_EQ(copy.last(), QStringLiteral("line:                  (TYPE=DISC ist Voreinstellung)"));
    // The entries after newPage, taken at the same length, equal the first copy, which leaves only
    // end after them.
    EXPECT_EQ(printer.log.mid(second + 1, copy.size()), copy);
    // The copy count typed in the dialog is kept in the global state.
    EXPECT_EQ(window->global().Kopien, 2);
    // The busy state is released again after printing.
    EXPECT_EQ(host.busyDepth, 0);
}

TEST_F(ReferenceTest, ConsolasIsUsedWhenInstalledAndTheSetupOrientationHolds) {
    // With this font reported as installed, it replaces the default fixed-pitch font for the
    // syntax lines.
    printer.installedFonts << QStringLiteral("Consolas");
    // The setup answer sets the flag that later appears as the 1 in the begin entry.
    host.printSetupAnswers.push_back(PrinterSetup{QString(), QString(), true});
    window->menuAction(QStringLiteral("Men_Drucker_einrichten"))->trigger();
    printFromList(QStringLiteral("SUB"), QStringLiteral("1"));
    EXPECT_EQ(printer.log.first(), QStringLiteral("begin::1"));
    EXPECT_TRUE(printer.log.contains(QStringLiteral("font:Consolas:11")));
    EXPECT_FALSE(printer.log.filter(QStringLiteral("Courier")).size());
    // A single copy prints without any newPage.
    EXPECT_EQ(printer.log.count(QStringLiteral("newPage")), 0);
}

TEST_F(ReferenceTest, CancellingThePrintDialogPrintsNothing) {
    printFromList(QStringLiteral("UL"), QStringLiteral("3"), "Bef_Abbrechen");
    EXPECT_TRUE(printer.log.isEmpty());
    // Cancelling leaves the global Abgebrochen flag at 0.
    EXPECT_EQ(window->global().Abgebrochen, 0);
    EXPECT_EQ(host.shownDialogs, (std::vector<QString>{"Hilfe", "Befehl", "Drucken"}));
}

TEST_F(ReferenceTest, APrinterFailureShowsTheStandardError) {
    // The printer fails when printing begins.
    printer.beginFailure = failureWithCode(68);
    printFromList(QStringLiteral("UL"), QStringLiteral("1"));
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].title, QStringLiteral("Fehler"));
    EXPECT_EQ(host.messages[0].icon, MessageIcon::Error);
    // Even after the failure the busy state is released.
    EXPECT_EQ(host.busyDepth, 0);
}

// F1 in the editor opens the page of the tag under the caret; elsewhere, and from the
// menu entry or the toolbar button, the list.
TEST_F(ReferenceTest, F1OnATagOpensItsPageAndElsewhereTheList) {
    // Each case gives the editor text, the caret offset, the dialog expected to open and the page
    // caption, if any. Examples: caret 10 in "<p>\r\n<table border=\"1\">" lies inside the table
    // tag and opens Tabelle. Caret 12 in "<h3>Titel</h3>" lies in the closing tag. Caret 18 in
    // "<table border=\"1\">" stands right after its '>' and still counts. Caret 25 lies past a '>'
    // inside a quoted value, which does not end the tag. Carets in plain text, in an unknown tag,
    // or inside script or style content open the list.
    const struct {
        const char* text;
        qsizetype caret;
        const char* shown;
        const char* page;
    } cases[] = {
        {"<p>\r\n<table border=\"1\">", 10, "Befehl", "Tabelle"},
        {"<input type=\"checkbox\" name=\"a\">", 3, "Befehl", "INPUT TYPE=CHECKBOX"},
        {"<h3>Titel</h3>", 12, "Befehl", "Headline (Heading)"},
        {"<a href=\"mailto:x@example.com\">", 2, "Befehl", "MAILTO-Link"},
        {"Nur Text ohne Tag", 5, "Hilfe", ""},
        {"<p>Text</p>", 5, "Hilfe", ""},
        {"<blink>", 3, "Hilfe", ""},
        {"<video src=\"film.mp4\" controls>", 3, "Befehl", "VIDEO"},
        {"<input type=\"email\">", 3, "Befehl", "INPUT TYPE=EMAIL|TEL|URL|SEARCH"},
        {"<input type=\"tel\" name=\"t\">", 3, "Befehl", "INPUT TYPE=EMAIL|TEL|URL|SEARCH"},
        {"<input type=\"url\">", 3, "Befehl", "INPUT TYPE=EMAIL|TEL|URL|SEARCH"},
        {"<input type=\"search\">", 3, "Befehl", "INPUT TYPE=EMAIL|TEL|URL|SEARCH"},
        {"<table><caption>", 10, "Befehl", "CAPTION - Table Caption"},
        {"<link rel=\"preload\" href=\"a.css\" as=\"style\">", 3, "Befehl", "Stylesheet einfügen"},
        {"<input value=\"a>b\" type=\"checkbox\">", 25, "Befehl", "INPUT TYPE=CHECKBOX"},
        {"<table border=\"1\">", 18, "Befehl", "Tabelle"},
        {"<!-- <table border=\"1\"> -->", 10, "Befehl", "Kommentar"},
        {"<script>if (a<b && c>d) x();</script>", 15, "Hilfe", ""},
        {"<style>p > a { color: red }</style>", 12, "Hilfe", ""},
        {"Preis &amp; Leistung", 8, "Befehl", "Sonderzeichen"},
    };
    for (const auto& c : cases) {
        pages.clear();
        host.shownDialogs.clear();
        window->editor().setWholeText(QString::fromUtf8(c.text));
        window->editor().setSelStart(c.caret);
        window->editor().setFocus();
        onPage();
        QTest::keyClick(&window->editor(), Qt::Key_F1);
        ASSERT_EQ(host.shownDialogs.size(), 1u) << c.text;
        EXPECT_EQ(host.shownDialogs[0], QString::fromLatin1(c.shown)) << c.text;
        // An empty page string means no page window is expected, only the list.
        const QStringList expectedPages =
            *c.page ? QStringList{QString::fromUtf8(c.page)} : QStringList();
        EXPECT_EQ(pages, expectedPages) << c.text;
        // When the list opens, the page script queued for that case is left unused, so the queue
        // is emptied before the next case.
        host.dialogScripts.clear();
        EXPECT_EQ(window->focusWidget(), &window->editor());
        // F1 leaves the editor text unchanged and gives focus back to the editor.
        EXPECT_EQ(window->editor().wholeText(), QString::fromUtf8(c.text));
    }
    // Deep in a long document, and with umlauts before it, the tag is still found.
    pages.clear();
    host.shownDialogs.clear();
    const QString before = QString(20000, u'ä') + QStringLiteral("\r\n");
    window->editor().setWholeText(before + QStringLiteral("<table border=\"1\">") +
                                  QString(20000, u'x'));
    // before holds 20002 characters, so the caret at 20005 stands after "<ta" inside the table
    // tag.
    window->editor().setSelStart(before.size() + 3);
    window->editor().setFocus();
    onPage();
    QTest::keyClick(&window->editor(), Qt::Key_F1);
    EXPECT_EQ(pages, QStringList{QStringLiteral("Tabelle")});
    host.dialogScripts.clear();
    // A comment is seen from its start within the reach before the caret or from its
    // end within the reach after it; one reaching past both is not seen.
    const QString tag = QStringLiteral("<table border=\"1\">");
    // Padding exactly as long as markup::lookBehind. For the first comment case, the caret at
    // indexOf(tag) + 3 lies lookBehind + 7 characters after "<!--". The comment is still seen
    // there because its "-->" lies within reach after the caret.
    const QString far = QString(markup::lookBehind, u'x');
    const struct {
        QString text;
        const char* page;
    } comments[] = {
        {QStringLiteral("<!--") + far + tag + QStringLiteral("-->"), "Kommentar"},
        {QStringLiteral("<!--") + tag + far + QStringLiteral("-->"), "Kommentar"},
        {QStringLiteral("<!--") + far + tag + far + QStringLiteral("-->"), "Tabelle"},
    };
    for (const auto& c : comments) {
        pages.clear();
        window->editor().setWholeText(c.text);
        window->editor().setSelStart(c.text.indexOf(tag) + 3);
        onPage();
        QTest::keyClick(&window->editor(), Qt::Key_F1);
        EXPECT_EQ(pages, QStringList{QString::fromUtf8(c.page)});
        host.dialogScripts.clear();
    }
    window->editor().setWholeText(QStringLiteral("<table border=\"1\">"));
    window->editor().setSelStart(3);
    host.shownDialogs.clear();
    // Even with the caret inside a tag, the menu entry and the toolbar button open the list and
    // not the page.
    window->menuAction(QStringLiteral("Men_Befehle"))->trigger();
    window->toolbar1().button(QStringLiteral("Hilfe"))->click();
    EXPECT_EQ(host.shownDialogs, (std::vector<QString>{"Hilfe", "Hilfe"}));
}

TEST_F(ReferenceTest, APdfPrintShowsHeaderTitleAndBlocksOnePageStartPerCopy) {
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    // The test needs the external pdftotext tool to read the PDF back, so it is skipped when the
    // tool is absent.
    if (pdftotext.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    const ReferencePage page = *ReferenceBook::shipped().page(QStringLiteral("UL"));
    QtPrinterDevice device;
    const QString pdf = workPath("seite.pdf");
    // Prints two copies of the shipped UL page to a PDF file through the real printer device, and
    // expects a false result.
    ASSERT_FALSE(printReferencePage(device, PrinterSetup{QString(), pdf, false}, page, 2));
    QProcess text;
    // -layout keeps the text at its printed positions, and "-" sends it to standard output.
    text.start(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(30000));
    const QString printed = QString::fromUtf8(text.readAllStandardOutput());
    // The text as printed; runs of blanks are laid out by position in the PDF.
    QStringList lines;
    // simplified() collapses the blanks that layout inserts, so whole lines can be compared. Each
    // expected line appears once per copy, hence twice.
    for (const QString& line : printed.split(u'\n'))
        lines << line.simplified();
    for (const QString& expected :
         {header, page.title, QStringLiteral("<UL TYPE=DISC|CIRCLE|SQUARE>...</UL>"),
          QStringLiteral("(Unordered List) verwendet. Einträge innerhalb der Liste werden "
                         "mittels <LI>"),
          QStringLiteral("TYPE=CIRCLE Kreis vor dem Eintrag"),
          QStringLiteral("(TYPE=DISC ist Voreinstellung)")})
        EXPECT_EQ(lines.count(expected.simplified()), 2) << expected.toStdString();
    // The fixed-pitch font keeps the explanations in one column.
    const QStringList raw = printed.split(u'\n');
    // Returns the character position of the explanation on the first raw line starting with the
    // attribute name, or -1 when no line starts with it.
    const auto column = [&](const QString& name, const QString& explanation) {
        for (const QString& line : raw) {
            if (line.trimmed().startsWith(name))
                return line.indexOf(explanation);
        }
        return qsizetype(-1);
    };
    EXPECT_GT(column(QStringLiteral("TYPE=DISC"), QStringLiteral("Scheibe")), 0);
    // Equal positions for DISC, CIRCLE and SQUARE show that their explanations line up in one
    // column.
    EXPECT_EQ(column(QStringLiteral("TYPE=DISC"), QStringLiteral("Scheibe")),
              column(QStringLiteral("TYPE=CIRCLE"), QStringLiteral("Kreis")));
    EXPECT_EQ(column(QStringLiteral("TYPE=DISC"), QStringLiteral("Scheibe")),
              column(QStringLiteral("TYPE=SQUARE"), QStringLiteral("Quadrat")));
    // pdftotext ends each page with a form feed, so two form feeds mean two pages, one per copy.
    EXPECT_EQ(printed.count(QChar(u'\f')), 2);
    const QStringList sheets = printed.split(QChar(u'\f'), Qt::SkipEmptyParts);
    ASSERT_GE(sheets.size(), 2);
    for (int sheet = 0; sheet < 2; ++sheet) {
        const QString& s = sheets[sheet];
        // On each sheet the header, title, syntax, description and attribute list follow in this
        // order.
        EXPECT_LT(s.indexOf(header), s.indexOf(QStringLiteral("UL - Unordered List")));
        EXPECT_LT(s.indexOf(QStringLiteral("UL - Unordered List")),
                  s.indexOf(QStringLiteral("<UL TYPE")));
        EXPECT_LT(s.indexOf(QStringLiteral("<UL TYPE")),
                  s.indexOf(QStringLiteral("Für Aufzählungen")));
        EXPECT_LT(s.indexOf(QStringLiteral("Für Aufzählungen")),
                  s.indexOf(QStringLiteral("TYPE=DISC ")));
    }
}

TEST(ReferencePageWindow, AScreenReaderReadsEachBlocksTextWithItsRoleAsDescription) {
    // A page built directly from its fields: title, syntax, description with a bare \r, attributes
    // and classification. The test needs no main window fixture.
    const ReferencePage page{QStringLiteral("Absatz"),
                             QStringLiteral("<p>&nbsp;&amp;</p>"),
                             QStringLiteral("Erste Zeile\rzweite & letzte Zeile"),
                             QStringLiteral("ALIGN=\"center\"\rTITLE=\"&Text\""),
                             QStringLiteral("Kategorie: Fließtext"),
                             {}};
    Befehl window({page});
    const struct {
        QLabel* block;
        const char* text;
        const char* role;
    } blocks[] = {
        {control<QLabel>(window, "Bez_Syntax"), "<p>&nbsp;&amp;</p>", "Syntax"},
        {control<QLabel>(window, "Bez_Funktion"), "Erste Zeile\nzweite & letzte Zeile",
         "Beschreibung"},
        {control<QLabel>(window, "Bez_Attrib"), "ALIGN=\"center\"\nTITLE=\"&Text\"", "Attribute"},
        {control<QLabel>(window, "Bez_Einordnung"), "Kategorie: Fließtext", "Einordnung"},
    };
    for (const auto& b : blocks) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(b.block);
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->text(QAccessible::Name), QString::fromUtf8(b.text)) << b.role;
        // The description names the block's role, which tells the blocks apart for a screen
        // reader.
        EXPECT_EQ(face->text(QAccessible::Description), QString::fromUtf8(b.role));
    }
}
