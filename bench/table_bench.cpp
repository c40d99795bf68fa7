// Inserting a table of 1000 columns and 1000 rows through the menu entry into the real
// main window's editor: the dialog is filled and confirmed in place of the user, the
// rest is the program's own command. Time and peak memory above the empty window.
#include "app/main_window.h"
#include "editor/editor_control.h"
#include "platform/qt_platform.h"
#include "process_memory.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// The real host, with the user's part of the table dialog scripted.
class TableUserHost : public QtHost {
public:
    QString counts;

    bool showModal(QDialog& dialog) override {
        for (const char* field : {"TXT_Spalten", "TXT_Zeilen"})
            dialog.findChild<QLineEdit*>(QLatin1String(field))->setText(counts);
        dialog.findChild<QPushButton*>(QStringLiteral("Bef_OK"))->click();
        return dialog.result() == QDialog::Accepted;
    }
};

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    qputenv("TESSILOR_HOME", dir.path().toUtf8());
    QtPlatform seams;
    TableUserHost host;
    Platform platform = seams.platform();
    const Platform scripted = platform.withHost(host);
    for (const char* counts : {"100", "1000"}) {
        Tessilor window(scripted);
        host.setParent(&window);
        window.startUp(QString());
        window.show();
        QApplication::processEvents();
        host.counts = QString::fromLatin1(counts);
        const long baselineKb = statusKb("VmRSS:");
        resetPeak();
        QElapsedTimer timer;
        timer.start();
        window.menuAction(QStringLiteral("Men_Tabelle"))->trigger();
        const double insertMs = double(timer.nsecsElapsed()) / 1e6;
        QApplication::processEvents();
        const double shownMs = double(timer.nsecsElapsed()) / 1e6;
        const long peakKb = statusKb("VmHWM:") - baselineKb;
        const double textMb = window.editor().length() / 1e6;
        std::printf("table %s x %s: text %7.1f MB  inserted %8.1f ms  shown %8.1f ms  "
                    "peak above the empty window %7.1f MB (%.2f bytes per character)\n",
                    counts, counts, textMb, insertMs, shownMs, peakKb / 1024.0,
                    peakKb * 1024.0 / (textMb * 1e6));
        window.global().setModified(false);
    }
    return 0;
}
