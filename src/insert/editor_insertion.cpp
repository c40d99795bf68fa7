#include "insert/editor_insertion.h"

#include "editor/editor_control.h"

void applyInsertion(EditorControl& editor, const Insertion& insertion) {
    editor.replaceSelection(insertion.text);
    if (insertion.caretBack > 0)
        editor.setSelStart(editor.selStart() - insertion.caretBack);
}

void insertForm(EditorControl& editor, InsertionForm form, const QString& open,
                const QString& close) {
    applyInsertion(editor, buildInsertion(form, open, close, editor.selectedText()));
}
