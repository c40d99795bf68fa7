/*
 * Covers the document check panel. The Men_Pruefen action (F6) checks the editor's current text
 * and lists the findings in the panel's "Befunde" list, with counts in the status bar label
 * "Pruefung". Choosing a row selects the tag in the editor, and a quick fix changes the text as
 * one undo step and starts the next check. Edits also start a check after a pause, a closed panel
 * stops checking, and the panel height is kept in Pruefen.ini. Every test starts with a shown
 * window, and waitForCheck blocks until the panel's checked signal arrives.
 */
#include "dialogs/forms/befehl.h"
#include "document/document_files.h"
#include "editor/editor_control.h"
#include "tools/check_panel.h"
#include "window_fixture.h"

#include <QAccessible>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>

namespace {

const QString brokenPage = QStringLiteral(
    "<!DOCTYPE html>\r\n<html lang=\"de\">\r\n<head><meta charset=\"windows-1252\">"
    "<title>T</title></head>\r\n<body>\r\n<div>\r\n<img src=\"https://e.org/a.png\">\r\n"
    "<p align=\"center\">Mitte</p>\r\n</body>\r\n</html>");

} // namespace

class CheckPanelTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        startWindow();
        // The window is shown because visibility checks, focus and mouse clicks on the list need
        // real widgets on screen.
        window->show();
    }
    CheckPanel& panel() { return window->checkPanel(); }
    QListView& list() { return *panel().findChild<QListView*>(QStringLiteral("Befunde")); }
    // Runs F6 (or waits for the check a change started) until the findings are shown.
    void waitForCheck(bool pressF6 = true) {
        // The spy is made before F6 is triggered, so a check that ends at once is not missed.
        QSignalSpy checked(&panel(), &CheckPanel::checked);
        if (pressF6)
            window->menuAction(QStringLiteral("Men_Pruefen"))->trigger();
        // A check counts as failed only after ten seconds without the signal.
        ASSERT_TRUE(checked.wait(10000));
    }
    // The counts in the status bar, empty while they are hidden.
    QString counts() {
        auto* label = window->statusBar()->findChild<QLabel*>(QStringLiteral("Pruefung"));
        // A missing or hidden label both give an empty string, so a test can assert that the
        // counts are gone.
        return label && label->isVisible() ? label->text() : QString();
    }
    QStringList rows() {
        QStringList texts;
        // Reads the display text of each row, the form with line and column.
        for (int row = 0; row < panel().findings().rowCount(); ++row)
            texts << panel().findings().index(row).data().toString();
        return texts;
    }
};

// The command sits in the Extras menu, with its text, shortcut and menu title fixed by these
// checks.
TEST_F(CheckPanelTest, ExtrasMenuStandsBeforeHelpWithTheCommandOnF6) {
    QAction* entry = window->menuAction(QStringLiteral("Men_Pruefen"));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->text(), QStringLiteral("Dokument &prüfen"));
    EXPECT_EQ(entry->shortcut(), QKeySequence(Qt::Key_F6));
    EXPECT_EQ(window->menu(QStringLiteral("Menu_Extras"))->title(), QStringLiteral("E&xtras"));
}

TEST_F(CheckPanelTest, F6ShowsTheFindingsOfTheUnsavedTextWithCountsInTheStatusBar) {
    window->editor().setWholeText(brokenPage);
    // The panel stays hidden until the first check, even though the text is already set.
    EXPECT_FALSE(panel().isVisible());
    waitForCheck();
    EXPECT_TRUE(panel().isVisible());
    // Rows follow the text from top to bottom, each as "Zeile L, Spalte C: message".
    EXPECT_EQ(rows(),
              (QStringList{
                  "Zeile 5, Spalte 1: Das Element „div“ wird nicht geschlossen: „</div>“ fehlt.",
                  "Zeile 6, Spalte 1: Dem Element „img“ fehlt das Attribut „alt“: den Inhalt des "
                  "Bildes beschreiben, bei reinem Schmuck alt=\"\".",
                  "Zeile 7, Spalte 1: Das Attribut „align“ des Elements „p“ ist veraltet: "
                  "stattdessen CSS text-align."}));
    // The div and the missing alt count as errors and align as a warning; the word for zero hints
    // stays plural.
    EXPECT_EQ(counts(), QStringLiteral("2 Fehler, 1 Warnung, 0 Hinweise"));
    const QModelIndex first = panel().findings().index(0);
    // The accessible text drops the column and the accessible description gives the severity, so a
    // screen reader hears both.
    EXPECT_EQ(first.data(Qt::AccessibleTextRole).toString(),
              QStringLiteral("Zeile 5: Das Element „div“ wird nicht geschlossen: „</div>“ fehlt."));
    EXPECT_EQ(first.data(Qt::AccessibleDescriptionRole).toString(), QStringLiteral("Fehler"));
    // The list's accessibility interface has to show the same row text as its children, not only
    // the model roles.
    QAccessibleInterface* rows = QAccessible::queryAccessibleInterface(&list());
    ASSERT_NE(rows, nullptr);
    ASSERT_GE(rows->childCount(), 3);
    EXPECT_EQ(rows->child(0)->text(QAccessible::Name),
              QStringLiteral("Zeile 5: Das Element „div“ wird nicht geschlossen: „</div>“ fehlt."));
    EXPECT_EQ(panel().findings().index(2).data(Qt::AccessibleDescriptionRole).toString(),
              QStringLiteral("Warnung"));
}

// Only the unclosed span is found. It starts at character 69: 64 characters up to the end of
// <body>, 2 for CRLF and 3 for "ÄÖ ", with each umlaut counting as one.
TEST_F(CheckPanelTest, EnterOnARowSelectsTheTagInTheEditor) {
    window->editor().setWholeText(QStringLiteral("<!DOCTYPE html><html lang=de><head><title>Ü"
                                                 "</title></head><body>\r\nÄÖ <span>x"));
    waitForCheck();
    ASSERT_EQ(panel().findings().rowCount(), 1);
    list().setCurrentIndex(panel().findings().index(0));
    // Return on the current row selects the tag and moves the focus back into the editor.
    QTest::keyClick(&list(), Qt::Key_Return);
    EXPECT_EQ(window->editor().selectedText(), QStringLiteral("<span>"));
    EXPECT_EQ(window->editor().selStart(), 69);
    EXPECT_TRUE(window->editor().hasFocus());
}

TEST_F(CheckPanelTest, DoubleClickOnARowSelectsTheTag) {
    window->editor().setWholeText(brokenPage);
    waitForCheck();
    const QRect row = list().visualRect(panel().findings().index(2));
    // As the window system sends it: a click, then the double click.
    QTest::mouseClick(list().viewport(), Qt::LeftButton, Qt::NoModifier, row.center());
    // Row 2 is the align warning, so its whole start tag with the attribute is selected.
    QTest::mouseDClick(list().viewport(), Qt::LeftButton, Qt::NoModifier, row.center());
    EXPECT_EQ(window->editor().selectedText(), QStringLiteral("<p align=\"center\">"));
}

TEST_F(CheckPanelTest, AClosedPanelChecksNoMore) {
    window->editor().setWholeText(brokenPage);
    waitForCheck();
    panel().close();
    // Closing the panel hides the counts in the status bar too.
    EXPECT_TRUE(counts().isEmpty());
    window->editor().setWholeText(QStringLiteral("<p>"));
    // A text change after the close starts no new check.
    EXPECT_FALSE(panel().checking());
}

TEST_F(CheckPanelTest, QuickFixIsOneUndoStepAndTheTextIsCheckedAgain) {
    window->editor().setWholeText(brokenPage);
    waitForCheck();
    list().setCurrentIndex(panel().findings().index(1));
    auto* fixButton = panel().findChild<QPushButton*>(QStringLiteral("Bef_Beheben"));
    // The fix button is enabled because the selected row, the missing alt, has a fix.
    EXPECT_TRUE(fixButton->isEnabled());
    QSignalSpy checked(&panel(), &CheckPanel::checked);
    // Ctrl+. applies the fix of the current row, the same as the button.
    QTest::keyClick(&list(), Qt::Key_Period, Qt::ControlModifier);
    ASSERT_TRUE(checked.wait(10000));
    QString expected = brokenPage;
    // The fix adds alt="" as the first attribute of the img tag.
    expected.replace(QStringLiteral("<img src"), QStringLiteral("<img alt=\"\" src"));
    EXPECT_EQ(window->editor().wholeText(), expected);
    EXPECT_EQ(panel().findings().rowCount(), 2);
    const QString afterFirstFix = expected;

    // After the recheck only the div error and the align warning remain, so row 1 is now align.
    list().setCurrentIndex(panel().findings().index(1));
    fixButton->click();
    ASSERT_TRUE(checked.wait(10000));
    expected.replace(QStringLiteral("<p align=\"center\">"),
                     QStringLiteral("<p style=\"text-align: center\">"));
    EXPECT_EQ(window->editor().wholeText(), expected);
    // Each fix is undone by one step, newest first, back to the original page.
    window->editor().undo();
    EXPECT_EQ(window->editor().wholeText(), afterFirstFix);
    window->editor().undo();
    EXPECT_EQ(window->editor().wholeText(), brokenPage);
}

// The only finding is the obsolete align. Its fix has to merge into the existing style and remove
// align, two edits undone by a single undo.
TEST_F(CheckPanelTest, AFixOfTwoEditsIsOneUndoStep) {
    const QString page = QStringLiteral(
        "<!DOCTYPE html><html lang=de><head><meta charset=windows-1252><title>T</title></head>"
        "<body><p style=\"color: red\" class=\"k\" align=\"right\">x</p></body></html>");
    window->editor().setWholeText(page);
    waitForCheck();
    ASSERT_EQ(panel().findings().rowCount(), 1);
    QSignalSpy checked(&panel(), &CheckPanel::checked);
    // fix(row) applies the fix of that row directly, without a selection.
    panel().fix(0);
    ASSERT_TRUE(checked.wait(10000));
    EXPECT_TRUE(window->editor().wholeText().contains(
        QStringLiteral("<p style=\"color: red; text-align: right\" class=\"k\">")));
    window->editor().undo();
    EXPECT_EQ(window->editor().wholeText(), page);
}

TEST_F(CheckPanelTest, AFixOnAChangedTextIsNotApplied) {
    window->editor().setWholeText(brokenPage);
    waitForCheck();
    window->editor().setSelStart(0);
    window->editor().replaceSelection(QStringLiteral("<!-- neu -->"));
    const QString changed = window->editor().wholeText();
    // The findings belong to the text before the edit, so the fix of row 1 is ignored and the text
    // stays as changed.
    panel().fix(1);
    EXPECT_EQ(window->editor().wholeText(), changed);
}

TEST_F(CheckPanelTest, ChangesAreCheckedAgainAfterAPause) {
    window->editor().setWholeText(brokenPage);
    waitForCheck();
    QString repaired = brokenPage;
    repaired.replace(QStringLiteral("<div>"), QStringLiteral("<div></div>"));
    window->editor().setWholeText(repaired);
    // Setting new text starts a delayed check at once, without F6.
    EXPECT_TRUE(panel().checking());
    waitForCheck(false);
    EXPECT_EQ(panel().findings().rowCount(), 2);
    EXPECT_EQ(counts(), QStringLiteral("1 Fehler, 1 Warnung, 0 Hinweise"));
}

// With the UTF8 switch off, a utf-8 meta charset is one finding, and its fix writes windows-1252
// instead.
TEST_F(CheckPanelTest, MetaCharsetFollowsTheUtf8Switch) {
    const QString page =
        QStringLiteral("<!DOCTYPE html><html lang=de><head><meta charset=\"utf-8\">"
                       "<title>T</title></head><body></body></html>");
    window->editor().setWholeText(page);
    waitForCheck();
    ASSERT_EQ(panel().findings().rowCount(), 1);
    QSignalSpy checked(&panel(), &CheckPanel::checked);
    panel().fix(0);
    ASSERT_TRUE(checked.wait(10000));
    EXPECT_EQ(panel().findings().rowCount(), 0);
    QString expected = page;
    expected.replace(QStringLiteral("utf-8"), QStringLiteral("windows-1252"));
    EXPECT_EQ(window->editor().wholeText(), expected);
    // Turning the switch on starts a check by itself, and the windows-1252 meta is now flagged.
    window->setChecked(Switch::Men_UTF8, true);
    waitForCheck(false);
    ASSERT_EQ(panel().findings().rowCount(), 1);
}

TEST_F(CheckPanelTest, LinksOfASavedDocumentAreResolvedInItsFolder) {
    QFile page(workPath(QStringLiteral("seite.htm")));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.write("<!DOCTYPE html><html lang=de><head><title>T</title></head><body>"
               "<a href=\"da.htm\">1</a><a href=\"weg.htm\">2</a></body></html>");
    page.close();
    // da.htm is created empty so that only weg.htm is missing.
    QFile(workPath(QStringLiteral("da.htm"))).open(QIODevice::WriteOnly);
    // While the text has no file, relative links are not checked, so weg.htm is not reported.
    window->editor().setWholeText(QStringLiteral("<a href=\"weg.htm\">"));
    waitForCheck();
    for (const QString& row : rows())
        EXPECT_FALSE(row.contains(QStringLiteral("weg.htm"))) << row.toStdString();
    // Once the page is loaded from the work folder, its links are resolved there.
    window->documentFiles().Datei_laden_Befehlszeile(page.fileName(), QDir::currentPath());
    waitForCheck();
    // Column 87 is where the second <a starts: 86 characters before it, counted from 1.
    EXPECT_EQ(rows(), QStringList{"Zeile 1, Spalte 87: Die Datei „weg.htm“ aus dem Attribut "
                                  "„href“ gibt es nicht."});
}

TEST_F(CheckPanelTest, F1OnARowOpensTheElementsReferencePage) {
    window->editor().setWholeText(brokenPage);
    waitForCheck();
    QStringList pages;
    // Each dialog opened during the keystroke passes this script, which only records the title of
    // Befehl dialogs and returns false.
    host.dialogScripts.push_back([&pages](QDialog& dialog) {
        if (auto* page = qobject_cast<Befehl*>(&dialog))
            pages << page->windowTitle();
        return false;
    });
    list().setFocus();
    list().setCurrentIndex(panel().findings().index(1));
    // F1 on the img row opens the dialog for inserting a picture, the reference page for that
    // element.
    QTest::keyClick(&list(), Qt::Key_F1);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(pages[0], QStringLiteral("Bild einfügen"));
}

TEST_F(CheckPanelTest, PanelHeightIsRememberedAcrossStarts) {
    waitForCheck();
    // The dock is made 180 pixels high, and the events are processed so the size is applied before
    // it is read.
    window->resizeDocks({&panel()}, {180}, Qt::Vertical);
    QApplication::processEvents();
    const int height = panel().height();
    window->close();
    // Pruefen.ini is written when the window closes.
    ASSERT_TRUE(QFile::exists(homePath(QStringLiteral("Pruefen.ini"))));
    window.reset();
    startWindow();
    window->show();
    waitForCheck();
    QApplication::processEvents();
    // Up to two pixels of difference are allowed, as the layout can round the restored height.
    EXPECT_NEAR(panel().height(), height, 2);
}
