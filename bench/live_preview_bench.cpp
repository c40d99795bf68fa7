// The preview pane beside the editor with the real web engine: from a key to the changed
// page painted in the pane for pages of 100 KB and 1 MB (the pause after the last key
// included), and how soon keys are answered while a 5 MB page is being updated.
#include "app/main_window.h"
#include "editor/editor_control.h"
#include "platform/live_preview.h"
#include "platform/qt_platform.h"
#include "platform/web_preview_module.h"
#include "preview/preview_pane.h"
#include "sample_text.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <unistd.h>
#include <vector>

namespace {

double median(std::vector<double> figures) {
    std::sort(figures.begin(), figures.end());
    return figures[figures.size() / 2];
}

// Counts the pages the pane has shown and the paints of its surface, with their times.
class Observer : public QObject {
public:
    QElapsedTimer clock;
    int shown = 0;
    qint64 shownAt = 0;
    qint64 paintedAt = 0;

    Observer() { clock.start(); }
    void watch(QWidget* surface) { surface->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint || event->type() == QEvent::UpdateRequest)
            paintedAt = clock.nsecsElapsed();
        return false;
    }
};

void sendKey(QWidget& target, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, text);
    QApplication::sendEvent(&target, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_X, Qt::NoModifier, text);
    QApplication::sendEvent(&target, &release);
}

struct Bench {
    QtPlatform seams;
    Observer observer;
    std::unique_ptr<Tessilor> window;

    Bench() {
        Platform platform = seams.platform();
        platform.makeLivePreview = [this](QWidget* parent) {
            auto view = loadLivePreview(parent, {QStringLiteral(TESSILOR_MODULE_DIR)});
            view->setShown([this](bool) {
                ++observer.shown;
                observer.shownAt = observer.clock.nsecsElapsed();
            });
            return view;
        };
        window = std::make_unique<Tessilor>(platform);
        window->startUp(QString());
        window->resize(1400, 900);
        window->show();
        window->menuAction(QStringLiteral("Men_Voransicht_daneben"))->trigger();
        QTest::qWaitFor([this] { return observer.shown > 0; }, 60000);
        observer.watch(window->previewPane().view()->widget()->focusProxy());
    }
    ~Bench() { window->global().setModified(false); }

    void load(const QString& text) {
        window->editor().setWholeText(text);
        const int before = observer.shown;
        window->runCommand(QStringLiteral("Men_Voransicht_aktualisieren"));
        QTest::qWaitFor([&] { return observer.shown > before; }, 60000);
        QTest::qWait(1000);
    }

    // Key to page shown, and key to the first paint after that, in milliseconds.
    std::pair<double, double> keyToPage(qsizetype caret) {
        EditorControl& editor = window->editor();
        editor.setSelStart(caret);
        QTest::qWait(500);
        const int before = observer.shown;
        const qint64 start = observer.clock.nsecsElapsed();
        sendKey(editor, QStringLiteral("x"));
        QTest::qWaitFor([&] { return observer.shown > before; }, 60000);
        QTest::qWaitFor([&] { return observer.paintedAt > observer.shownAt; }, 5000);
        return {double(observer.shownAt - start) / 1e6, double(observer.paintedAt - start) / 1e6};
    }
};

void keyToPainted(Bench& bench, qsizetype bytes, const char* label) {
    const QString text = germanHtml(bytes);
    bench.load(text);
    std::vector<double> shown, painted;
    for (int i = 0; i < 7; ++i) {
        const auto [toShown, toPainted] = bench.keyToPage(text.indexOf(QStringLiteral("Köln")));
        shown.push_back(toShown);
        painted.push_back(toPainted);
    }
    std::printf("%s: key -> page loaded %7.1f ms, -> painted %7.1f ms (median of 7; pause %d ms "
                "included)\n",
                label, median(shown), median(painted), PreviewPane::pauseMs);
}

// Keys every 20 ms while a 5 MB page updates: how late each is answered (the time the
// event loop was busy before it, plus its own handling).
void keysWhileUpdating(Bench& bench) {
    const QString text = germanHtml(5 * 1000 * 1000);
    bench.load(text);
    EditorControl& editor = bench.window->editor();
    editor.setSelStart(text.indexOf(QStringLiteral("Köln")));
    QTest::qWait(500);
    const int before = bench.observer.shown;
    QElapsedTimer clock;
    clock.start();
    bench.window->runCommand(QStringLiteral("Men_Voransicht_aktualisieren"));
    const double updateMs = double(clock.nsecsElapsed()) / 1e6;
    std::vector<double> answers;
    QTimer keys;
    keys.setTimerType(Qt::PreciseTimer);
    constexpr int everyMs = 20;
    qint64 due = clock.nsecsElapsed() + everyMs * 1000000LL;
    QObject::connect(&keys, &QTimer::timeout, [&] {
        const qint64 late = std::max<qint64>(0, clock.nsecsElapsed() - due);
        const qint64 start = clock.nsecsElapsed();
        sendKey(editor, QStringLiteral("y"));
        answers.push_back(double(late + clock.nsecsElapsed() - start) / 1e6);
        due = clock.nsecsElapsed() + everyMs * 1000000LL;
    });
    keys.start(everyMs);
    QTest::qWaitFor([&] { return bench.observer.shown > before; }, 60000);
    const double loadMs = double(clock.nsecsElapsed()) / 1e6;
    keys.stop();
    std::printf("5 MB page: update's own work %.1f ms, page loaded after %.0f ms; %zu keys "
                "meanwhile answered in median %.1f ms, at most %.1f ms\n",
                updateMs, loadMs, answers.size(), median(answers),
                *std::max_element(answers.begin(), answers.end()));
}

} // namespace

int main(int argc, char** argv) {
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QApplication app(argc, argv);
    QTemporaryDir home;
    qputenv("TESSILOR_HOME", home.path().toUtf8());
    QDir::setCurrent(home.path());
    Bench bench;
    keyToPainted(bench, 100 * 1000, "100 KB");
    keyToPainted(bench, 1000 * 1000, "1 MB  ");
    keysWhileUpdating(bench);
    return 0;
}
