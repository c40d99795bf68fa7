// Opening a 20 MB document in the real main window, next to the bare read and
// QsciScintilla::setText of the same file; time and peak memory.
#include "app/main_window.h"
#include "codec/utf8_forms.h"
#include "codec/windows1252.h"
#include "document/document_files.h"
#include "platform/qt_platform.h"
#include "process_memory.h"
#include "sample_text.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <Qsci/qsciscintilla.h>
#include <cstdio>

namespace {

// Returns the milliseconds to read the file and hand it to a bare QsciScintilla, and raises peakKb
// to the growth of peak resident memory above the level before the read, keeping the largest over
// calls.
double bareMs(const QString& path, bool utf8, long& peakKb) {
    QsciScintilla editor;
    // Events are processed before the baseline is taken, so the widget's own setup is not counted
    // as growth.
    QApplication::processEvents();
    const long baselineKb = statusKb("VmRSS:");
    // The peak restarts from the present resident memory, so VmHWM minus the baseline is only what
    // the read and setText added.
    resetPeak();
    QElapsedTimer timer;
    timer.start();
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    const QByteArray bytes = file.readAll();
    // fromLatin1 maps each byte to the code point of the same value, a plain widening with no
    // lookup.
    editor.setText(utf8 ? QString::fromUtf8(bytes) : QString::fromLatin1(bytes));
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    peakKb = std::max(peakKb, statusKb("VmHWM:") - baselineKb);
    return ms;
}

// Keeps the best of three runs for both paths. Example: a peak of 40960 KiB on a 20,000,000-byte
// file prints 40.0 MB and 40960 × 1024 / 20e6 ≈ 2.10 x file.
void measure(const Platform& platform, const QString& path, bool utf8, qint64 fileSize) {
    double bare = 1e30;
    long barePeakKb = 0;
    for (int i = 0; i < 3; ++i)
        bare = std::min(bare, bareMs(path, utf8, barePeakKb));
    double open = 1e30;
    long peakKb = 0;
    for (int i = 0; i < 3; ++i) {
        // A new window each round, so nothing from an earlier load stays in the window being
        // measured.
        Tessilor window(platform);
        window.startUp(QString());
        // The switch is set to match the encoding the file was written in.
        window.setChecked(Switch::Men_UTF8, utf8);
        QApplication::processEvents();
        const long baselineKb = statusKb("VmRSS:");
        resetPeak();
        QElapsedTimer timer;
        timer.start();
        window.documentFiles().Datei_laden_Befehlszeile(path, QDir::currentPath());
        open = std::min(open, double(timer.nsecsElapsed()) / 1e6);
        peakKb = std::max(peakKb, statusKb("VmHWM:") - baselineKb);
        // The window is marked unmodified before it is destroyed at the end of the round.
        window.global().setModified(false);
    }
    std::printf("%-12s file %6.1f MB  open %8.1f ms  bare read+setText %8.1f ms  ratio %.2f  "
                "peak above empty %7.1f MB (%.2f x file), bare %7.1f MB\n",
                utf8 ? "UTF-8" : "Windows-1252", fileSize / 1e6, open, bare, open / bare,
                peakKb / 1024.0, peakKb * 1024.0 / fileSize, barePeakKb / 1024.0);
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    qputenv("TESSILOR_HOME", dir.path().toUtf8());
    const QString text = germanHtml(20 * 1000 * 1000);
    const QString latin = dir.filePath(QStringLiteral("doc-1252.htm"));
    const QString utf8 = dir.filePath(QStringLiteral("doc-utf8.htm"));
    // The same text is written in both encodings, so the two measurements differ only in the
    // encoding.
    for (const auto& [path, bytes] : {std::pair{latin, windows1252::encode(text)},
                                      std::pair{utf8, utf8forms::saveForm(text)}}) {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
    }
    QtPlatform seams;
    const Platform platform = seams.platform();
    // The size on disk is passed, so the ratios are per byte rather than per character.
    measure(platform, latin, false, QFile(latin).size());
    measure(platform, utf8, true, QFile(utf8).size());
    return 0;
}
