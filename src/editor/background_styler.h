#pragma once

#include <QObject>
#include <QTimer>

class QsciScintilla;

// Colours the text beyond the visible part while the program is idle, a slice at a
// time, so that a jump anywhere in a large document finds it coloured. After a change
// the colouring goes on only until the lexer leaves a line in the state it left it in
// before the change: the unchanged text after that line keeps the colours it had.
// It follows the changes through the editor's notices sent before a change, which the
// editor's event mask must include (SC_MOD_BEFOREINSERT, SC_MOD_BEFOREDELETE).
class BackgroundStyler : public QObject {
public:
    // A slice colours at most largestSlice bytes, and always to the end of a line.
    explicit BackgroundStyler(QsciScintilla& editor, long largestSlice = 1 << 22);

    // The whole text or the lexer was replaced: everything is coloured afresh.
    void restart();
    // Whether more is to be coloured.
    bool working() const { return idle_.isActive(); }

private:
    void beforeInsert(long position, long length);
    void beforeDelete(long position, long length);
    void colourNextSlice();
    long endStyled() const;
    long sendToEditor(unsigned int message, unsigned long wParam = 0, long lParam = 0) const;

    QsciScintilla& editor_;
    QTimer idle_;
    // Up to here the colours beyond the styled part are those from before the changes
    // since the last slice; the changes all lie before changesEnd_.
    long keptEnd_ = 0;
    long changesEnd_ = 0;
    // The bytes coloured in one slice: small after a change, so that the colouring can
    // stop soon, then adjusted to what fits into the time of a slice.
    long largestSlice_;
    long smallestSlice_;
    long sliceBytes_;
};
