/*
 * Tests the editor's key handling. It covers keys that insert text rows and place the caret, the
 * clipboard keys, keys that run menu commands or open dialogs, the Insert key's overtype mode
 * shown in a status panel, and umlauts turned into entities. Each test starts the window with an
 * empty clipboard. select() sets the whole text first and then start and length, in that order, so
 * the selection always fits the new text.
 */
#include "app/status_panels.h"
#include "editor/editor_control.h"
#include "key_typing.h"
#include "window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QTest>

class EditorKeysTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        startWindow();
        QApplication::clipboard()->clear();
    }

    EditorControl& editor() { return window->editor(); }

    void select(const QString& text, qsizetype start, qsizetype length) {
        editor().setWholeText(text);
        editor().setSelStart(start);
        editor().setSelLength(length);
    }
};

TEST_F(EditorKeysTest, TextRowsInsertAndPlaceTheCaret) {
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    const Qt::KeyboardModifiers ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    // Each case wraps the selection in brackets, presses the key and expects the result between
    // the brackets. The caret must be at 1 + caret with nothing selected. For example, Ctrl+Space
    // on "td" gives "[<td>]" with the caret at 1 + 3 = 4, just before ">".
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* selection;
        const char* result;
        int caret; // offset in the result
    } cases[] = {
        {Qt::Key_Tab, Qt::NoModifier, "", "\t", 1},
        {Qt::Key_Tab, Qt::NoModifier, "abc", "\t", 1},
        {Qt::Key_Tab, ctrl, "", "\t", 1},
        {Qt::Key_J, ctrl, "x", "</li>", 5},
        {Qt::Key_Space, ctrl, "td", "<td>", 3},
        {Qt::Key_Space, ctrl, "", "<>", 1},
        {Qt::Key_Space, ctrlShift, "p", "</p>", 3},
        {Qt::Key_Space, ctrlShift, "", "</>", 2},
        {Qt::Key_Space, Qt::ShiftModifier, "a", "{a}", 2},
        {Qt::Key_Space, Qt::ShiftModifier, "", "{}", 1},
        {Qt::Key_P, ctrlShift, "alt", "</p>", 4},
        {Qt::Key_L, ctrlShift, "", "</li>", 5},
        {Qt::Key_D, ctrlShift, "", "</dd>", 5},
        {Qt::Key_T, ctrlShift, "", "</dt>", 5},
        {Qt::Key_K, ctrlShift, "x", "/* x */", 4},
        {Qt::Key_K, ctrlShift, "", "/*  */", 3},
        {Qt::Key_A, ctrlShift, "", "\u2019", 1},
        {Qt::Key_W, ctrlShift, "Zitat", "\u201EZitat\u201C", 6},
        {Qt::Key_W, ctrlShift, "", "\u201E\u201C", 1},
        {Qt::Key_Return, ctrl, "", "<br>", 4},
        {Qt::Key_Return, ctrlShift, "", "<br style=\"clear: left\">", 24},
    };
    for (const auto& c : cases) {
        const QString selection = QString::fromUtf8(c.selection);
        // The opening bracket takes offset 0, so the selection starts at 1.
        select(QStringLiteral("[") + selection + QStringLiteral("]"), 1, selection.size());
        QTest::keyClick(&editor(), c.key, c.modifiers);
        const QString result = QString::fromUtf8(c.result);
        EXPECT_EQ(editor().wholeText(), QStringLiteral("[") + result + QStringLiteral("]"))
            << c.result;
        EXPECT_EQ(editor().selStart(), 1 + c.caret) << c.result;
        EXPECT_EQ(editor().selLength(), 0) << c.result;
    }
}

// Ctrl+Alt+C and Ctrl+Alt+J must not act as Ctrl+C and Ctrl+J. Here the clipboard stays empty and
// no "</li>" appears.
TEST_F(EditorKeysTest, TheShiftStateMustMatchExactly) {
    select(QStringLiteral("ab"), 0, 2);
    QTest::keyClick(&editor(), Qt::Key_C, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_TRUE(QApplication::clipboard()->text().isEmpty());
    select(QString(), 0, 0);
    QTest::keyClick(&editor(), Qt::Key_J, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_NE(editor().wholeText(), QStringLiteral("</li>"));
}

TEST_F(EditorKeysTest, ClipboardKeys) {
    select(QStringLiteral("Hallo Welt"), 0, 5);
    // Ctrl+C, Ctrl+X and Ctrl+V chain. "Hallo" goes to the clipboard, " Welt" is left, and the
    // paste lands at offset 5, the end.
    QTest::keyClick(&editor(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Hallo"));
    QTest::keyClick(&editor(), Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(editor().wholeText(), QStringLiteral(" Welt"));
    editor().setSelStart(5);
    QTest::keyClick(&editor(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(editor().wholeText(), QStringLiteral(" WeltHallo"));
    // The menu entries are disabled until "&Bearb." opens: the editor rows carry the keys.
    select(QStringLiteral("abc"), 1, 1);
    // Ctrl+Insert, Shift+Delete and Shift+Insert copy, cut and paste. The final panel check shows
    // Shift+Insert does not toggle overtype.
    QTest::keyClick(&editor(), Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("b"));
    QTest::keyClick(&editor(), Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_EQ(editor().wholeText(), QStringLiteral("ac"));
    QTest::keyClick(&editor(), Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(editor().wholeText(), QStringLiteral("abc"));
    EXPECT_EQ(window->statusPanels().text(QStringLiteral("Einfuegen")), QStringLiteral("Einfügen"));
}

// Copy with an empty selection empties the clipboard instead of keeping the old text.
TEST_F(EditorKeysTest, CopyWithNothingSelectedEmptiesTheClipboard) {
    QApplication::clipboard()->setText(QStringLiteral("alt"));
    select(QStringLiteral("abc"), 1, 0);
    QTest::keyClick(&editor(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(QApplication::clipboard()->text().isEmpty());
}

// With Men_CSS off, Ctrl+M wraps the selection in small tags, and Ctrl+W adds a wbr tag at the
// caret after them. Ctrl+A then selects everything.
TEST_F(EditorKeysTest, CommandRowsRunTheirCommands) {
    window->setChecked(Switch::Men_CSS, false);
    select(QStringLiteral("klein"), 0, 5);
    QTest::keyClick(&editor(), Qt::Key_M, Qt::ControlModifier);
    EXPECT_EQ(editor().wholeText(), QStringLiteral("<small>klein</small>"));
    QTest::keyClick(&editor(), Qt::Key_W, Qt::ControlModifier);
    EXPECT_EQ(editor().wholeText(), QStringLiteral("<small>klein</small><wbr>"));
    QTest::keyClick(&editor(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(editor().selectedText(), editor().wholeText());
}

TEST_F(EditorKeysTest, CtrlBRunsTheMenuEntryOnce) {
    window->setChecked(Switch::Men_CSS, true);
    select(QStringLiteral("fett"), 0, 4);
    QTest::keyClick(&editor(), Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(editor().wholeText(),
              QStringLiteral("<span style=\"font-weight: bold\">fett</span>"));
    window->setChecked(Switch::Men_CSS, false);
    select(QStringLiteral("kursiv"), 0, 6);
    QTest::keyClick(&editor(), Qt::Key_I, Qt::ControlModifier);
    EXPECT_EQ(editor().wholeText(), QStringLiteral("<i>kursiv</i>"));
}

// The host records the dialogs in the order Ctrl+E and Ctrl+R opened them. Because the dialogs
// were cancelled, the text stays "abc".
TEST_F(EditorKeysTest, DialogKeysOpenTheirDialogsAndACancelLeavesTheText) {
    select(QStringLiteral("abc"), 3, 0);
    QTest::keyClick(&editor(), Qt::Key_E, Qt::ControlModifier);
    QTest::keyClick(&editor(), Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(host.shownDialogs,
              (std::vector<QString>{QStringLiteral("Tabellenzelle"), QStringLiteral("HR")}));
    EXPECT_EQ(editor().wholeText(), QStringLiteral("abc"));
}

// A plain Insert toggles overtype and the Einfuegen panel, so a typed X replaces "a" instead of
// pushing it right. Shift+Insert and Ctrl+Insert are clipboard keys and must not toggle the mode.
TEST_F(EditorKeysTest, InsertKeyIsMirroredInThePanel) {
    StatusPanels& panels = window->statusPanels();
    QTest::keyClick(&editor(), Qt::Key_Insert);
    EXPECT_EQ(panels.text(QStringLiteral("Einfuegen")), QStringLiteral("Überschreiben"));
    EXPECT_TRUE(editor().overtype());
    select(QStringLiteral("abc"), 0, 0);
    typeText(&editor(), QStringLiteral("X"));
    EXPECT_EQ(editor().wholeText(), QStringLiteral("Xbc"));
    QTest::keyClick(&editor(), Qt::Key_Insert);
    EXPECT_EQ(panels.text(QStringLiteral("Einfuegen")), QStringLiteral("Einfügen"));
    EXPECT_FALSE(editor().overtype());
    QTest::keyClick(&editor(), Qt::Key_Insert, Qt::ShiftModifier);
    QTest::keyClick(&editor(), Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(panels.text(QStringLiteral("Einfuegen")), QStringLiteral("Einfügen"));
}

// With Men_Umlaute on, typing over the selection "abc" replaces it. Typed ä, € and ß become named
// entities, while é stays as typed. Once the switch is off, ü passes through unchanged.
TEST_F(EditorKeysTest, UmlautsBecomeEntitiesWhileTheSwitchIsOn) {
    window->setChecked(Switch::Men_Umlaute, true);
    select(QStringLiteral("abc"), 0, 3);
    typeText(&editor(), QStringLiteral("ä"));
    EXPECT_EQ(editor().wholeText(), QStringLiteral("&auml;"));
    typeText(&editor(), QStringLiteral("€éß"));
    EXPECT_EQ(editor().wholeText(), QStringLiteral("&auml;&euro;é&szlig;"));
    window->setChecked(Switch::Men_Umlaute, false);
    typeText(&editor(), QStringLiteral("ü"));
    EXPECT_EQ(editor().wholeText(), QStringLiteral("&auml;&euro;é&szlig;ü"));
}
