#pragma once

#include <QByteArray>
#include <utility>

// Styles that split a text into words and the runs between them, for the editor's
// component: it measures each run of one style as one piece and keeps the widths of
// short pieces, so a text styled this way is measured word by word, once per word.
namespace wordstyles {

// The two styles; the editor gives them the same look.
constexpr char word = 0;
constexpr char between = 1;

// Letters, digits, '_' and every byte of a non-ASCII character make up words.
bool isWordByte(char byte);

// The style of each byte of the UTF-8 text.
QByteArray of(const char* text, qsizetype length);

// Which bytes of a word styled text still want their styles, followed through changes.
// Every byte before styledEnd has its style, except text put in since: a short insertion
// keeps the word style it is given (its look is the same, it is only measured apart
// from its neighbours); a long one becomes the range still to style.
class Tracker {
public:
    static constexpr long longInsertion = 1024;

    void reset() { *this = {}; }
    void inserted(long position, long length);
    void deleted(long position, long length);
    // Takes the range still to style; empty (start == end) if there is none.
    std::pair<long, long> takePending();
    long styledEnd() const { return styledEnd_; }
    void setStyledEnd(long end) { styledEnd_ = end; }

private:
    long styledEnd_ = 0;
    long pendingStart_ = 0;
    long pendingEnd_ = 0;
};

} // namespace wordstyles
