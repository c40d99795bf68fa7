#pragma once

#include <QByteArray>
#include <QByteArrayView>

// Turns a document file's bytes into the editor's UTF-8 text piece by piece, as they
// are read, so that a large document is never held whole beside the editor's copy. The
// Windows-1252 form maps each byte; the UTF-8 load form is that of utf8forms::loadForm.
// A decoder either converts (next, finish) or only counts (lengthOfNext, lengthOfFinish).
class DocumentDecoder {
public:
    enum class Charset { Windows1252, Utf8 };
    // Drop: a line break at the very end of the bytes (CR LF, CR, or both) is left out.
    enum class FinalLineBreak { Keep, Drop };

    explicit DocumentDecoder(Charset charset, FinalLineBreak finalBreak = FinalLineBreak::Keep);

    // The text of the characters the next piece completes. The last few bytes wait for
    // the next piece or for finish(): they may begin a character or be the final break.
    QByteArray next(QByteArrayView piece);
    // The text of the bytes still waiting; the bytes have ended.
    QByteArray finish();
    // The lengths of what next() and finish() would return.
    qsizetype lengthOfNext(QByteArrayView piece);
    qsizetype lengthOfFinish();

    // All the bytes at once.
    static QByteArray whole(QByteArrayView bytes, Charset charset,
                            FinalLineBreak finalBreak = FinalLineBreak::Keep);

private:
    template <typename Sink> void convert(QByteArrayView piece, bool last, Sink& sink);

    Charset charset_;
    FinalLineBreak finalBreak_;
    bool atStart_ = true;
    QByteArray pending_; // the bytes read but not yet converted
};
