// The HTML checker on generated pages of 1 MB and 20 MB, the Nu checker on the same 1 MB page
// in the same run (when scripts/install_vnu.sh has installed it), and keys typed in the real
// main window while a 20 MB document is being checked.
#include "app/main_window.h"
#include "document/document_files.h"
#include "editor/editor_control.h"
#include "markup/html_checker.h"
#include "platform/qt_platform.h"
#include "tools/check_panel.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

constexpr qsizetype megabyte = 1000 * 1000;

double median(std::vector<double> figures) {
    std::sort(figures.begin(), figures.end());
    return figures[figures.size() / 2];
}

// A page of about the given size: sections with headings, paragraphs, links, a table, a
// list, pictures and a form, with a few faults of the kinds the checker looks for.
QByteArray generatedPage(qsizetype bytes) {
    QByteArray page = "<!DOCTYPE html>\r\n<html lang=\"de\">\r\n<head>\r\n<meta charset=\"utf-8\">"
                      "\r\n<title>Probe</title>\r\n</head>\r\n<body>\r\n";
    for (int block = 0; page.size() < bytes; ++block) {
        const QByteArray n = QByteArray::number(block);
        page += "<section id=\"s" + n + "\">\r\n<h2>Abschnitt " + n +
                "</h2>\r\n<p class=\"text\">Grüße aus Köln &amp; Düsseldorf – die Straße führt "
                "über die <a href=\"#s" +
                n +
                "\">Brücke</a> und <em>weiter</em>.</p>\r\n"
                "<table>\r\n<tr><th>Monat</th><th>Betrag</th></tr>\r\n<tr><td>Mai</td>"
                "<td align=\"right\">12,50 &euro;</td></tr>\r\n</table>\r\n<ul>\r\n<li>Äpfel"
                "</li>\r\n<li><a href=\"https://example.org/?a=1&amp;b=" +
                n + "\">Birnen</a></li>\r\n</ul>\r\n<img src=\"https://example.org/b" + n +
                ".png\" alt=\"Bild\" width=\"20\" height=\"10\">\r\n<form action=\"s.php\">"
                "<input type=\"text\" name=\"q" +
                n +
                "\" aria-label=\"Suche\"><button>Los"
                "</button></form>\r\n";
        if (block % 50 == 0)
            page += "<p>Ein <b><i>Fehler</b></i> und &copy ein <span>offenes Element</p>\r\n";
        page += "</section>\r\n";
    }
    return page + "</body>\r\n</html>\r\n";
}

struct CheckTimes {
    double wallMs;
    double cpuMs; // of this process; the check runs on one thread
    qsizetype findings;
};

// The medians of the wall and processor times. On a machine shared with other work the wall
// time is the processor time plus the waiting for a processor.
CheckTimes checkTimes(const QByteArray& page, int runs) {
    std::vector<double> wall;
    std::vector<double> cpu;
    qsizetype findings = 0;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        const std::clock_t started = std::clock();
        findings = checkHtml({page, {}, SaveEncoding::Utf8, {}}).size();
        cpu.push_back(double(std::clock() - started) * 1000.0 / CLOCKS_PER_SEC);
        wall.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    return {median(wall), median(cpu), findings};
}

// The Nu checker's wall time for one file, Java's start included; negative when missing.
double nuMs(const QString& jar, const QString& file) {
    if (!QFileInfo::exists(jar))
        return -1;
    QProcess java;
    QElapsedTimer timer;
    timer.start();
    java.start(QStringLiteral("java"),
               {QStringLiteral("-jar"), jar, QStringLiteral("--exit-zero-always"),
                QStringLiteral("--errors-only"), file});
    if (!java.waitForFinished(600000))
        return -1;
    return double(timer.nsecsElapsed()) / 1e6;
}

// Sends a key as the window system would and waits until the editor has repainted.
double keyMs(QWidget& target) {
    QElapsedTimer timer;
    timer.start();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::sendEvent(&target, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::sendEvent(&target, &release);
    QApplication::processEvents();
    target.repaint();
    QApplication::processEvents();
    return double(timer.nsecsElapsed()) / 1e6;
}

void typingWhileChecking(const QString& path) {
    QtPlatform seams;
    const Platform platform = seams.platform();
    Tessilor window(platform);
    window.startUp(QString());
    window.resize(1200, 800);
    window.show();
    window.documentFiles().Datei_laden_Befehlszeile(path, QDir::currentPath());
    QApplication::processEvents();
    EditorControl& editor = window.editor();
    editor.setFocus();
    QElapsedTimer timer;
    timer.start();
    window.runCommand(QStringLiteral("Men_Pruefen"));
    const double startMs = double(timer.nsecsElapsed()) / 1e6;
    editor.setFocus();
    std::vector<double> keys;
    while (window.checkPanel().checking() && keys.size() < 200)
        keys.push_back(keyMs(editor));
    const double slowest = keys.empty() ? 0 : *std::max_element(keys.begin(), keys.end());
    std::printf("F6 on 20 MB, until the check runs on its thread: %8.1f ms\n", startMs);
    std::printf("keys typed while 20 MB are checked: %zu, median %.1f ms, slowest %.1f ms\n",
                keys.size(), keys.empty() ? 0 : median(keys), slowest);
    while (window.checkPanel().checking())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    window.global().setModified(false);
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir home;
    qputenv("TESSILOR_HOME", home.path().toUtf8());
    const QString jar =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(TESSILOR_VNU_JAR);

    const QByteArray small = generatedPage(megabyte);
    const CheckTimes smallTimes = checkTimes(small, 7);
    std::printf("check 1 MB (median of 7):  %8.1f ms, processor %8.1f ms, %lld findings "
                "(limit 150 ms)\n",
                smallTimes.wallMs, smallTimes.cpuMs, static_cast<long long>(smallTimes.findings));
    const QByteArray large = generatedPage(20 * megabyte);
    const CheckTimes largeTimes = checkTimes(large, 3);
    std::printf("check 20 MB (median of 3): %8.1f ms, processor %8.1f ms, %lld findings "
                "(limit 3000 ms)\n",
                largeTimes.wallMs, largeTimes.cpuMs, static_cast<long long>(largeTimes.findings));

    QTemporaryDir dir;
    const QString smallPath = dir.filePath(QStringLiteral("probe-1mb.html"));
    const QString largePath = dir.filePath(QStringLiteral("probe-20mb.htm"));
    for (const auto& [path, bytes] : {std::pair{smallPath, small}, std::pair{largePath, large}}) {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
    }
    if (const double nu = nuMs(jar, smallPath); nu >= 0)
        std::printf("Nu checker on the same 1 MB page: %8.1f ms (Java start included), "
                    "%.0f times as long\n",
                    nu, nu / smallTimes.wallMs);
    else
        std::printf("Nu checker not found at %s\n", qPrintable(jar));
    typingWhileChecking(largePath);
    return 0;
}
