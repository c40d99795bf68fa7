#include "editor/background_styler.h"

#include <QElapsedTimer>
#include <Qsci/qsciscintilla.h>
#include <algorithm>

namespace {

// A key typed while a slice is coloured waits for it at most this long.
constexpr qint64 sliceMilliseconds = 25;
constexpr long smallestSlice = 1 << 12;
constexpr long firstSlice = 1 << 16;
// A new text is shown before its colouring begins.
constexpr int newTextDelay = 100;

} // namespace

BackgroundStyler::BackgroundStyler(QsciScintilla& editor, long largestSlice)
    : editor_(editor), largestSlice_(largestSlice),
      smallestSlice_(std::min(smallestSlice, largestSlice)),
      sliceBytes_(std::min(firstSlice, largestSlice)) {
    idle_.setSingleShot(true);
    connect(&idle_, &QTimer::timeout, this, &BackgroundStyler::colourNextSlice);
    connect(&editor, &QsciScintillaBase::SCN_MODIFIED, this,
            [this](int position, int type, const char*, int length) {
                if (type & QsciScintillaBase::SC_MOD_BEFOREINSERT)
                    beforeInsert(position, length);
                if (type & QsciScintillaBase::SC_MOD_BEFOREDELETE)
                    beforeDelete(position, length);
            });
}

long BackgroundStyler::sendToEditor(unsigned int message, unsigned long wParam, long lParam) const {
    return editor_.SendScintilla(message, wParam, lParam);
}

long BackgroundStyler::endStyled() const {
    return sendToEditor(QsciScintillaBase::SCI_GETENDSTYLED);
}

void BackgroundStyler::restart() {
    keptEnd_ = 0;
    changesEnd_ = 0;
    // The lexer's line states are sized for the whole text at once: grown line by line,
    // each step would copy them, and the copies would raise the peak memory.
    if (editor_.lexer()) {
        const long lastLine = sendToEditor(QsciScintillaBase::SCI_GETLINECOUNT) - 1;
        sendToEditor(QsciScintillaBase::SCI_SETLINESTATE, lastLine,
                     sendToEditor(QsciScintillaBase::SCI_GETLINESTATE, lastLine));
    }
    idle_.start(newTextDelay);
}

void BackgroundStyler::beforeInsert(long position, long length) {
    keptEnd_ = std::max(keptEnd_, endStyled());
    sliceBytes_ = smallestSlice_;
    if (position < keptEnd_) {
        keptEnd_ += length;
        changesEnd_ = std::max(changesEnd_ > position ? changesEnd_ + length : changesEnd_,
                               position + length);
    }
    idle_.start(0);
}

void BackgroundStyler::beforeDelete(long position, long length) {
    keptEnd_ = std::max(keptEnd_, endStyled());
    sliceBytes_ = smallestSlice_;
    const long end = position + length;
    const auto shifted = [&](long p) { return p >= end ? p - length : std::min(p, position); };
    if (position < keptEnd_) {
        keptEnd_ = shifted(keptEnd_);
        changesEnd_ = std::max(shifted(changesEnd_), position);
    }
    idle_.start(0);
}

// Colours from the end of the styled part to the end of the line the slice reaches. A
// line that starts after every change and whose colours were kept is compared: when the
// lexer leaves it in the state and colour it left it in before, the kept colours after it
// stand, and the styled part reaches to their end.
void BackgroundStyler::colourNextSlice() {
    using Base = QsciScintillaBase;
    const long length = sendToEditor(Base::SCI_GETLENGTH);
    const long styled = endStyled();
    if (!editor_.lexer() || styled >= length)
        return;
    const long from =
        sendToEditor(Base::SCI_POSITIONFROMLINE, sendToEditor(Base::SCI_LINEFROMPOSITION, styled));
    const long line =
        sendToEditor(Base::SCI_LINEFROMPOSITION, std::min(length, from + sliceBytes_));
    const long lineStart = sendToEditor(Base::SCI_POSITIONFROMLINE, line);
    const long to = sendToEditor(Base::SCI_GETLINEENDPOSITION, line) < length
                        ? sendToEditor(Base::SCI_POSITIONFROMLINE, line + 1)
                        : length;
    const bool comparable = lineStart > changesEnd_ && to <= keptEnd_;
    const long keptState = comparable ? sendToEditor(Base::SCI_GETLINESTATE, line) : 0;
    const long keptStyle = comparable ? sendToEditor(Base::SCI_GETSTYLEAT, to - 1) : 0;

    QElapsedTimer timer;
    timer.start();
    sendToEditor(Base::SCI_COLOURISE, from, to);
    const qint64 took = timer.elapsed();
    if (took < sliceMilliseconds / 2)
        sliceBytes_ = std::min(largestSlice_, sliceBytes_ * 2);
    else if (took > sliceMilliseconds)
        sliceBytes_ = std::max(smallestSlice_, sliceBytes_ / 2);

    if (comparable && sendToEditor(Base::SCI_GETLINESTATE, line) == keptState &&
        sendToEditor(Base::SCI_GETSTYLEAT, to - 1) == keptStyle) {
        sendToEditor(Base::SCI_STARTSTYLING, std::min(keptEnd_, length), 0xff);
        changesEnd_ = 0;
    }
    if (endStyled() > styled)
        idle_.start(0);
}
