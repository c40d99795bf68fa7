/*
 * Tests pictureSize, which reads a picture's pixel size from the file's contents. It covers raster
 * formats, GIF, plain and gzipped SVG, symlinks and a PNG that only claims a huge size. Empty,
 * broken, truncated, missing, folder and device inputs give no size. SVG sizes follow browser
 * rules for units and viewBox. SVG references and entities are neither followed nor expanded, and
 * fifos are not waited for. A gzipped SVG is unpacked only as far as its root element, which is
 * checked under an address-space limit. pictureSizeWithin gives up on a measure that outlasts its
 * time limit.
 */
#include "address_space_limit.h"
#include "file_helpers.h"
#include "picture_samples.h"
#include "platform/picture_size.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <atomic>
#include <gtest/gtest.h>
#include <semaphore>
#include <sys/stat.h>
#include <sys/wait.h>

namespace {

// Each test gets its own temporary folder. fifo makes an owner-only named pipe in it, and opening
// that pipe for reading blocks until a writer appears.
class PictureSizeTest : public ::testing::Test {
protected:
    QString path(const QString& name) const { return QDir(temp.path()).filePath(name); }
    QString fifo(const QString& name) const {
        const QString fifoPath = path(name);
        mkfifo(QFile::encodeName(fifoPath).constData(), 0600);
        return fifoPath;
    }
    QTemporaryDir temp;
};

// Root element with a fixed 120 × 45 size, so the SVG cases built on it expect 120 × 45.
constexpr char svgOpen[] = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"120\" height=\"45\">";

TEST_F(PictureSizeTest, ReadsWidthAndHeightOfEveryInstalledFormat) {
    QImage picture(37, 21, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    for (const char* format : {"png", "jpg", "bmp", "webp"})
        ASSERT_TRUE(picture.save(path(QStringLiteral("bild.") + QLatin1String(format)), format))
            << format;
    // 5 × 3 pixels; Qt writes no GIF.
    writeBytes(path(QStringLiteral("bild.gif")),
               QByteArray::fromHex("47494638396105000300f00000ff000000000021f9040000000000"
                                   "2c0000000005000300000203848f59003b"));
    writeBytes(path(QStringLiteral("bild.svg")),
               QByteArray(svgOpen) + "<rect width=\"120\" height=\"45\" fill=\"red\"/></svg>");
    writeBytes(path(QStringLiteral("bild.svgz")),
               gzipWithFill(svgOpen, 0, "<rect width=\"120\" height=\"45\"/></svg>"));
    // The header claims 60000 × 60000, and that size is expected back as it stands.
    writeBytes(path(QStringLiteral("riesig.png")), pngClaiming(60000, 60000));
    // The type is told by the contents, not by the name.
    ASSERT_TRUE(picture.save(path(QStringLiteral("falsch.gif")), "png"));
    // A symlink to bild.png must be measured like its target.
    ASSERT_EQ(symlink(QFile::encodeName(path(QStringLiteral("bild.png"))).constData(),
                      QFile::encodeName(path(QStringLiteral("verweis.png"))).constData()),
              0);

    const struct {
        const char* name;
        QSize size;
    } cases[] = {
        {"bild.png", {37, 21}},         {"bild.jpg", {37, 21}},   {"bild.bmp", {37, 21}},
        {"bild.webp", {37, 21}},        {"bild.gif", {5, 3}},     {"bild.svg", {120, 45}},
        {"bild.svgz", {120, 45}},       {"falsch.gif", {37, 21}}, {"verweis.png", {37, 21}},
        {"riesig.png", {60000, 60000}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pictureSize(path(QString::fromLatin1(c.name))), c.size) << c.name;
}

TEST_F(PictureSizeTest, AnSvgIsSizedFromItsRootElementAsABrowserSizesIt) {
    // Lengths are rounded, and 96 pixels make an inch: 1in = 2.54cm = 25.4mm = 72pt = 6pc. A
    // missing side comes from the viewBox ratio, so width 60 with viewBox 30 × 40 gives 60 × 80.
    // Explicit sizes win over the viewBox, and percentages fall back to it. Units like em, and
    // zero, negative, huge or malformed values, give no size.
    const struct {
        const char* attributes;
        std::optional<QSize> size;
    } cases[] = {
        {"width='300' height='200'", QSize(300, 200)},
        {"width=' 20.4px ' height='10.6'", QSize(20, 11)},
        {"width='1in' height='2.54cm'", QSize(96, 96)},
        {"width='72pt' height='1pc'", QSize(96, 16)},
        {"width='25.4mm' height='10' viewBox='0 0 1 1'", QSize(96, 10)},
        {"viewBox='0 0 30 40'", QSize(30, 40)},
        {"viewBox='0,0,30,40' width='100%' height='50%'", QSize(30, 40)},
        {"width='60' viewBox='0 0 30 40'", QSize(60, 80)},
        {"height='20' viewBox='-5 -5 30 40'", QSize(15, 20)},
        {"width='3em' height='20'", std::nullopt},
        {"", std::nullopt},
        {"width='0' height='20'", std::nullopt},
        {"width='-5' height='20'", std::nullopt},
        {"width='1e300' height='20'", std::nullopt},
        {"viewBox='0 0 0 40'", std::nullopt},
        {"viewBox='0 0 30'", std::nullopt},
    };
    for (const auto& c : cases) {
        // Each root sits behind an XML declaration and a comment, so the reader must skip both to
        // find it.
        const QByteArray svg =
            "<?xml version='1.0'?><!-- Logo -->\n<svg xmlns='http://www.w3.org/2000/svg' " +
            QByteArray(c.attributes) + "><circle r='4'/></svg>";
        EXPECT_EQ(pictureSizeOfHead(svg), c.size) << c.attributes;
    }
    // Only an svg root counts: an svg nested inside another root element gives no size.
    EXPECT_EQ(pictureSizeOfHead("<html width='3' height='4'><svg width='1' height='1'/></html>"),
              std::nullopt);
}

TEST_F(PictureSizeTest, UnreadableFilesHaveNoSize) {
    writeBytes(path(QStringLiteral("text.png")), "kein Bild");
    writeBytes(path(QStringLiteral("leer.jpg")), "");
    // Only the start of a PNG signature, with no header after it.
    writeBytes(path(QStringLiteral("kopf.png")), "\x89PNG\r\n");
    // A gzip magic number followed by bytes that are not gzip data.
    writeBytes(path(QStringLiteral("kaputt.svgz")), "\x1f\x8b kein gzip");
    // The root element lies beyond what is read.
    writeBytes(path(QStringLiteral("spaet.svgz")),
               gzipWithFill("<!--", svgTextLimit, "-->" + QByteArray(svgOpen) + "</svg>"));
    for (const char* name :
         {"text.png", "leer.jpg", "kopf.png", "kaputt.svgz", "spaet.svgz", "fehlt.png"})
        EXPECT_FALSE(pictureSize(path(QString::fromLatin1(name)))) << name;
    // A folder gives nothing, and so does /dev/zero, whose output never ends.
    EXPECT_FALSE(pictureSize(temp.path()));
    EXPECT_FALSE(pictureSize(QStringLiteral("/dev/zero")));
}

// Each of these would block or flood a reader that opens what it is given or follows what
// the picture names: none may.
TEST_F(PictureSizeTest, HostileFilesAreNeitherWaitedForNorFollowed) {
    // This fifo has no writer, so a reader that opens it would block.
    const QString fifoPicture = fifo(QStringLiteral("fifo.png"));
    const QString fifoTarget = fifo(QStringLiteral("ziel.png"));
    const QByteArray fifoUrl = QFile::encodeName(fifoTarget);
    // Two image references point at a fifo, one as a path and one as a file URL. Measuring must
    // not open them, and the size still comes from the root.
    writeBytes(path(QStringLiteral("bezug.svg")),
               QByteArray(svgOpen) + "<image href='" + fifoUrl +
                   "' width='9' height='9'/>"
                   "<image xlink:href='file://" +
                   fifoUrl + "' xmlns:xlink='http://www.w3.org/1999/xlink'/></svg>");
    // The width is an external entity naming a fifo; resolving it would block, so the file must
    // give no size.
    writeBytes(path(QStringLiteral("entitaet.svg")),
               "<!DOCTYPE svg [<!ENTITY w SYSTEM '" + fifoUrl +
                   "'>]>"
                   "<svg xmlns='http://www.w3.org/2000/svg' width='&w;' height='5'/>");
    // Entity a_i expands to two copies of a_(i-1), so a30 would be 2^30 characters; the reader
    // must not expand it.
    QByteArray laughs = "<!DOCTYPE svg [<!ENTITY a0 '1'>";
    for (int i = 1; i <= 30; ++i)
        laughs += QByteArray("<!ENTITY a") + QByteArray::number(i) + " '" + QByteArray("&a") +
                  QByteArray::number(i - 1) + ";" + "&a" + QByteArray::number(i - 1) + ";'>";
    writeBytes(path(QStringLiteral("lachen.svg")),
               laughs + "]><svg xmlns='http://www.w3.org/2000/svg' width='&a30;' height='5'/>");

    EXPECT_FALSE(pictureSize(fifoPicture));
    EXPECT_EQ(pictureSize(path(QStringLiteral("bezug.svg"))), QSize(120, 45));
    EXPECT_FALSE(pictureSize(path(QStringLiteral("entitaet.svg"))));
    EXPECT_FALSE(pictureSize(path(QStringLiteral("lachen.svg"))));
}

// Measured in a child process whose address space allows the program's present size and
// a quarter of a GiB more.
bool measuredWithinQuarterGiB(const QString& picture, std::optional<QSize> expected) {
    // The result comes back as the child's exit code, so running out of memory fails only the
    // child, not the test process.
    const pid_t child = fork();
    if (child == 0) {
        // 256 << 20 bytes is 256 MiB, the quarter GiB allowed on top of the program's present
        // size.
        const AddressSpaceLimit limit(qint64(256) << 20);
        _exit(pictureSize(picture) == expected ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST_F(PictureSizeTest, ACompressedSvgIsUnpackedOnlyAsFarAsItsRootElement) {
    if (!addressSpaceLimitsWork)
        GTEST_SKIP() << "no address-space limit under AddressSanitizer";
    // 512 MiB of blanks after the root element, packed into half a MiB.
    writeBytes(path(QStringLiteral("bombe.svgz")),
               gzipWithFill(svgOpen, qint64(512) << 20, "</svg>"));
    // Unpacking the whole file would need 512 MiB, twice the limit, so success shows the reader
    // stopped after the root element.
    EXPECT_TRUE(measuredWithinQuarterGiB(path(QStringLiteral("bombe.svgz")), QSize(120, 45)));
}

TEST_F(PictureSizeTest, AMeasureThatHangsIsGivenUpAfterTheTimeLimit) {
    writeBytes(path(QStringLiteral("bild.png")), pngClaiming(3, 4));
    // With the default limit and the real measure, a plain PNG is measured normally.
    EXPECT_EQ(pictureSizeWithin(path(QStringLiteral("bild.png"))), QSize(3, 4));

    // Captured by value in the measure, so they stay valid for as long as any copy of it exists,
    // even after the test ends.
    auto release = std::make_shared<std::binary_semaphore>(0);
    auto finished = std::make_shared<std::atomic<bool>>(false);
    const auto stuck = [release, finished](const QString&) -> std::optional<QSize> {
        release->acquire();
        *finished = true;
        return QSize(1, 1);
    };
    // The measure blocks until it is released, so after 50 ms pictureSizeWithin must give nothing.
    EXPECT_EQ(
        pictureSizeWithin(path(QStringLiteral("bild.png")), std::chrono::milliseconds(50), stuck),
        std::nullopt);
    // The measure is still blocked, so the empty result came from the time limit.
    EXPECT_FALSE(*finished);
    // Releasing the semaphore lets the blocked measure finish.
    release->release();
}

} // namespace
