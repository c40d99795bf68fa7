// The settings readers on arbitrary file contents: every file's reader, and what it read
// written and read again; the text form of settings values.
#include "codec/windows1252.h"
#include "fuzz_check.h"
#include "settings/settings_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

namespace {

// The most lines any settings file is read with (Browser.ini).
constexpr int maxLines = 10;

QString writtenFile(const QString& name, const QByteArray& bytes) {
    static const QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(name);
    QFile file(path);
    FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    FUZZ_CHECK(file.write(bytes) == bytes.size());
    return path;
}

void checkLines(const QStringList& lines) {
    FUZZ_CHECK(lines.size() <= maxLines);
    for (const QString& line : lines) {
        FUZZ_CHECK(line.size() <= 4096);
        FUZZ_CHECK(!line.contains(u'\r') && !line.contains(u'\n'));
    }
}

// What a reader returns, written back and read again, is what it returned.
void checkRoundTrips(const QString& path) {
    const QString folder = settings::readWorkingFolder(path);
    const QString rewritten = writtenFile(QStringLiteral("geschrieben.ini"), {});
    FUZZ_CHECK(!settings::writeWorkingFolder(rewritten, folder).has_value());
    FUZZ_CHECK(settings::readWorkingFolder(rewritten) == folder);

    const settings::StoredPlacement placement = settings::readPlacement(path);
    FUZZ_CHECK(!(placement.maximised && placement.normal));
    if (placement.normal) {
        FUZZ_CHECK(!settings::writePlacement(rewritten, *placement.normal).has_value());
        FUZZ_CHECK(settings::readPlacement(rewritten).normal.has_value());
    }

    const settings::EditorFontSettings font = settings::readEditorFont(path);
    if (font.size) {
        FUZZ_CHECK(*font.size >= settings::smallestFontSize);
        FUZZ_CHECK(*font.size <= settings::largestFontSize);
    }
    settings::readSwitches(path);
    const settings::EditorFontLines fontLines = settings::readEditorFontLines(path);
    FUZZ_CHECK(!settings::writeEditorFontLines(rewritten, fontLines).has_value());

    const settings::FurtherBrowsers browsers = settings::readFurtherBrowsers(path);
    FUZZ_CHECK(!settings::writeFurtherBrowsers(rewritten, browsers).has_value());
    const settings::FurtherBrowsers again = settings::readFurtherBrowsers(rewritten);
    for (size_t i = 0; i < browsers.size(); ++i) {
        FUZZ_CHECK(again[i].caption == browsers[i].caption);
        FUZZ_CHECK(again[i].path == browsers[i].path);
    }
}

// A value typed by the user (a folder, a browser caption) reads back as it was written.
void checkTextForm(const QString& text) {
    if (text.startsWith(QChar(0xFEFF)))
        return; // a byte order mark at the start is dropped on reading
    FUZZ_CHECK(settings::decodeText(settings::encodeText(text)) == text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString path = writtenFile(QStringLiteral("gelesen.ini"), bytes);
    const QStringList lines = settings::readLines(path, maxLines);
    checkLines(lines);
    checkRoundTrips(path);
    checkTextForm(windows1252::decode(bytes));
    checkTextForm(QString::fromUtf8(bytes));
    return 0;
}
