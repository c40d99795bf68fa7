// Start-up of the main window, and the first switch to the preview tab, which loads the
// web engine's module, creates the view and loads the page: time and peak memory, each
// measured in a fresh process.
#include "app/main_window.h"
#include "editor/editor_control.h"
#include "platform/preview_browser.h"
#include "platform/qt_platform.h"
#include "platform/web_preview_module.h"
#include "process_memory.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <unistd.h>
#include <vector>

namespace {

double elapsedMs(const QElapsedTimer& timer) {
    return double(timer.nsecsElapsed()) / 1e6;
}

// The real preview browser, telling the bench when its page has loaded.
class ObservedPreview : public PreviewBrowser {
public:
    ObservedPreview(std::unique_ptr<PreviewBrowser> inner, QEventLoop& loaded)
        : inner_(std::move(inner)) {
        inner_->setLoadFinished([this, &loaded](bool ok) {
            notifyLoadFinished(ok);
            loaded.quit();
        });
    }
    QWidget* widget() override { return inner_->widget(); }
    void navigate(const QString& path) override { inner_->navigate(path); }
    void takeFocus() override { inner_->takeFocus(); }

private:
    std::unique_ptr<PreviewBrowser> inner_;
};

// One measurement in this process, "startup" or "preview": milliseconds and peak MiB.
int measure(const QString& what) {
    QTemporaryDir dir;
    qputenv("TESSILOR_HOME", dir.path().toUtf8());
    QDir::setCurrent(dir.path());
    QtPlatform seams;
    QEventLoop loaded;
    Platform platform = seams.platform();
    platform.makePreviewBrowser = [&loaded](QWidget* parent) -> std::unique_ptr<PreviewBrowser> {
        return std::make_unique<ObservedPreview>(
            loadWebPreview(parent, {QStringLiteral(TESSILOR_MODULE_DIR)}), loaded);
    };
    QElapsedTimer timer;
    timer.start();
    Tessilor window(platform);
    window.startUp(QString());
    window.show();
    QApplication::processEvents();
    double ms = elapsedMs(timer);
    if (what == QLatin1String("preview")) {
        window.editor().setWholeText(QStringLiteral("<h1>Hallo</h1><p>Grüße</p>"));
        window.global().setModified(false);
        timer.restart();
        // The switch runs in the loop, so that a page that loads at once still ends it.
        QTimer::singleShot(0, &window, [&window] { window.tabs().setCurrentIndex(1); });
        QTimer::singleShot(30000, &loaded, &QEventLoop::quit);
        loaded.exec();
        ms = elapsedMs(timer);
    }
    std::printf("%.1f %.1f\n", ms, peakMiB());
    return 0;
}

// Medians of time and peak memory over five fresh processes.
std::pair<double, double> medianOfRuns(const QString& program, const QString& what) {
    std::vector<double> times;
    std::vector<double> peaks;
    for (int i = 0; i < 5; ++i) {
        QProcess child;
        child.start(program, {what});
        child.waitForFinished(60000);
        const QList<QByteArray> figures = child.readAllStandardOutput().trimmed().split(' ');
        times.push_back(figures.value(0).toDouble());
        peaks.push_back(figures.value(1).toDouble());
    }
    std::sort(times.begin(), times.end());
    std::sort(peaks.begin(), peaks.end());
    return {times[times.size() / 2], peaks[peaks.size() / 2]};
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
    const auto startup = medianOfRuns(self, QStringLiteral("startup"));
    std::printf("start-up to a shown window (median of 5):        %7.1f ms, peak %6.1f MiB\n",
                startup.first, startup.second);
    const auto preview = medianOfRuns(self, QStringLiteral("preview"));
    std::printf("first switch to the preview until the page shows: %7.1f ms, peak %6.1f MiB\n",
                preview.first, preview.second);
    return 0;
}
