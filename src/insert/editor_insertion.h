#pragma once

#include "insert/insertion_forms.h"

class EditorControl;

// Replaces the editor's selection with the insertion and moves the caret back as it asks.
void applyInsertion(EditorControl& editor, const Insertion& insertion);

// Wraps or replaces the current selection with the given form and texts.
void insertForm(EditorControl& editor, InsertionForm form, const QString& open,
                const QString& close = QString());
