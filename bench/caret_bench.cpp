// F1 and F2 at the end of a 100 MB document in the real main window: the time from the
// key to the window it opens being shown. F1 with the caret in a tag, in text, in a
// comment and in script (the page window, or where no tag stands the topic list); F2
// in a heading's text, on a picture, in a table cell and on a text field (the dialog
// is shown and cancelled).
#include "app/main_window.h"
#include "editor/editor_control.h"
#include "platform/qt_platform.h"
#include "sample_text.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>

namespace {

// The real host; a dialog is noted with the time it took to appear and closed.
class TimingHost : public QtHost {
public:
    QElapsedTimer timer;
    double shownMs = -1;
    QString shown;

    bool showModal(QDialog& dialog) override {
        shownMs = double(timer.nsecsElapsed()) / 1e6;
        shown = dialog.windowTitle();
        return false;
    }
};

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    qputenv("TESSILOR_HOME", dir.path().toUtf8());
    QtPlatform seams;
    TimingHost host;
    Platform platform = seams.platform();
    const Platform scripted = platform.withHost(host);
    Tessilor window(scripted);
    host.setParent(&window);
    window.startUp(QString());
    window.show();
    QApplication::processEvents();

    const QString body = germanHtml(100'000'000);
    const struct {
        Qt::Key key;
        const char* place;
        QString tail;
        qsizetype caretFromEnd;
    } cases[] = {
        {Qt::Key_F1, "in a tag", QStringLiteral("<input value=\"a>b\" type=\"checkbox\">"), 2},
        {Qt::Key_F1, "in text", QStringLiteral("<p>Ende des Textes</p>"), 8},
        {Qt::Key_F1, "in a comment", QStringLiteral("<!-- <table border=\"1\"> -->"), 8},
        {Qt::Key_F1, "in script", QStringLiteral("<script>if (a<b && c>d) x();</script>"), 20},
        {Qt::Key_F2, "in a heading", QStringLiteral("<h2 align=\"center\">Ende <b>fett</b></h2>"),
         12},
        {Qt::Key_F2, "on a picture", QStringLiteral("<p><img src=\"a.png\" alt=\"Bild\"></p>"), 6},
        {Qt::Key_F2, "in a table cell",
         QStringLiteral("<table><tr><td align=\"right\">Summe</td></tr></table>"), 20},
        {Qt::Key_F2, "in a text field",
         QStringLiteral("<form><input type=\"email\" name=\"m\"></form>"), 10},
    };
    EditorControl& editor = window.editor();
    for (const auto& c : cases) {
        editor.setWholeText(body + c.tail);
        editor.setSelStart(editor.textLength() - c.caretFromEnd);
        editor.setFocus();
        QApplication::processEvents();
        double best = 1e30;
        double worst = 0;
        for (int run = 0; run < 5; ++run) {
            host.shownMs = -1;
            host.timer.start();
            QTest::keyClick(&editor, c.key);
            best = std::min(best, host.shownMs);
            worst = std::max(worst, host.shownMs);
        }
        std::printf(
            "F%d %-12s at the end of %.1f MB: %6.2f ms (slowest of 5: %6.2f ms) to \"%s\"\n",
            c.key == Qt::Key_F1 ? 1 : 2, c.place, editor.textLength() / 1e6, best, worst,
            qPrintable(host.shown));
    }
    window.global().setModified(false);
    return 0;
}
