/*
 * Passes each SearchDocument operation straight to the editor control, so finding and replacing
 * work on the live text and selection.
 */
#include "tools/editor_search_document.h"

#include "editor/editor_control.h"

qsizetype EditorSearchDocument::selectionStart() const {
    return editor_.selStart();
}

qsizetype EditorSearchDocument::selectionLength() const {
    return editor_.selLength();
}

void EditorSearchDocument::select(qsizetype start, qsizetype length) {
    editor_.setSelStart(start);
    editor_.setSelLength(length);
}

std::optional<qsizetype> EditorSearchDocument::find(const QString& needle, qsizetype from) const {
    return editor_.findIgnoringCase(needle, from);
}

QList<qsizetype> EditorSearchDocument::findAll(const QString& needle, qsizetype from) const {
    return editor_.findAllIgnoringCase(needle, from);
}

qsizetype EditorSearchDocument::size() const {
    return editor_.textLength();
}

void EditorSearchDocument::replaceSelection(const QString& text) {
    editor_.replaceSelection(text);
}

void EditorSearchDocument::replaceAll(const QList<qsizetype>& offsets, qsizetype length,
                                      const QString& replacement) {
    // Replaces the same length at every offset with one replacement text.
    editor_.replaceRanges(offsets, length, replacement);
}

// Brackets the edits in an undo action so they are undone in one step.
void EditorSearchDocument::asOneEdit(const std::function<void()>& edits) {
    editor_.beginUndoAction();
    edits();
    editor_.endUndoAction();
}
