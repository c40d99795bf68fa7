// The preview pane beside the editor with the real web engine: from a key to the changed
// page painted in the pane for pages of 100 KB and 1 MB (the pause after the last key
// included), and how soon keys are answered while a page of 1 MB (patched in place) and
// one of 5 MB (loaded anew) are being updated.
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
#include <cstdlib>
#include <unistd.h>
#include <vector>

namespace {

double median(std::vector<double> figures) {
    std::sort(figures.begin(), figures.end());
    return figures[figures.size() / 2];
}

// The pane's real view, telling the bench when a page is handed over and when it has
// been shown, and when the view's surface paints.
class ObservedView : public QObject, public LivePreview {
public:
    QElapsedTimer clock;
    int shown = 0;
    qint64 handedAt = 0;
    qint64 shownAt = 0;
    std::vector<qint64> paints;

    explicit ObservedView(std::unique_ptr<LivePreview> inner) : inner_(std::move(inner)) {
        clock.start();
        inner_->setShown([this](bool ok) {
            ++shown;
            shownAt = clock.nsecsElapsed();
            notifyShown(ok);
        });
        inner_->setElementChosen([this](qsizetype offset) { notifyElementChosen(offset); });
    }
    void watchPaints() { inner_->widget()->focusProxy()->installEventFilter(this); }
    // The first paint after the page was handed over: the reload keeps the old page on
    // screen until the new one paints.
    qint64 paintedAt() const {
        const auto after = std::upper_bound(paints.begin(), paints.end(), handedAt);
        return after == paints.end() ? 0 : *after;
    }

    QWidget* widget() override { return inner_->widget(); }
    void show(const QString& path, const QByteArray& bytes, bool plainText) override {
        handedAt = clock.nsecsElapsed();
        inner_->show(path, bytes, plainText);
    }
    void reveal(qsizetype offset) override { inner_->reveal(offset); }
    void evaluate(const QString& script, std::function<void(const QVariant&)> handler) override {
        inner_->evaluate(script, std::move(handler));
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            paints.push_back(clock.nsecsElapsed());
        return false;
    }

private:
    std::unique_ptr<LivePreview> inner_;
};

// Waits for the condition; a bench that would measure nothing stops instead.
template <typename Condition> void waitUntil(Condition condition, int ms, const char* what) {
    if (!QTest::qWaitFor(condition, ms)) {
        std::fprintf(stderr, "timed out waiting for %s\n", what);
        std::exit(1);
    }
}

void sendKey(QWidget& target, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, text);
    QApplication::sendEvent(&target, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_X, Qt::NoModifier, text);
    QApplication::sendEvent(&target, &release);
}

struct Bench {
    QtPlatform seams;
    ObservedView* view = nullptr;
    std::unique_ptr<Tessilor> window;

    Bench() {
        Platform platform = seams.platform();
        platform.makeLivePreview = [this](QWidget* parent) {
            auto made = std::make_unique<ObservedView>(
                loadLivePreview(parent, {QStringLiteral(TESSILOR_MODULE_DIR)}));
            view = made.get();
            return made;
        };
        window = std::make_unique<Tessilor>(platform);
        window->startUp(QString());
        window->resize(1400, 900);
        window->show();
        window->menuAction(QStringLiteral("Men_Voransicht_daneben"))->trigger();
        waitUntil([this] { return view && view->shown > 0; }, 60000, "the first page");
        view->watchPaints();
    }
    ~Bench() { window->global().setModified(false); }

    void load(const QString& text) {
        window->editor().setWholeText(text);
        const int before = view->shown;
        window->runCommand(QStringLiteral("Men_Voransicht_aktualisieren"));
        waitUntil([&] { return view->shown > before; }, 60000, "the page");
        QTest::qWait(1000);
    }

    // Waits until the view has not painted for a while (the mark of a revealed element
    // fades for longer than a second), so that the next paint is the changed page's.
    void waitForQuiet() {
        constexpr qint64 quietNs = 300 * 1000000LL;
        waitUntil(
            [&] {
                return view->paints.empty() ||
                       view->clock.nsecsElapsed() - view->paints.back() > quietNs;
            },
            10000, "a quiet view");
    }

    // Key to page shown, and key to the first paint after the page was handed over, in
    // milliseconds.
    std::pair<double, double> keyToPage(qsizetype caret) {
        EditorControl& editor = window->editor();
        editor.setSelStart(caret);
        QTest::qWait(500);
        waitForQuiet();
        const int before = view->shown;
        const qint64 start = view->clock.nsecsElapsed();
        sendKey(editor, QStringLiteral("x"));
        waitUntil([&] { return view->shown > before; }, 60000, "the changed page");
        waitUntil([&] { return view->paintedAt() > 0; }, 5000, "a paint");
        return {double(view->shownAt - start) / 1e6, double(view->paintedAt() - start) / 1e6};
    }
};

double scriptRoundTripMs(Bench& bench) {
    std::vector<double> times;
    for (int i = 0; i < 7; ++i) {
        QElapsedTimer timer;
        timer.start();
        bool answered = false;
        bench.view->evaluate(QStringLiteral("1"), [&](const QVariant&) { answered = true; });
        waitUntil([&] { return answered; }, 5000, "the script's answer");
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    return median(times);
}

void keyToPainted(Bench& bench, qsizetype bytes, const char* label) {
    const QString text = germanHtml(bytes);
    bench.load(text);
    std::vector<double> shown, painted;
    for (int i = 0; i < 7; ++i) {
        const auto [toShown, toPainted] = bench.keyToPage(text.indexOf(QStringLiteral("Köln")));
        shown.push_back(toShown);
        painted.push_back(toPainted);
    }
    std::printf("%s: key -> changed page painted %7.1f ms, loaded %7.1f ms (median of 7; "
                "pause of %d ms included)\n",
                label, median(painted), median(shown), PreviewPane::pauseMs);
}

// Keys every 20 ms while a page updates: how late each is answered (the time the event
// loop was busy before it, plus its own handling).
void keysWhileUpdating(Bench& bench, qsizetype bytes, const char* label) {
    const QString text = germanHtml(bytes);
    bench.load(text);
    EditorControl& editor = bench.window->editor();
    editor.setSelStart(text.indexOf(QStringLiteral("Köln")));
    QTest::qWait(500);
    const int before = bench.view->shown;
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
    waitUntil([&] { return bench.view->shown > before; }, 60000, "the page");
    const double loadMs = double(clock.nsecsElapsed()) / 1e6;
    keys.stop();
    std::printf("%s page: update's own work %.1f ms, page loaded after %.0f ms; %zu keys "
                "meanwhile answered in median %.1f ms, at most %.1f ms\n",
                label, updateMs, loadMs, answers.size(), median(answers),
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
    std::printf("script round trip to the page %.1f ms (median of 7: how busy the machine is)\n",
                scriptRoundTripMs(bench));
    keyToPainted(bench, 100 * 1000, "100 KB");
    keyToPainted(bench, 1000 * 1000, "1 MB  ");
    keysWhileUpdating(bench, 1000 * 1000, "1 MB");
    keysWhileUpdating(bench, 5 * 1000 * 1000, "5 MB");
    return 0;
}
