/*
 * Checks the special-character dialog, both built on its own and opened from the main window's
 * menu. It checks how many buttons it has and what they read, that clicking a button puts that
 * button's HTML entity in place of the selection and accepts the dialog, that Escape leaves the
 * text alone, and where the dialog appears. Window tests queue a script on the host that drives
 * the dialog once it is shown, then trigger the menu action, and host.shownDialogs records which
 * dialogs appeared.
 */
#include "dialog_script.h"
#include "dialogs/forms/sonderzeichen.h"
#include "editor/editor_control.h"
#include "window_fixture.h"

#include <QAction>
#include <QPushButton>
#include <QTest>

using SonderzeichenTest = WindowFixture;

TEST_F(SonderzeichenTest, ThirtySixButtonsAndCancel) {
    Sonderzeichen dialog;
    const QList<QPushButton*> buttons = dialog.findChildren<QPushButton*>();
    // 37 is the 36 character buttons plus the Abbrechen button, since every QPushButton child is
    // counted.
    EXPECT_EQ(buttons.size(), 37);
    auto* half = dialog.findChild<QPushButton*>(QStringLiteral("Bef_12"));
    ASSERT_NE(half, nullptr);
    EXPECT_EQ(half->text(), QStringLiteral("½"));
    EXPECT_EQ(dialog.findChild<QPushButton*>(QStringLiteral("Bef_Abbrechen"))->text(),
              QStringLiteral("Abbrechen"));
}

TEST_F(SonderzeichenTest, AButtonInsertsItsEntityAndClosesTheDialog) {
    startWindow();
    window->editor().setWholeText(QStringLiteral("und"));
    // Selects all three characters of "und" so that the inserted entity replaces them.
    window->editor().setSelLength(3);
    host.dialogScripts.push_back([](QDialog& dialog) {
        dialog.findChild<QPushButton*>(QStringLiteral("Bef_12"))->click();
        return dialog.result() == QDialog::Accepted;
    });
    window->menuAction(QStringLiteral("Men_Sonderzeichen"))->trigger();
    ASSERT_EQ(host.shownDialogs.size(), 1u);
    EXPECT_EQ(host.shownDialogs[0], QStringLiteral("Sonderzeichen"));
    EXPECT_EQ(window->editor().wholeText(), QStringLiteral("&frac12;"));
    // "&frac12;" is eight characters long, so a caret at 8 sits right after the inserted entity.
    EXPECT_EQ(window->editor().selStart(), 8);
}

TEST_F(SonderzeichenTest, EscapeInsertsNothing) {
    startWindow();
    window->editor().setWholeText(QStringLiteral("abc"));
    host.dialogScripts.push_back([](QDialog& dialog) {
        dialog.show();
        QTest::keyClick(&dialog, Qt::Key_Escape);
        // The script reports whether the dialog was accepted, and Escape rejects it.
        return dialog.result() == QDialog::Accepted;
    });
    window->menuAction(QStringLiteral("Men_Sonderzeichen"))->trigger();
    EXPECT_EQ(window->editor().wholeText(), QStringLiteral("abc"));
    // Cancelling must not reset the document's changed flag, which still reads "true".
    EXPECT_EQ(window->global().Text_geaendert, QStringLiteral("true"));
}

TEST_F(SonderzeichenTest, PlacedAtTheMainWindowCornerPlusItsOffsets) {
    startWindow();
    QPoint placed;
    notePosition(host, placed);
    window->menuAction(QStringLiteral("Men_Sonderzeichen"))->trigger();
    // twips turns the twip offsets into pixels for this window, so the dialog must sit 3000 by
    // 2500 twips from the window's frame corner.
    EXPECT_EQ(placed, window->frameGeometry().topLeft() + twips(*window, 3000, 2500));
}

TEST_F(SonderzeichenTest, TheClickedButtonIsTheResult) {
    Sonderzeichen dialog;
    dialog.findChild<QPushButton*>(QStringLiteral("Bef_mdash"))->click();
    // The base call is qualified because Sonderzeichen::result() hides it and returns the chosen
    // entity instead.
    EXPECT_EQ(dialog.QDialog::result(), QDialog::Accepted);
    EXPECT_EQ(dialog.result().entity, QStringLiteral("&mdash;"));
}
