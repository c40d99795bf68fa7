// Measuring hostile pictures: a compressed SVG that unpacks to 1 GiB and the header of a
// 60000 × 60000 PNG. Prints the time and the peak resident memory of each measurement.
#include "picture_samples.h"
#include "platform/picture_size.h"
#include "process_memory.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

namespace {

void write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
}

void measure(const char* name, const QString& path) {
    resetPeak();
    const double before = peakMiB();
    QElapsedTimer clock;
    clock.start();
    const auto size = pictureSizeWithin(path);
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    std::printf("%-34s %8.2f ms  peak %7.1f MiB (+%.1f)  %s\n", name, ms, peakMiB(),
                peakMiB() - before,
                size ? qPrintable(QStringLiteral("%1 x %2").arg(size->width()).arg(size->height()))
                     : "no size");
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QTemporaryDir folder;
    const QString bomb = QDir(folder.path()).filePath(QStringLiteral("bombe.svgz"));
    const QString png = QDir(folder.path()).filePath(QStringLiteral("riesig.png"));
    write(bomb, gzipWithFill("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"120\" "
                             "height=\"45\"><desc>",
                             qint64(1) << 30, "</desc></svg>", Z_BEST_COMPRESSION));
    write(png, pngClaiming(60000, 60000));
    std::printf("bombe.svgz: %lld bytes packed, 1 GiB unpacked\n",
                static_cast<long long>(QFile(bomb).size()));
    // The first measurement of a raster picture loads the image readers' plugins.
    for (const char* round : {"first", "again"}) {
        std::printf("%s:\n", round);
        measure("svgz unpacking to 1 GiB", bomb);
        measure("PNG header 60000 x 60000", png);
    }
    return 0;
}
