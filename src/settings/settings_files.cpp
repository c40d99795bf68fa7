#include "settings/settings_files.h"

#include "codec/blanks.h"
#include "codec/windows1252.h"
#include "platform/file_io.h"

#include <QFile>
#include <cmath>

namespace settings {
namespace {

// Settings lines are short; a file of garbage is read only this far.
constexpr qint64 maxReadBytes = 64 * 1024;
constexpr qsizetype maxLineLength = 4096;

bool isNumber(const QString& text, double& value) {
    bool ok = false;
    value = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(value);
}

} // namespace

QStringList readLines(const QString& path, int maxLines) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString text = windows1252::decode(file.read(maxReadBytes));
    QStringList lines;
    qsizetype start = 0;
    while (start < text.size() && lines.size() < maxLines) {
        qsizetype end = start;
        while (end < text.size() && text[end] != u'\r' && text[end] != u'\n')
            ++end;
        lines << text.mid(start, std::min(end - start, maxLineLength));
        if (end < text.size() && text[end] == u'\r' && end + 1 < text.size() &&
            text[end + 1] == u'\n')
            ++end;
        start = end + 1;
    }
    return lines;
}

std::optional<Failure> writeLines(const QString& path, const QStringList& lines) {
    QString text;
    for (const QString& line : lines)
        text += line + QStringLiteral("\r\n");
    return writeFileWhole(path, windows1252::encode(text));
}

std::optional<bool> truthValue(const QString& line) {
    const QString word = trimBlanks(line);
    if (word == QLatin1String("True"))
        return true;
    if (word == QLatin1String("False"))
        return false;
    return std::nullopt;
}

QString truthText(bool value) {
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

StoredPlacement parsePlacement(const QStringList& lines) {
    StoredPlacement stored;
    if (lines.isEmpty())
        return stored;
    if (lines[0] == QLatin1String("2")) {
        stored.maximised = true;
        return stored;
    }
    if (lines[0] != QLatin1String("0") || lines.size() < 5)
        return stored;
    WindowPlacement placement;
    placement.state = lines[0];
    double* fields[] = {&placement.left, &placement.top, &placement.width, &placement.height};
    for (int i = 0; i < 4; ++i) {
        if (!isNumber(lines[i + 1], *fields[i]))
            return stored;
    }
    stored.normal = placement;
    return stored;
}

QStringList placementLines(const WindowPlacement& placement) {
    return {placement.state, QString::number(std::lround(placement.left)),
            QString::number(std::lround(placement.top)),
            QString::number(std::lround(placement.width)),
            QString::number(std::lround(placement.height))};
}

std::optional<double> fontSizeValue(const QString& text) {
    QString number = trimBlanks(text);
    number.replace(QLatin1Char(','), QLatin1Char('.'));
    double value = 0;
    if (!isNumber(number, value) || value < 1 || value > 1638)
        return std::nullopt;
    return value;
}

QString fontSizeText(double points) {
    QString number = QString::number(points, 'g', 6);
    number.replace(QLatin1Char('.'), QLatin1Char(','));
    return QLatin1Char(' ') + number + QLatin1Char(' ');
}

EditorFontSettings parseEditorFont(const QStringList& lines) {
    EditorFontSettings font;
    if (lines.size() > 0 && !lines[0].trimmed().isEmpty())
        font.name = lines[0];
    if (lines.size() > 1)
        font.size = fontSizeValue(lines[1]);
    if (lines.size() > 2)
        font.bold = truthValue(lines[2]);
    if (lines.size() > 3)
        font.italic = truthValue(lines[3]);
    if (lines.size() > 4)
        font.browser = lines[4];
    return font;
}

FurtherBrowsers parseFurtherBrowsers(const QStringList& lines) {
    FurtherBrowsers browsers;
    for (qsizetype i = 0; i < qsizetype(browsers.size()); ++i) {
        if (2 * i < lines.size())
            browsers[i].caption = trimBlanks(lines[2 * i]);
        if (2 * i + 1 < lines.size())
            browsers[i].path = trimBlanks(lines[2 * i + 1]);
    }
    return browsers;
}

QStringList furtherBrowserLines(const FurtherBrowsers& browsers) {
    QStringList lines;
    for (const FurtherBrowser& browser : browsers)
        lines << trimBlanks(browser.caption) << trimBlanks(browser.path);
    return lines;
}

} // namespace settings
