#pragma once

#include "insert/insertion_forms.h"

class EditorControl;

// Replaces the editor's selection with the insertion and moves the caret back as it asks.
void applyInsertion(EditorControl& editor, const Insertion& insertion);
