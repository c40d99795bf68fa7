/*
 * Measures setting and reading the selection on documents of 1 MiB and 50 MiB characters, so a
 * cost that grows with the text shows as a gap between the two arguments.
 */
#include "editor/editor_control.h"

#include <QApplication>
#include <benchmark/benchmark.h>

// Selection calls on a large document must not scan the text.
static void SelectionOnLargeDocument(benchmark::State& state) {
    EditorControl editor;
    const QString line = QStringLiteral("<p>Grüße aus dem Editor, Zeile mit Umlauten äöü</p>\r\n");
    editor.setWholeText(line.repeated(state.range(0) / line.size()));
    const qsizetype length = editor.wholeText().size();
    qsizetype offset = 0;
    for (auto _ : state) {
        // Each iteration jumps by the same fixed step, wrapped by the length, so the selection
        // lands at a different place across the text each time.
        offset = (offset + 7919 * 1031) % length;
        editor.setSelStart(offset);
        editor.setSelLength(100);
        benchmark::DoNotOptimize(editor.selStart());
        benchmark::DoNotOptimize(editor.selLength());
    }
}
BENCHMARK(SelectionOnLargeDocument)->Arg(1 << 20)->Arg(50 << 20)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
