/*
 * Checks the Windows-1252 helpers: every byte decodes to one character and encodes back, the bytes
 * the code page leaves undefined map to the code points of the same number, and characters outside
 * the code page are encoded as decimal references.
 */
#include "codec/windows1252.h"

#include <gtest/gtest.h>

TEST(Windows1252, EveryByteRoundTrips) {
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all += char(b);
    const QString text = windows1252::decode(all);
    // 256 characters for 256 bytes, so no byte is dropped or merged with another.
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(windows1252::encode(text), all);
}

TEST(Windows1252, TheHighRowAndTheUndefinedBytes) {
    const struct {
        unsigned char byte;
        char16_t character;
    } cases[] = {
        {0x80, 0x20AC}, {0x81, 0x0081}, {0x84, 0x201E}, {0x8D, 0x008D}, {0x8F, 0x008F},
        {0x90, 0x0090}, {0x92, 0x2019}, {0x93, 0x201C}, {0x9D, 0x009D}, {0x9F, 0x0178},
        {0xA0, 0x00A0}, {0xE4, 0x00E4}, {0xFF, 0x00FF},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(windows1252::characterFor(c.byte), char32_t(c.character)) << int(c.byte);
        // byteFor must invert characterFor for every listed pair, the undefined bytes included.
        EXPECT_EQ(windows1252::byteFor(c.character), int(c.byte)) << int(c.byte);
    }
}

TEST(Windows1252, CharactersOutsideTheCodePageBecomeNumericReferences) {
    EXPECT_EQ(windows1252::encode(QStringLiteral("a\u0107b")), QByteArray("a&#263;b"));
    // A character outside the Basic Multilingual Plane becomes a single reference to its code
    // point, not one reference per surrogate.
    EXPECT_EQ(windows1252::encode(QString::fromUtf8("\xF0\x9F\x98\x80")), QByteArray("&#128512;"));
    EXPECT_EQ(windows1252::encode(QStringLiteral("\u20AC")), QByteArray("\x80"));
    // C1 controls that Windows-1252 replaces are not representable.
    EXPECT_EQ(windows1252::encode(QStringLiteral("\u0080")), QByteArray("&#128;"));
}
