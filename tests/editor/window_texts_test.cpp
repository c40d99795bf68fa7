/*
 * Checks the helpers behind the editor window's texts: the default window rectangle in twips, twip
 * and pixel conversion, the locale-grouped byte count, the folder panel strings and
 * trailing-separator handling.
 */
#include "editor/window_texts.h"

#include <QDir>
#include <gtest/gtest.h>

TEST(WindowTexts, DefaultPlacementOnAFullHdScreen) {
    // 1920 x 1080 pixels at 15 twips per pixel.
    const TwipRect rect = defaultPlacement(28800, 16200);
    EXPECT_NEAR(rect.width, 27428.57, 0.01);
    // The expected left is half the width left over, (28800 − 27428.57) / 2 = 685.71, so the
    // window is centred across the screen.
    EXPECT_NEAR(rect.left, 685.71, 0.01);
    EXPECT_DOUBLE_EQ(rect.height, 14850);
    EXPECT_DOUBLE_EQ(rect.top, 270);
}

TEST(WindowTexts, TwipsFollowTheScreenDpi) {
    // With 1440 twips to an inch, pixels are twips × dpi / 1440, e.g. 360 × 96 / 1440 = 24.
    EXPECT_EQ(twipsToPixels(1440, 96), 96);
    EXPECT_EQ(twipsToPixels(360, 96), 24);
    EXPECT_EQ(twipsToPixels(1440, 144), 144);
    EXPECT_DOUBLE_EQ(pixelsToTwips(1920, 96), 28800);
}

TEST(WindowTexts, BytePanelGroupsDigitsByLocale) {
    const QLocale german(QLocale::German, QLocale::Germany);
    const struct {
        qint64 size;
        const char* expected;
    } cases[] = {
        {0, " Byte "},         {2, "2 Byte "},          {999, "999 Byte "},
        {1000, "1.000 Byte "}, {12345, "12.345 Byte "}, {1234567890, "1.234.567.890 Byte "},
    };
    // Zero shows no digit, and every text keeps a trailing space; German groups thousands with a
    // dot, English with a comma.
    for (const auto& c : cases)
        EXPECT_EQ(byteText(c.size, german), QString::fromUtf8(c.expected)) << c.size;
    EXPECT_EQ(byteText(12345, QLocale(QLocale::English, QLocale::UnitedStates)),
              QStringLiteral("12,345 Byte "));
}

TEST(WindowTexts, FolderPanelShowsTheFilesFolder) {
    EXPECT_EQ(folderPanelText(QStringLiteral("/home/anna/web/index.htm")),
              QStringLiteral(" /home/anna/web"));
    // A file in the root keeps the root itself, not an empty folder.
    EXPECT_EQ(folderPanelText(QStringLiteral("/index.htm")), QStringLiteral(" /"));
    EXPECT_EQ(currentFolderPanelText(QStringLiteral("/home/anna")), QStringLiteral(" /home/anna"));
}

TEST(WindowTexts, TrailingSeparatorOnlyOnce) {
    EXPECT_EQ(withTrailingSeparator(QStringLiteral("/tmp")), QStringLiteral("/tmp/"));
    EXPECT_EQ(withTrailingSeparator(QStringLiteral("/tmp/")), QStringLiteral("/tmp/"));
    EXPECT_EQ(withTrailingSeparator(QStringLiteral("/")), QStringLiteral("/"));
}
