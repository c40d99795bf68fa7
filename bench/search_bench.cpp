// Find next and the replace run without questions on a 10 MB document with 100,000
// occurrences, in the real editor, next to sed doing the same replacement on the file.
#include "editor/editor_control.h"
#include "sample_text.h"
#include "tools/editor_search_document.h"
#include "tools/search_engine.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>

namespace {

double elapsedMs(const QElapsedTimer& timer) {
    return double(timer.nsecsElapsed()) / 1e6;
}

// About 10 MB of German HTML in lines of 100 characters, with exactly 100,000
// occurrences of "Ziel" in mixed case.
QString sampleWithOccurrences() {
    // The filler is 94 + 2 = 96 characters; with the four-letter word each line is 100, so 100,000
    // lines make exactly the 10,000,000 characters reserved below.
    const QString filler = germanHtml(94) + QStringLiteral("\r\n");
    QString text;
    text.reserve(100000 * 100);
    for (int i = 0; i < 100000; ++i)
        text += filler + (i % 2 ? QStringLiteral("ZIEL") : QStringLiteral("ziel"));
    return text;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString text = sampleWithOccurrences();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("doc.htm"));
    {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(text.toUtf8());
    }

    EditorControl editor;
    editor.setWholeText(text);
    EditorSearchDocument document(editor);
    const QString needle = QStringLiteral("ziel");

    QElapsedTimer timer;
    timer.start();
    int hits = 0;
    editor.setSelStart(0);
    for (int i = 0; i < 1000; ++i)
        hits += findNext(document, needle).has_value();
    // The total is divided by 1000 for the mean time per call; hits counts the calls that found a
    // match.
    const double findNextMs = elapsedMs(timer) / 1000;

    editor.setSelStart(0);
    timer.restart();
    // The needle does not occur, so this one search runs through the whole text.
    const bool absent = !findNext(document, QStringLiteral("fehlt")).has_value();
    const double fullScanMs = elapsedMs(timer);

    // The run starts mid-text, and the check after it looks at the whole text, so it also shows
    // whether the occurrences before the starting point were replaced.
    editor.setSelStart(editor.wholeText().size() / 2);
    timer.restart();
    const ReplaceOutcome outcome = replaceRun(document, needle, QStringLiteral("Zweck"), false,
                                              [] { return ReplaceAnswer::Cancel; });
    const double replaceMs = elapsedMs(timer);
    // True only when no "ziel" remains in any case and "zweck" occurs exactly 100,000 times.
    const bool allReplaced = !editor.findIgnoringCase(needle, 0) &&
                             editor.findAllIgnoringCase(QStringLiteral("zweck")).size() == 100000;

    double sedMs = 1e30;
    for (int i = 0; i < 3; ++i) {
        QProcess sed;
        sed.setStandardOutputFile(dir.filePath(QStringLiteral("out.htm")));
        timer.restart();
        sed.start(QStringLiteral("sed"), {QStringLiteral("s/ziel/Zweck/gI"), path});
        sed.waitForFinished(-1);
        sedMs = std::min(sedMs, elapsedMs(timer));
    }

    // Counts UTF-8 bytes, so the size exceeds the character count wherever umlauts take two bytes.
    std::printf("document %.1f MB, 100000 occurrences\n", text.toUtf8().size() / 1e6);
    std::printf("find next (F3), mean of 1000: %8.3f ms (%d hits)\n", findNextMs, hits);
    std::printf("find next through the whole text without a hit: %8.1f ms (%s)\n", fullScanMs,
                absent ? "none found" : "found");
    std::printf("replace run without questions: %8.1f ms (%s, %s)\n", replaceMs,
                outcome == ReplaceOutcome::Completed ? "completed" : "not completed",
                allReplaced ? "all replaced" : "NOT all replaced");
    // A ratio above 1 means the editor's replace run took longer than sed.
    std::printf("sed s/ziel/Zweck/gI on the same file: %8.1f ms  ratio %.2f\n", sedMs,
                replaceMs / sedMs);
    return 0;
}
