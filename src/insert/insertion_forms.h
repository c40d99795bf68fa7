#pragma once

#include <QString>

// The ways a command changes the document: the result replaces the selection S in
// one step; the caret ends behind it, moved back by caretBack characters.
enum class InsertionForm {
    Insert,           // T
    InlineWrap,       // O S C
    OpenOrWrap,       // O, or O S C with a selection
    BlockWrap,        // O CRLF C, or O CRLF S CRLF C
    CompactBlockWrap, // O C, or O CRLF S CRLF C
    Comment,          // "<!--  -->" with the caret between the blanks, or "<!-- " S " -->"
};

struct Insertion {
    QString text;
    int caretBack = 0;
};

// For Insert, open is T and close is unused.
Insertion buildInsertion(InsertionForm form, const QString& open, const QString& close,
                         const QString& selection);
