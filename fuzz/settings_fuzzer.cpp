// The settings readers on arbitrary file contents: the lines read back, written and read
// again; every file's parser on them, and what it parsed written and parsed again.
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

void checkParsers(const QStringList& lines) {
    const settings::StoredPlacement placement = settings::parsePlacement(lines);
    FUZZ_CHECK(!(placement.maximised && placement.normal));
    if (placement.normal) {
        const settings::StoredPlacement again =
            settings::parsePlacement(settings::placementLines(*placement.normal));
        FUZZ_CHECK(again.normal.has_value());
    }

    const settings::EditorFontSettings font = settings::parseEditorFont(lines);
    if (font.size) {
        FUZZ_CHECK(*font.size >= 1);
        FUZZ_CHECK(settings::fontSizeValue(settings::fontSizeText(*font.size)).has_value());
    }
    for (const QString& line : lines) {
        if (const auto value = settings::truthValue(line))
            FUZZ_CHECK(settings::truthValue(settings::truthText(*value)) == value);
    }

    const settings::FurtherBrowsers browsers = settings::parseFurtherBrowsers(lines);
    const settings::FurtherBrowsers again =
        settings::parseFurtherBrowsers(settings::furtherBrowserLines(browsers));
    for (size_t i = 0; i < browsers.size(); ++i) {
        FUZZ_CHECK(again[i].caption == browsers[i].caption);
        FUZZ_CHECK(again[i].path == browsers[i].path);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QStringList lines =
        settings::readLines(writtenFile(QStringLiteral("gelesen.ini"), bytes), maxLines);
    checkLines(lines);
    checkParsers(lines);

    const QString rewritten = writtenFile(QStringLiteral("geschrieben.ini"), {});
    FUZZ_CHECK(!settings::writeLines(rewritten, lines).has_value());
    if (size < 32 * 1024)
        FUZZ_CHECK(settings::readLines(rewritten, maxLines) == lines);
    return 0;
}
