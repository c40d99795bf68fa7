/*
 * Writes a prepared insertion over the editor's selection and then places the caret.
 */
#include "insert/editor_insertion.h"

#include "editor/editor_control.h"

void applyInsertion(EditorControl& editor, const Insertion& insertion) {
    editor.replaceSelection(insertion.text);
    // Zero or less leaves the caret where replaceSelection put it.
    if (insertion.caretBack > 0)
        editor.setSelStart(editor.selStart() - insertion.caretBack);
}
