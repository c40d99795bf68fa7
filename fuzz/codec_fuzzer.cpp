// The character-set conversions on arbitrary document bytes: Windows-1252 round trips,
// the UTF-8 load form read whole and in pieces, the preview form, UTF-16 unit counts and
// the case-folded search in the loaded text.
#include "codec/document_decoder.h"
#include "codec/folded_search.h"
#include "codec/utf16_units.h"
#include "codec/utf8_forms.h"
#include "codec/utf8_text.h"
#include "codec/windows1252.h"
#include "fuzz_check.h"

#include <QChar>
#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

// The bytes converted in pieces, checked against the whole conversion and the count.
QByteArray decodedInPieces(const QByteArray& bytes, DocumentDecoder::Charset charset,
                           DocumentDecoder::FinalLineBreak finalBreak, qsizetype pieceSize) {
    // Two decoders read the same pieces: one produces the bytes and the other only counts them, so
    // the lengths reported by lengthOfNext and lengthOfFinish can be compared with what next and
    // finish actually emit.
    DocumentDecoder decoder(charset, finalBreak);
    DocumentDecoder counter(charset, finalBreak);
    QByteArray joined;
    qsizetype counted = 0;
    // Pieces are pieceSize bytes long and the last one may be shorter. For example, 10 bytes with
    // pieceSize 4 give pieces at 0, 4 and 8 of 4, 4 and 2 bytes. Empty input gives no piece, only
    // the finish.
    for (qsizetype at = 0; at < bytes.size(); at += pieceSize) {
        const QByteArrayView piece =
            QByteArrayView(bytes).sliced(at, std::min(pieceSize, bytes.size() - at));
        joined += decoder.next(piece);
        counted += counter.lengthOfNext(piece);
    }
    // finish adds whatever the decoder has not yet emitted from the pieces, so the joined result
    // can be held against the whole conversion of the same bytes.
    joined += decoder.finish();
    counted += counter.lengthOfFinish();
    FUZZ_CHECK(joined.size() == counted);
    FUZZ_CHECK(joined == DocumentDecoder::whole(bytes, charset, finalBreak));
    return joined;
}

void checkUnitCounts(const QByteArray& utf8) {
    const QString text = utf8ToText(utf8);
    FUZZ_CHECK(utf16units::count(utf8.constData(), utf8.size()) == text.size());
    // The step grows with the count, giving 0, 1, 2, 3, 5, 7, 10, 14 and so on, so long texts are
    // sampled rather than checked at every unit count.
    for (qsizetype units = 0; units <= text.size(); units += 1 + units / 3) {
        const utf16units::Span span = utf16units::bytesFor(utf8.constData(), utf8.size(), units);
        // A span may cover fewer units than were asked for, never more, and its bytes must count
        // back to exactly its units.
        FUZZ_CHECK(span.units <= units && span.bytes <= utf8.size());
        FUZZ_CHECK(utf16units::count(utf8.constData(), span.bytes) == span.units);
    }
}

// Folds each code point on its own with QChar::toCaseFolded, as the reference that the folded
// search is compared against.
QList<char32_t> folded(const QString& text) {
    QList<char32_t> points;
    for (const char32_t point : text.toUcs4())
        points << QChar::toCaseFolded(point);
    return points;
}

// The matches a plain search over the folded code points finds, as code point offsets.
QList<qsizetype> plainMatches(const QList<char32_t>& text, const QList<char32_t>& needle) {
    QList<qsizetype> starts;
    // Matches do not overlap and the leftmost wins: after a match the scan resumes past it, so
    // searching "aaa" for "aa" gives only offset 0. An empty needle gives no matches at all.
    for (qsizetype i = 0; !needle.isEmpty() && i + needle.size() <= text.size();) {
        if (text.mid(i, needle.size()) == needle) {
            starts << i;
            i += needle.size();
        } else {
            ++i;
        }
    }
    return starts;
}

void checkFoldedSearch(const QByteArray& utf8, const QString& needle) {
    const FoldedNeedle folder(needle);
    const QList<FoldedNeedle::Match> matches = folder.findAllIn(utf8.constData(), utf8.size());
    QList<qsizetype> starts;
    for (const FoldedNeedle::Match& match : matches) {
        FUZZ_CHECK(0 <= match.start && match.start < match.end && match.end <= utf8.size());
        // Converts a match's byte start into a code point offset by decoding the prefix, so the
        // result can be compared with the reference offsets.
        starts << utf8ToText(utf8.left(match.start)).toUcs4().size();
    }
    FUZZ_CHECK(starts == plainMatches(folded(utf8ToText(utf8)), folded(needle)));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    // The piece size runs from 1 to 17 and is taken from the first byte. For example, a first byte
    // of 40 gives 40 % 17 = 6, so the size is 7. Empty input gives 1.
    const qsizetype pieceSize = 1 + (size > 0 ? data[0] % 17 : 0);

    const QString windows = windows1252::decode(bytes);
    // One character per byte and a lossless round trip are demanded for every byte value.
    FUZZ_CHECK(windows.size() == bytes.size());
    FUZZ_CHECK(windows1252::encode(windows) == bytes);
    const QByteArray windowsUtf8 = windows.toUtf8();
    // With Keep, the pieced Windows-1252 decoding must equal Qt's UTF-8 encoding of the decoded
    // text. The Drop runs are only checked for their own consistency inside decodedInPieces.
    FUZZ_CHECK(decodedInPieces(bytes, DocumentDecoder::Charset::Windows1252,
                               DocumentDecoder::FinalLineBreak::Keep, pieceSize) == windowsUtf8);
    decodedInPieces(bytes, DocumentDecoder::Charset::Windows1252,
                    DocumentDecoder::FinalLineBreak::Drop, pieceSize);
    decodedInPieces(bytes, DocumentDecoder::Charset::Utf8, DocumentDecoder::FinalLineBreak::Drop,
                    pieceSize);

    // For UTF-8, the pieced decoder with Keep must agree with loadFormUtf8. Its result must also
    // survive a decode and re-encode unchanged.
    const QByteArray loaded = utf8forms::loadFormUtf8(bytes);
    FUZZ_CHECK(decodedInPieces(bytes, DocumentDecoder::Charset::Utf8,
                               DocumentDecoder::FinalLineBreak::Keep, pieceSize) == loaded);
    FUZZ_CHECK(utf8ToText(loaded).toUtf8() == loaded); // well-formed UTF-8
    const QString text = utf8forms::loadForm(bytes);
    // Saving the loaded text must give back the same bytes as the UTF-8 load form.
    FUZZ_CHECK(utf8forms::saveForm(text) == loaded);

    const QString preview = utf8forms::previewForm(text);
    for (const QChar c : preview)
        FUZZ_CHECK(c.unicode() < 0x80);

    checkUnitCounts(loaded);
    checkUnitCounts(windowsUtf8);
    // The needle is the first 1 to 4 characters of the Windows-1252 reading of the same input; for
    // example, pieceSize 7 gives 7 % 4 = 3, so 4 characters. It is searched for in the UTF-8 load
    // form.
    checkFoldedSearch(loaded, windows.left(1 + pieceSize % 4));
    return 0;
}
