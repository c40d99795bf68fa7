/*
 * Times the UTF-8 save, load and preview conversions and the Windows-1252 encode and decode on one
 * German HTML sample, next to the iconv program converting the same bytes. The text and its two
 * encoded forms are built on first use and kept for the whole run, shared by every benchmark. Each
 * benchmark reports its throughput as iterations times the size of an encoded form. The iconv
 * benchmarks use wall time, because the work runs in a child process.
 */
#include "codec/utf8_forms.h"
#include "codec/windows1252.h"
#include "sample_text.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Counts QString characters, not bytes; the byte sizes used for throughput come from the encoded
// forms.
constexpr qsizetype SampleSize = 100 * 1000 * 1000;

// A function-local static, so the text is built once, on the first call, and later calls return
// the same object.
const QString& sample() {
    static const QString text = germanHtml(SampleSize);
    return text;
}

const QByteArray& sampleUtf8() {
    // Built from sample(), so the first call here also builds the text if nothing has yet.
    static const QByteArray bytes = utf8forms::saveForm(sample());
    return bytes;
}

const QByteArray& sample1252() {
    static const QByteArray bytes = windows1252::encode(sample());
    return bytes;
}

// iconv on the same bytes, read from and written to the page cache.
void runIconv(benchmark::State& state, const QByteArray& bytes, const char* from, const char* to) {
    // The temporary directory, with its input and output files, is removed only when the function
    // returns, after all iterations.
    QTemporaryDir dir;
    const QString input = dir.filePath(QStringLiteral("in"));
    QFile file(input);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    file.close();
    // Every iteration starts a new process, so iconv's start-up is part of each timing; output
    // goes to a file, so no pipe has to be drained.
    for (auto _ : state) {
        QProcess iconv;
        iconv.setStandardOutputFile(dir.filePath(QStringLiteral("out")));
        iconv.start(QStringLiteral("iconv"),
                    {QStringLiteral("-f"), QString::fromLatin1(from), QStringLiteral("-t"),
                     QString::fromLatin1(to), input});
        iconv.waitForFinished(-1);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

void SaveFormUtf8(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(utf8forms::saveForm(sample()));
    // Save and load are both counted against the UTF-8 size, so their MB/s figures describe the
    // same bytes.
    state.SetBytesProcessed(state.iterations() * sampleUtf8().size());
}

void LoadFormUtf8(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(utf8forms::loadForm(sampleUtf8()));
    state.SetBytesProcessed(state.iterations() * sampleUtf8().size());
}

void PreviewForm(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(utf8forms::previewForm(sample()));
    // Counted against the UTF-8 size like saveForm, which makes the two rates comparable.
    state.SetBytesProcessed(state.iterations() * sampleUtf8().size());
}

void Windows1252Encode(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(windows1252::encode(sample()));
    state.SetBytesProcessed(state.iterations() * sample1252().size());
}

void Windows1252Decode(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(windows1252::decode(sample1252()));
    state.SetBytesProcessed(state.iterations() * sample1252().size());
}

void IconvUtf8ToWindows1252(benchmark::State& state) {
    runIconv(state, sampleUtf8(), "UTF-8", "WINDOWS-1252");
}

void IconvWindows1252ToUtf8(benchmark::State& state) {
    runIconv(state, sample1252(), "WINDOWS-1252", "UTF-8");
}

} // namespace

BENCHMARK(SaveFormUtf8)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadFormUtf8)->Unit(benchmark::kMillisecond);
BENCHMARK(PreviewForm)->Unit(benchmark::kMillisecond);
BENCHMARK(Windows1252Encode)->Unit(benchmark::kMillisecond);
BENCHMARK(Windows1252Decode)->Unit(benchmark::kMillisecond);
// Real time is used because this process's processor time would not include the child's
// conversion.
BENCHMARK(IconvUtf8ToWindows1252)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(IconvWindows1252ToUtf8)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
