// Large documents in the real main window: time and peak memory for opening and saving
// 20 MB and 100 MB (each in a fresh process), the time of real key events at the start
// and the end of a 100 MB document (also while it is still being coloured, and each
// followed by the spell check of the lines in view), of undo and
// Ctrl+End there, of a key in a 10 MB one-line document (.htm and .txt), and of opening
// that document with word wrap on.
#include "app/main_window.h"
#include "app/status_panels.h"
#include "codec/windows1252.h"
#include "document/document_files.h"
#include "editor/editor_control.h"
#include "platform/qt_platform.h"
#include "process_memory.h"
#include "sample_text.h"
#include "tools/spell_checking.h"

#include <QAction>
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
#include <vector>

namespace {

constexpr qsizetype megabyte = 1000 * 1000;

double median(std::vector<double> figures) {
    std::sort(figures.begin(), figures.end());
    return figures[figures.size() / 2];
}

// Writes the German HTML sample as Windows-1252 with CRLF, in pieces; as one line
// (line breaks made blanks) if asked.
void writeSample(const QString& path, qsizetype bytes, bool oneLine) {
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    const qsizetype piece = 4 * megabyte;
    for (qsizetype written = 0; written < bytes; written += piece) {
        QString text = germanHtml(std::min(piece, bytes - written));
        if (oneLine)
            text.replace(QLatin1Char('\r'), QLatin1Char(' '))
                .replace(QLatin1Char('\n'), QLatin1Char(' '));
        file.write(windows1252::encode(text));
    }
}

// Sends a key as the window system would and waits until the editor has repainted.
double keyMs(QWidget& target, int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    QElapsedTimer timer;
    timer.start();
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(&target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(&target, &release);
    QApplication::processEvents();
    target.repaint();
    QApplication::processEvents();
    return double(timer.nsecsElapsed()) / 1e6;
}

// The median over keys typed one after another.
double typingMs(QWidget& target, int count = 7) {
    std::vector<double> times;
    for (int i = 0; i < count; ++i)
        times.push_back(keyMs(target, Qt::Key_A, Qt::NoModifier, QStringLiteral("a")));
    return median(times);
}

// The spell check of the lines in view, as it runs once the keys stop.
double spellCheckMs(SpellChecking& spelling) {
    QElapsedTimer timer;
    timer.start();
    spelling.checkVisible();
    return double(timer.nsecsElapsed()) / 1e6;
}

// Keys each followed by the spell check of the view: the medians of the key and of the
// check.
void typingWithSpellCheck(const char* where, QWidget& target, SpellChecking& spelling) {
    std::vector<double> keys;
    std::vector<double> checks;
    for (int i = 0; i < 7; ++i) {
        keys.push_back(keyMs(target, Qt::Key_A, Qt::NoModifier, QStringLiteral("a")));
        checks.push_back(spellCheckMs(spelling));
    }
    std::printf("%s: key %8.1f ms, then the spell check of the view %8.1f ms (medians of 7)\n",
                where, median(keys), median(checks));
}

struct Window {
    QtPlatform seams;
    Platform platform = seams.platform();
    std::unique_ptr<Tessilor> window;

    explicit Window(bool wrap = false) {
        window = std::make_unique<Tessilor>(platform);
        window->startUp(QString());
        window->resize(1200, 800);
        window->show();
        if (wrap)
            window->menuAction(QStringLiteral("Men_Zeilenumbruch"))->trigger();
        QApplication::processEvents();
    }
    double open(const QString& path) {
        QElapsedTimer timer;
        timer.start();
        window->documentFiles().Datei_laden_Befehlszeile(path, QDir::currentPath());
        QApplication::processEvents();
        window->editor().repaint();
        QApplication::processEvents();
        return double(timer.nsecsElapsed()) / 1e6;
    }
    void close() {
        window->global().setModified(false);
        window.reset();
    }
};

// In a fresh process: open the file and report the time and the peak memory.
// In a fresh process: open the file, then save it under another name; the time and the
// peak memory of each.
int openChild(const QString& path) {
    Window w;
    const double openMs = w.open(path);
    const double openPeak = peakMiB();
    resetPeak();
    const QString copy = path + QStringLiteral(".saved");
    w.window->global().Dateipfad = copy;
    QElapsedTimer timer;
    timer.start();
    w.window->documentFiles().Datei_speichern();
    const double saveMs = double(timer.nsecsElapsed()) / 1e6;
    std::printf("%.1f %.1f %.1f %.1f\n", openMs, openPeak, saveMs, peakMiB());
    QFile::remove(copy);
    w.close();
    return 0;
}

void openFigures(const QString& program, const QString& path, qsizetype bytes) {
    std::vector<double> figures[4];
    for (int i = 0; i < 3; ++i) {
        QProcess child;
        child.start(program, {QStringLiteral("open"), path});
        child.waitForFinished(300000);
        const QList<QByteArray> printed = child.readAllStandardOutput().trimmed().split(' ');
        for (int f = 0; f < 4; ++f)
            figures[f].push_back(printed.value(f).toDouble());
    }
    std::printf("open %3lld MB (fresh process, median of 3):     %8.1f ms, peak %6.1f MiB\n",
                static_cast<long long>(bytes / megabyte), median(figures[0]), median(figures[1]));
    std::printf("then save it:                                 %8.1f ms, peak %6.1f MiB\n",
                median(figures[2]), median(figures[3]));
}

// The time until the editor has coloured the whole text, handling events meanwhile.
double colouredMs(EditorControl& editor) {
    QElapsedTimer timer;
    timer.start();
    while (editor.SendScintilla(QsciScintilla::SCI_GETENDSTYLED) <
           editor.SendScintilla(QsciScintilla::SCI_GETLENGTH))
        QApplication::processEvents();
    return double(timer.nsecsElapsed()) / 1e6;
}

// Keys posted while the text is being coloured, as the window system would deliver them:
// the longest time until one of them is in the text.
double slowestKeyWhileColouring(EditorControl& editor) {
    double slowest = 0;
    for (int i = 0; i < 10 && editor.SendScintilla(QsciScintilla::SCI_GETENDSTYLED) <
                                  editor.SendScintilla(QsciScintilla::SCI_GETLENGTH);
         ++i) {
        const long length = editor.SendScintilla(QsciScintilla::SCI_GETLENGTH);
        QElapsedTimer timer;
        timer.start();
        QApplication::postEvent(&editor, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier,
                                                       QStringLiteral("a")));
        while (editor.SendScintilla(QsciScintilla::SCI_GETLENGTH) == length)
            QApplication::processEvents(QEventLoop::AllEvents);
        slowest = std::max(slowest, double(timer.nsecsElapsed()) / 1e6);
        QElapsedTimer pause;
        pause.start();
        while (pause.elapsed() < 100)
            QApplication::processEvents(QEventLoop::AllEvents);
    }
    return slowest;
}

void largeDocument(const QString& path) {
    Window w;
    w.open(path);
    EditorControl& editor = w.window->editor();
    QElapsedTimer sinceOpening;
    sinceOpening.start();
    std::printf("100 MB: slowest key at the start while the rest is coloured: %8.1f ms\n",
                slowestKeyWhileColouring(editor));
    editor.SendScintilla(QsciScintilla::SCI_DOCUMENTEND);
    std::printf("100 MB: slowest key at the end while the rest is coloured:   %8.1f ms\n",
                slowestKeyWhileColouring(editor));
    editor.SendScintilla(QsciScintilla::SCI_DOCUMENTSTART);
    colouredMs(editor);
    std::printf("100 MB: coloured to the end while idle, keys typed meanwhile: %8.1f ms\n",
                double(sinceOpening.nsecsElapsed()) / 1e6);
    std::printf("100 MB: first key at the start:                  %8.1f ms\n",
                keyMs(editor, Qt::Key_A, Qt::NoModifier, QStringLiteral("a")));
    std::printf("100 MB: key at the start (median of 7):          %8.1f ms\n", typingMs(editor));
    SpellChecking& spelling = w.window->spellChecking();
    std::printf("100 MB: first spell check (dictionary loaded):   %8.1f ms\n",
                spellCheckMs(spelling));
    typingWithSpellCheck("100 MB at the start", editor, spelling);
    const double key = keyMs(editor, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    std::printf("100 MB: key at the start, then coloured to the end: %8.1f ms + %8.1f ms\n", key,
                colouredMs(editor));
    const double undo = keyMs(editor, Qt::Key_Z, Qt::ControlModifier, QString());
    std::printf("100 MB: undo of the keys at the start:           %8.1f ms + %8.1f ms coloured\n",
                undo, colouredMs(editor));
    const double shown = keyMs(editor, Qt::Key_End, Qt::ControlModifier, QString());
    std::printf("100 MB: Ctrl+End: shown %8.1f ms, then coloured %8.1f ms\n", shown,
                colouredMs(editor));
    std::printf("100 MB: key at the end (median of 7):            %8.1f ms\n", typingMs(editor));
    typingWithSpellCheck("100 MB at the end", editor, spelling);
    std::printf("100 MB: undo of a key at the end:                %8.1f ms\n",
                keyMs(editor, Qt::Key_Z, Qt::ControlModifier, QString()));
    std::printf("100 MB: Ctrl+Home, then Ctrl+End again:          %8.1f ms\n",
                keyMs(editor, Qt::Key_Home, Qt::ControlModifier, QString()) +
                    keyMs(editor, Qt::Key_End, Qt::ControlModifier, QString()));
    w.close();
}

void oneLine(const QString& path) {
    Window w;
    const double open = w.open(path);
    EditorControl& editor = w.window->editor();
    const double start = typingMs(editor, 5);
    keyMs(editor, Qt::Key_End, Qt::ControlModifier, QString());
    std::printf("10 MB one line %-5s: open %8.1f ms, key at the start %8.1f ms, at the end "
                "%8.1f ms (medians of 5)\n",
                qPrintable(QFileInfo(path).suffix()), open, start, typingMs(editor, 5));
    typingWithSpellCheck("10 MB one line, at the end", editor, w.window->spellChecking());
    w.close();
}

void wrappedLine(const QString& path) {
    Window w(true);
    const double open = w.open(path);
    std::printf("10 MB one line, word wrap on: open %8.1f ms, wrap %s, status \"%s\"\n", open,
                w.window->editor().wrapMode() == QsciScintilla::WrapNone ? "off" : "on",
                qPrintable(w.window->statusPanels().text(QStringLiteral("Pfad"))));
    w.close();
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir home;
    qputenv("TESSILOR_HOME", home.path().toUtf8());
    // One measurement in this process: open, large, line or wrapped, with the file's path;
    // or "sample" to write the 10 MB one-line document there, for measurements from outside.
    if (argc > 2) {
        const QByteArray what = argv[1];
        const QString path = QString::fromLocal8Bit(argv[2]);
        if (what == "open")
            return openChild(path);
        if (what == "sample")
            writeSample(path, 10 * megabyte, true);
        else if (what == "large")
            largeDocument(path);
        else if (what == "line")
            oneLine(path);
        else if (what == "wrapped")
            wrappedLine(path);
        return 0;
    }
    QTemporaryDir dir;
    const QString program = QApplication::applicationFilePath();
    const auto run = [&program](const char* what, const QString& path) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedOutputChannel);
        child.start(program, {QString::fromLatin1(what), path});
        child.waitForFinished(-1);
    };
    // "lines" runs only the one-line cases.
    if (argc < 2 || QByteArray(argv[1]) != "lines") {
        for (const qsizetype size : {20 * megabyte, 100 * megabyte}) {
            const QString path = dir.filePath(QStringLiteral("doc-%1.html").arg(size / megabyte));
            writeSample(path, size, false);
            openFigures(program, path, size);
            if (size == 100 * megabyte)
                run("large", path);
            QFile::remove(path);
        }
    }
    for (const char* ending : {"htm", "txt"}) {
        const QString path = dir.filePath(QStringLiteral("line.") + QLatin1String(ending));
        writeSample(path, 10 * megabyte, true);
        run("line", path);
    }
    run("wrapped", dir.filePath(QStringLiteral("line.htm")));
    return 0;
}
