// Start-up of the main window with and without creating the web view at once, and the
// first switch to the preview tab, which creates it and loads the page. Each start-up
// is measured in a fresh process.
#include "app/main_window.h"
#include "editor/editor_control.h"
#include "platform/qt_platform.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QWebEngineView>
#include <algorithm>
#include <cstdio>
#include <unistd.h>
#include <vector>

namespace {

double elapsedMs(const QElapsedTimer& timer) {
    return double(timer.nsecsElapsed()) / 1e6;
}

// One measurement in this process: "lazy" or "eager" start-up, "preview" first switch.
int measure(const QString& what) {
    QTemporaryDir dir;
    qputenv("TESSILOR_HOME", dir.path().toUtf8());
    QDir::setCurrent(dir.path());
    QtPlatform seams;
    const Platform platform = seams.platform();
    QElapsedTimer timer;
    timer.start();
    Tessilor window(platform);
    window.startUp(QString());
    if (what == QLatin1String("eager"))
        new QWebEngineView(&window);
    window.show();
    QApplication::processEvents();
    double ms = elapsedMs(timer);
    if (what == QLatin1String("preview")) {
        window.editor().setWholeText(QStringLiteral("<h1>Hallo</h1><p>Grüße</p>"));
        window.global().setModified(false);
        QEventLoop loaded;
        QObject::connect(&window.tabs(), &QTabWidget::currentChanged, [&] {
            if (auto* view = window.findChild<QWebEngineView*>())
                QObject::connect(view, &QWebEngineView::loadFinished, &loaded, &QEventLoop::quit);
        });
        timer.restart();
        window.tabs().setCurrentIndex(1);
        QTimer::singleShot(30000, &loaded, &QEventLoop::quit);
        loaded.exec();
        ms = elapsedMs(timer);
    }
    std::printf("%.1f\n", ms);
    return 0;
}

double medianOfRuns(const QString& program, const QString& what) {
    std::vector<double> runs;
    for (int i = 0; i < 5; ++i) {
        QProcess child;
        child.start(program, {what});
        child.waitForFinished(60000);
        runs.push_back(child.readAllStandardOutput().trimmed().toDouble());
    }
    std::sort(runs.begin(), runs.end());
    return runs[runs.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc > 1)
        return measure(QString::fromLatin1(argv[1]));
    const QString self = QApplication::applicationFilePath();
    std::printf("start-up, web view created later (median of 5):   %7.1f ms\n",
                medianOfRuns(self, QStringLiteral("lazy")));
    std::printf("start-up, web view created at once (median of 5): %7.1f ms\n",
                medianOfRuns(self, QStringLiteral("eager")));
    std::printf("first switch to the preview tab until the page has loaded: %7.1f ms\n",
                medianOfRuns(self, QStringLiteral("preview")));
    return 0;
}
