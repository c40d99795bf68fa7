/*
 * Tests the conversions between editor text and file bytes. saveForm writes plain UTF-8, loadForm
 * reads UTF-8 and falls back to Windows-1252 for bytes that form no valid sequence, and
 * previewForm writes non-ASCII characters as numeric references. DocumentDecoder is checked to
 * give the same bytes and the same lengths whether its input comes whole or in pieces, and to drop
 * only a final line break when told to. A seeded random round trip covers inputs that the listed
 * cases do not reach.
 */
#include "codec/document_decoder.h"
#include "codec/utf8_forms.h"
#include "codec/windows1252.h"

#include <QRandomGenerator>
#include <algorithm>
#include <gtest/gtest.h>

// Saving rewrites nothing: the no-break space and text that only looks like a reference keep their
// bytes.
TEST(Utf8Forms, SaveFormIsPlainUtf8WithoutByteOrderMark) {
    const struct {
        const char* text; // UTF-8 literal
        QByteArray bytes;
    } cases[] = {
        {"Grüße\r\n", QByteArray("\x47\x72\xC3\xBC\xC3\x9F\x65\x0D\x0A")},
        {"ê", QByteArray("\xC3\xAA")},
        {"€‚™", QByteArray("\xE2\x82\xAC\xE2\x80\x9A\xE2\x84\xA2")},
        {"&#130;", QByteArray("&#130;")},
        {"\xC2\xA0", QByteArray("\xC2\xA0")},
        {"   ", QByteArray("   ")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(utf8forms::saveForm(QString::fromUtf8(c.text)), c.bytes) << c.text;
}

// Each of the 57 characters must save as its standard UTF-8 bytes and load back as itself.
TEST(Utf8Forms, EveryCharacterOfTheOldTableKeepsItsBytes) {
    // The 57 characters converted before, with their UTF-8 bytes.
    const char16_t characters[] = {
        0x20AC, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x2030, 0x2039, 0x2018,
        0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x2122, 0x203A, 0xA2,   0xA3,
        0xA4,   0xA5,   0xA6,   0xA7,   0xA9,   0xAB,   0xAC,   0xAE,   0xAF,   0xB0,
        0xB1,   0xB2,   0xB3,   0xB4,   0xB5,   0xB6,   0xB7,   0xB9,   0xBB,   0xBC,
        0xBD,   0xBE,   0xC4,   0xD6,   0xD7,   0xD8,   0xDC,   0xDF,   0xE0,   0xE1,
        0xE4,   0xE8,   0xE9,   0xF6,   0xF7,   0xF8,   0xFC,
    };
    // Guards the table, so an entry dropped or added by mistake fails here.
    ASSERT_EQ(std::size(characters), 57u);
    for (const char16_t c : characters) {
        const QString text(QChar{c});
        const QByteArray bytes = utf8forms::saveForm(text);
        EXPECT_EQ(bytes, text.toUtf8());
        EXPECT_EQ(utf8forms::loadForm(bytes), text) << int(c);
    }
}

// The cases show a leading byte order mark dropped while one inside the text is kept, the no-break
// space and soft hyphen loaded as &nbsp; and &shy;, and incomplete, overlong or out-of-range
// sequences read one byte at a time.
TEST(Utf8Forms, LoadFormReadsUtf8AndFallsBackToWindows1252PerByte) {
    const struct {
        QByteArray bytes;
        const char* text; // UTF-8 literal
    } cases[] = {
        {QByteArray("Gr\xC3\xBC\xC3\x9F"
                    "e"),
         "Grüße"},
        {QByteArray("\xC3\xAA"), "ê"},
        {QByteArray("a\xC2\xA0"
                    "b\xC2\xAD"
                    "c"),
         "a&nbsp;b&shy;c"},
        {QByteArray("\xEF\xBB\xBF"
                    "abc"),
         "abc"},
        {QByteArray("a\xEF\xBB\xBF"
                    "b"),
         "a\xEF\xBB\xBF"
         "b"},
        {QByteArray("Gr\xFC\xDF"
                    "e \x80"),
         "Grüße €"},
        {QByteArray("\xC3"), "Ã"},
        {QByteArray("\xC3\x28"), "Ã("},
        {QByteArray("\xE2\x82"), "â‚"},
        {QByteArray("\xC0\xAF"), "À¯"},
        {QByteArray("\xED\xA0\x80"), "í\xC2\xA0€"},
        {QByteArray("\xF0\x9F\x98\x80"), "\xF0\x9F\x98\x80"},
        {QByteArray("\xF4\x90\x80\x80"), "ô\xC2\x90€€"},
        {QByteArray("\x81\x8D\x8F\x90\x9D"), "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D"},
        {QByteArray("a\0b", 3), nullptr},
        {QByteArray("  "), "  "},
    };
    for (const auto& c : cases) {
        // A null text marks the case with a NUL byte, which a C string cannot hold, so that
        // expected text is built with arg(QChar(0)).
        const QString expected =
            c.text ? QString::fromUtf8(c.text) : QString(QStringLiteral("a%1b")).arg(QChar(0));
        EXPECT_EQ(utf8forms::loadForm(c.bytes), expected) << c.bytes.toHex().constData();
    }
    // Only the first of two byte order marks goes.
    EXPECT_EQ(utf8forms::loadForm(QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF"
                                             "a")),
              QString(QChar(0xFEFF)) + QLatin1Char('a'));
}

TEST(Utf8Forms, PreviewFormUsesWindows1252CodesThenCodePoints) {
    const struct {
        const char* text;
        const char* preview;
    } cases[] = {
        {"Ärger für 5 €", "&#196;rger f&#252;r 5 &#128;"},
        {"ä", "&#228;"},
        {"ê\xC2\xA0", "&#234;&#160;"},
        {"\xC4\x87", "&#263;"},
        {"\xF0\x9F\x98\x80", "&#128512;"},
        {"<p>plain</p>\r\n", "<p>plain</p>\r\n"},
        {"   ", "   "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(utf8forms::previewForm(QString::fromUtf8(c.text)), QString::fromUtf8(c.preview));
}

TEST(Utf8Forms, RandomBytesLoadSafelyAndRoundTrip) {
    // A fixed seed makes every run draw the same 4000 inputs, so a failure can be repeated.
    QRandomGenerator random(20241213);
    for (int round = 0; round < 4000; ++round) {
        // bounded excludes its upper end, so the lengths run from 0 to 63.
        QByteArray bytes(int(random.bounded(0, 64)), Qt::Uninitialized);
        for (char& b : bytes) {
            // Mostly high bytes, so that partial and whole sequences both occur often.
            const quint32 pick = random.bounded(0, 10);
            // Picks 0 to 2 give ASCII and 3 to 8 a high byte, while pick 9 writes 0xC2, which
            // starts a two-byte UTF-8 sequence, so whole and broken sequences both occur.
            b = char(pick < 3 ? random.bounded(0, 128) : random.bounded(0x80, 0x100));
            if (pick == 9)
                b = char(0xC2);
        }
        const QString loaded = utf8forms::loadForm(bytes);
        // Windows-1252 decoding and encoding must round trip for any bytes at all.
        EXPECT_EQ(windows1252::decode(windows1252::encode(windows1252::decode(bytes))),
                  windows1252::decode(bytes));
        EXPECT_EQ(windows1252::encode(windows1252::decode(bytes)), bytes);
        // Such texts are skipped because loadForm changes them: U+00A0 and U+00AD load as &nbsp;
        // and &shy;, and a leading U+FEFF is dropped, so saving and loading again could not give
        // the same text.
        const bool excluded = loaded.contains(QChar(0xA0)) || loaded.contains(QChar(0xAD)) ||
                              loaded.startsWith(QChar(0xFEFF));
        if (!excluded) {
            EXPECT_EQ(utf8forms::loadForm(utf8forms::saveForm(loaded)), loaded)
                << bytes.toHex().constData();
        }
    }
}

namespace {

using Charset = DocumentDecoder::Charset;
using FinalLineBreak = DocumentDecoder::FinalLineBreak;

// text gathers the output of next and finish; counted gathers what the second decoder reports as
// the length of the same pieces.
struct Decoded {
    QByteArray text;
    qsizetype counted = 0;
};

// The bytes handed over in pieces of the given size, converted and counted.
Decoded inPieces(const QByteArray& bytes, qsizetype piece, Charset charset,
                 FinalLineBreak finalBreak) {
    // Two decoders over the same pieces, one producing text and one only lengths, so the test can
    // check that the lengths add up to the text's size; each keeps its state from piece to piece.
    DocumentDecoder decoder(charset, finalBreak);
    DocumentDecoder counter(charset, finalBreak);
    Decoded decoded;
    for (qsizetype at = 0; at < bytes.size(); at += piece) {
        // min keeps the last piece inside the buffer: 10 bytes in pieces of 4 are read as 4, 4 and
        // 2.
        decoded.text += decoder.next(
            QByteArrayView(bytes).sliced(at).first(std::min(piece, bytes.size() - at)));
        decoded.counted += counter.lengthOfNext(
            QByteArrayView(bytes).sliced(at).first(std::min(piece, bytes.size() - at)));
    }
    // finish gives out what the decoder held back, such as an unfinished sequence or a pending
    // line break.
    decoded.text += decoder.finish();
    decoded.counted += counter.lengthOfFinish();
    return decoded;
}

} // namespace

// The input starts with a byte order mark and holds unfinished sequences and two CR LF pairs, so
// pieces of 1 to 8 bytes cut them at every possible place.
TEST(DocumentDecoder, PiecesOfAnySizeGiveTheWholeText) {
    const QByteArray bytes("\xEF\xBB\xBF"
                           "a\xC3\xA4\xE2\x82\xAC\xC2\xA0"
                           "b\xFC\xF0\x9F\x98\x80\xC3"
                           "\r\n\xC2\xAD\xE2\x82\r\n");
    for (const auto charset : {Charset::Utf8, Charset::Windows1252}) {
        for (const auto finalBreak : {FinalLineBreak::Keep, FinalLineBreak::Drop}) {
            const QByteArray whole = DocumentDecoder::whole(bytes, charset, finalBreak);
            for (qsizetype piece = 1; piece <= 8; ++piece) {
                const Decoded decoded = inPieces(bytes, piece, charset, finalBreak);
                EXPECT_EQ(decoded.text, whole) << piece;
                EXPECT_EQ(decoded.counted, whole.size()) << piece;
            }
        }
    }
    // With Windows-1252, whole matches plain per-byte decoding converted to UTF-8, byte order mark
    // bytes included.
    EXPECT_EQ(DocumentDecoder::whole(bytes, Charset::Windows1252),
              windows1252::decode(bytes).toUtf8());
}

// With Drop, a final CR LF or CR goes, and "a\r\r\n" loses all three; a final lone LF stays, only
// the last of two CR LF pairs goes, and a break behind unfinished bytes still goes while those
// bytes are read as Windows-1252.
TEST(DocumentDecoder, OnlyTheLineBreakAtTheVeryEndIsDropped) {
    const struct {
        QByteArray bytes;
        QByteArray text;
    } cases[] = {
        {"a\r\n", "a"},
        {"a\r", "a"},
        {"a\r\r\n", "a"},
        {"a\n", "a\n"},
        {"a\r\n\r\n", "a\r\n"},
        {"\r\na", "\r\na"},
        {"\r\n", ""},
        {"\xEF\xBB\xBF\r\n", ""},
        {"\xEF\xBB\xBF", ""},
        {"\xEF\xBB", "\xC3\xAF\xC2\xBB"},
        {"a\xE2\x82\xAC\r\n", "a\xE2\x82\xAC"},
        {"a\xE2\x82\r\n", "a\xC3\xA2\xE2\x80\x9A"},
        {"", ""},
    };
    for (const auto& c : cases) {
        // Pieces of 1 to 4 split the break and the mark in every way, so the result must not
        // depend on where a piece ends.
        for (qsizetype piece = 1; piece <= 4; ++piece)
            EXPECT_EQ(inPieces(c.bytes, piece, Charset::Utf8, FinalLineBreak::Drop).text, c.text)
                << c.bytes.toHex().constData() << " in pieces of " << piece;
    }
}
