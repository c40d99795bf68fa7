/*
 * Handles the editor's key events through a table. keyDown walks keyRows in order, and the first
 * row whose key and shift state match either runs a named command or inserts text built from the
 * row, optionally wrapping the selection. Insert without Ctrl or Shift alone toggles overwrite
 * mode and reports the new mode through the constructor's callback. keyPress replaces a typed
 * character with its entity while the Men_Umlaute switch is on. None of this takes effect until
 * attach installs the two handlers on the editor.
 */
#include "app/editor_keys.h"

#include "editor/command_registry.h"
#include "editor/editor_control.h"
#include "editor/window_frame.h"
#include "insert/editor_insertion.h"
#include "insert/entity_table.h"

namespace {

// Matches any shift state; only the Tab row uses it, so Tab and Shift+Tab both insert a tab
// character.
constexpr int AnyShift = -1;
constexpr int Shift = EditorControl::ShiftMask;
constexpr int Ctrl = EditorControl::CtrlMask;
// Shift states are compared exactly, so a Ctrl row does not match when Shift is also held;
// Ctrl+Shift needs its own rows.
constexpr int CtrlShift = Ctrl | Shift;

// A row either runs a command or inserts before + S + after, then moves the caret back.
struct KeyRow {
    int key;
    int shiftState;
    // Null for a text row, which then inserts before, the selection when after is set, and after.
    const char* command;
    const char* before = "";
    const char* after = "";
    // The number of characters the caret is moved back after inserting. For example, Ctrl+Space
    // inserts "<>" with 1, leaving the caret between the brackets.
    int caretBack = 0;
};

// Tested in this order; the first row that matches takes the key.
constexpr KeyRow keyRows[] = {
    {Qt::Key_Tab, AnyShift, nullptr, "\t"},
    {Qt::Key_C, Ctrl, "Men_Kopieren"},
    {Qt::Key_V, Ctrl, "Men_Einfuegen"},
    {Qt::Key_X, Ctrl, "Men_Ausschneiden"},
    {Qt::Key_Insert, Ctrl, "Men_Kopieren"},
    {Qt::Key_Insert, Shift, "Men_Einfuegen"},
    {Qt::Key_Delete, Shift, "Men_Ausschneiden"},
    {Qt::Key_M, Ctrl, "Men_Small"},
    {Qt::Key_A, Ctrl, "Men_Alles_markieren"},
    {Qt::Key_E, Ctrl, "Men_Tabellenzelle"},
    {Qt::Key_R, Ctrl, "Men_HR"},
    {Qt::Key_J, Ctrl, nullptr, "</li>"},
    {Qt::Key_W, Ctrl, "Men_WBR"},
    {Qt::Key_Y, Ctrl, "Men_shy"},
    {Qt::Key_B, Ctrl, nullptr, "<b>", "</b>"},
    {Qt::Key_I, Ctrl, nullptr, "<i>", "</i>"},
    {Qt::Key_U, Ctrl, nullptr, "<u>", "</u>"},
    {Qt::Key_Space, Ctrl, nullptr, "<", ">", 1},
    {Qt::Key_Space, CtrlShift, nullptr, "</", ">", 1},
    {Qt::Key_Space, Shift, nullptr, "{", "}", 1},
    {Qt::Key_Return, Ctrl, "M_BR_Standard"},
    {Qt::Key_Enter, Ctrl, "M_BR_Standard"},
    {Qt::Key_Return, CtrlShift, "M_BR_LEFT"},
    {Qt::Key_Enter, CtrlShift, "M_BR_LEFT"},
    {Qt::Key_P, CtrlShift, nullptr, "</p>"},
    {Qt::Key_L, CtrlShift, nullptr, "</li>"},
    {Qt::Key_D, CtrlShift, nullptr, "</dd>"},
    {Qt::Key_T, CtrlShift, nullptr, "</dt>"},
    {Qt::Key_K, CtrlShift, nullptr, "/* ", " */", 3},
    {Qt::Key_A, CtrlShift, nullptr, "\u2019"},
    {Qt::Key_W, CtrlShift, nullptr, "\u201E", "\u201C", 1},
};

} // namespace

void EditorKeys::attach() {
    c_.editor.setKeyDownHandler([this](int key, int shift) { return keyDown(key, shift); });
    c_.editor.setKeyPressHandler([this](QChar character) { return keyPress(character); });
}

bool EditorKeys::keyDown(int key, int shiftState) {
    // Shift+Tab arrives as Backtab.
    if (key == Qt::Key_Backtab)
        key = Qt::Key_Tab;
    for (const KeyRow& row : keyRows) {
        // For example, Ctrl+Shift+C matches no row here, because the only C row wants Ctrl alone.
        if (row.key != key || (row.shiftState != AnyShift && row.shiftState != shiftState))
            continue;
        if (row.command) {
            c_.commands.run(QString::fromLatin1(row.command));
        } else {
            // Text rows with an "after" part wrap the selection; the others replace it.
            const QString after = QString::fromUtf8(row.after);
            // With Ctrl+B and "x" selected, the insertion is "<b>x</b>". Ctrl+J has no after part,
            // so it replaces the selection with "</li>".
            const QString selection = after.isEmpty() ? QString() : c_.editor.selectedText();
            applyInsertion(c_.editor,
                           {QString::fromUtf8(row.before) + selection + after, row.caretBack});
        }
        // The key is taken, so the editor does not handle it as well.
        return true;
    }
    // Ctrl+Insert and Shift+Insert have already been taken by the table, so plain Insert and other
    // combinations such as Ctrl+Shift+Insert end up here.
    if (key == Qt::Key_Insert && shiftState != Shift && shiftState != Ctrl) {
        // Toggled here for every shift state, so that the panel always shows the mode.
        c_.editor.setOverwriteMode(!c_.editor.overwriteMode());
        // The callback receives the mode after the toggle.
        modeChanged_(c_.editor.overwriteMode());
        return true;
    }
    return false;
}

bool EditorKeys::keyPress(QChar character) {
    // With the switch off, every character goes to the editor unchanged.
    if (!c_.frame.isChecked(Switch::Men_Umlaute))
        return false;
    const auto entity = entityFor(character);
    // Characters without an entity are left to the editor.
    if (!entity)
        return false;
    c_.editor.replaceSelection(*entity);
    return true;
}
