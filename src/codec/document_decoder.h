#pragma once

#include <QByteArray>

// Turns a document file's bytes into the editor's UTF-8 text piece by piece, so that a
// large document never needs a second whole copy. The Windows-1252 form maps each byte;
// the UTF-8 load form is that of utf8forms::loadForm.
class DocumentDecoder {
public:
    enum class Charset { Windows1252, Utf8 };

    // The bytes must outlive the decoder.
    DocumentDecoder(const QByteArray& bytes, Charset charset);

    // The length of the whole converted text, in bytes.
    qsizetype outputLength() const;
    bool atEnd() const { return position_ >= bytes_.size(); }
    // Converts the characters that start within the next chunkSize bytes.
    QByteArray next(qsizetype chunkSize);

private:
    const QByteArray& bytes_;
    Charset charset_;
    bool unchanged_; // blanks only: the text stays as it is
    qsizetype position_;
};
