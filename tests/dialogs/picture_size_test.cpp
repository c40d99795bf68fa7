/*
 * Checks pictureSize, which gives the width and height of a picture file and gives nothing for a
 * file it cannot read. Each test writes its files into a temporary folder that is removed with the
 * fixture. Qt's own writers make the PNG, JPEG, BMP and WebP files, while the GIF and SVG files
 * are written as raw bytes. A PNG saved under a .gif name checks that the size is read from the
 * contents, not the name.
 */
#include "dialogs/picture_size.h"
#include "file_helpers.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class PictureSizeTest : public ::testing::Test {
protected:
    QString path(const QString& name) const { return QDir(temp.path()).filePath(name); }
    QTemporaryDir temp;
};

TEST_F(PictureSizeTest, ReadsWidthAndHeightOfEveryInstalledFormat) {
    QImage picture(37, 21, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    // ASSERT stops the test if a format's writer is not installed, rather than reporting a wrong
    // size later.
    for (const char* format : {"png", "jpg", "bmp", "webp"})
        ASSERT_TRUE(picture.save(path(QStringLiteral("bild.") + QLatin1String(format)), format))
            << format;
    // 5 × 3 pixels; Qt writes no GIF.
    writeBytes(path(QStringLiteral("bild.gif")),
               QByteArray::fromHex("47494638396105000300f00000ff000000000021f9040000000000"
                                   "2c0000000005000300000203848f59003b"));
    writeBytes(path(QStringLiteral("bild.svg")),
               "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"120\" height=\"45\">"
               "<rect width=\"120\" height=\"45\" fill=\"red\"/></svg>");
    // The type is told by the contents, not by the name.
    ASSERT_TRUE(picture.save(path(QStringLiteral("falsch.gif")), "png"));

    const struct {
        const char* name;
        QSize size;
    } cases[] = {
        {"bild.png", {37, 21}},   {"bild.jpg", {37, 21}}, {"bild.bmp", {37, 21}},
        {"bild.webp", {37, 21}},  {"bild.gif", {5, 3}},   {"bild.svg", {120, 45}},
        {"falsch.gif", {37, 21}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pictureSize(path(QString::fromLatin1(c.name))), c.size) << c.name;
}

// A text file, an empty file and a bare PNG signature with no header must all give no size. So
// must a file that does not exist and the temporary folder itself.
TEST_F(PictureSizeTest, UnreadableFilesHaveNoSize) {
    writeBytes(path(QStringLiteral("text.png")), "kein Bild");
    writeBytes(path(QStringLiteral("leer.jpg")), "");
    writeBytes(path(QStringLiteral("kopf.png")), "\x89PNG\r\n");
    for (const char* name : {"text.png", "leer.jpg", "kopf.png", "fehlt.png"})
        EXPECT_FALSE(pictureSize(path(QString::fromLatin1(name)))) << name;
    EXPECT_FALSE(pictureSize(temp.path()));
}

} // namespace
