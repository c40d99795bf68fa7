/*
 * Reads and writes the small line-based settings files. Every reader goes through readLines, which
 * decodes at most 64 KiB, splits at CR LF, CR or LF and cuts long lines, then picks lines by
 * position and leaves a field unset or at its default when its line is missing or not understood.
 * Every writer builds a list of lines and passes it to writeLines, which ends each line with CR LF
 * and encodes the text with encodeText before writing it whole.
 */
#include "settings/settings_files.h"

#include "codec/blanks.h"
#include "codec/windows1252.h"
#include "platform/file_io.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <algorithm>
#include <cmath>

namespace settings {
namespace {

// Settings lines are short; a file of garbage is read only this far.
constexpr qint64 maxReadBytes = 64 * 1024;
// A longer line is cut to this length, not rejected; the rest of that line is dropped.
constexpr qsizetype maxLineLength = 4096;

bool isNumber(const QString& text, double& value) {
    bool ok = false;
    value = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(value);
}

bool fitsWindows1252(const QString& text) {
    return std::all_of(text.cbegin(), text.cend(),
                       [](QChar c) { return windows1252::byteFor(c.unicode()) >= 0; });
}

// "Wahr" and "Falsch" as the stored words; any other line stays as it is.
QString storedTruth(const QString& line) {
    // Matched after trimming, but a line that matches neither word is returned untrimmed, so
    // "True" and " Falsch " alike end up as "True" or "False".
    const QString word = trimBlanks(line);
    if (word == QLatin1String("Wahr"))
        return truthText(true);
    if (word == QLatin1String("Falsch"))
        return truthText(false);
    return line;
}

} // namespace

QByteArray encodeText(const QString& text) {
    // Windows-1252 bytes that happen to be valid UTF-8 ("Ã¤") would read back as other
    // characters ("ä"): such a text is written as UTF-8 too.
    if (fitsWindows1252(text)) {
        const QByteArray bytes = windows1252::encode(text);
        if (decodeText(bytes) == text)
            return bytes;
    }
    // Such UTF-8 is always valid, so decodeText reads it back as UTF-8.
    return text.toUtf8();
}

QString decodeText(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    // Any invalid sequence rereads all bytes as Windows-1252; the two decodings are never mixed
    // within one text.
    return utf8.hasError() ? windows1252::decode(bytes) : text;
}

QStringList readLines(const QString& path, int maxLines) {
    // Only a regular file: a FIFO would block the start.
    if (!QFileInfo(path).isFile())
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString text = decodeText(file.read(maxReadBytes));
    QStringList lines;
    qsizetype start = 0;
    // Consecutive separators give empty lines, but a final separator starts none: "a\r\nb\r\n"
    // gives "a" and "b"; an LF followed by a CR counts as two separators.
    while (start < text.size() && lines.size() < maxLines) {
        qsizetype end = start;
        while (end < text.size() && text[end] != u'\r' && text[end] != u'\n')
            ++end;
        lines << text.mid(start, std::min(end - start, maxLineLength));
        // A CR followed by LF is consumed as one separator.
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
    return writeFileWhole(path, encodeText(text));
}

std::optional<bool> truthValue(const QString& line) {
    const QString word = trimBlanks(line);
    // The English words only, case-sensitive: "true" or "Wahr" give no value.
    if (word == QLatin1String("True"))
        return true;
    if (word == QLatin1String("False"))
        return false;
    return std::nullopt;
}

QString truthText(bool value) {
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

QString readWorkingFolder(const QString& path) {
    const QStringList lines = readLines(path, 1);
    return lines.isEmpty() ? QString() : trimBlanks(lines[0]);
}

std::optional<Failure> writeWorkingFolder(const QString& path, const QString& folder) {
    return writeLines(path, {folder});
}

StoredPlacement parsePlacement(const QStringList& lines) {
    StoredPlacement stored;
    if (lines.isEmpty())
        return stored;
    // State "2" needs no further lines; the state line must match exactly, so " 0" or "1" gives
    // the default.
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
        // One line that is not a number discards the whole placement.
        if (!isNumber(lines[i + 1], *fields[i]))
            return stored;
    }
    stored.normal = placement;
    return stored;
}

StoredPlacement readPlacement(const QString& path) {
    return parsePlacement(readLines(path, 5));
}

std::optional<Failure> writePlacement(const QString& path, const WindowPlacement& placement) {
    // The lengths are written as whole numbers: 100.6 becomes "101".
    return writeLines(path, {placement.state, QString::number(std::lround(placement.left)),
                             QString::number(std::lround(placement.top)),
                             QString::number(std::lround(placement.width)),
                             QString::number(std::lround(placement.height))});
}

SwitchStates readSwitches(const QString& path) {
    // A shorter file leaves the remaining switches without a value.
    const QStringList lines = readLines(path, int(allSwitches.size()));
    SwitchStates states;
    for (qsizetype i = 0; i < lines.size(); ++i)
        states[i] = truthValue(lines[i]);
    return states;
}

std::optional<Failure> writeSwitches(const QString& path,
                                     const std::array<bool, allSwitches.size()>& checked) {
    QStringList lines;
    for (const bool value : checked)
        lines << truthText(value);
    return writeLines(path, lines);
}

ExtraSwitches readExtraSwitches(const QString& path) {
    const QStringList lines = readLines(path, 3);
    ExtraSwitches switches;
    // lines.value gives an empty text for a missing line, which truthValue refuses, so the default
    // stays.
    switches.spellCheck = truthValue(lines.value(0)).value_or(switches.spellCheck);
    switches.colourPrint = truthValue(lines.value(1)).value_or(switches.colourPrint);
    switches.previewBeside = truthValue(lines.value(2)).value_or(switches.previewBeside);
    return switches;
}

std::optional<Failure> writeExtraSwitches(const QString& path, const ExtraSwitches& switches) {
    return writeLines(path, {truthText(switches.spellCheck), truthText(switches.colourPrint),
                             truthText(switches.previewBeside)});
}

std::optional<int> readEditorShare(const QString& path) {
    const QStringList lines = readLines(path, 1);
    bool ok = false;
    const int share = trimBlanks(lines.value(0)).toInt(&ok);
    if (!ok)
        return std::nullopt;
    // A missing or non-integer line gives no value; 20 is raised to 50 and 999 lowered to 950.
    return std::clamp(share, smallestEditorShare, largestEditorShare);
}

std::optional<Failure> writeEditorShare(const QString& path, int share) {
    return writeLines(path, {QString::number(share)});
}

EditorFontLines readEditorFontLines(const QString& path) {
    const QStringList lines = readLines(path, 5);
    EditorFontLines read;
    for (qsizetype i = 0; i < std::min<qsizetype>(lines.size(), 4); ++i)
        read.font[i] = lines[i];
    // The browser is set only by a fifth line; the writer always writes one, empty when there is
    // no browser, so after a write it reads back as an empty text.
    if (lines.size() > 4)
        read.browser = lines[4];
    return read;
}

std::optional<Failure> writeEditorFontLines(const QString& path, const EditorFontLines& lines) {
    // Only the bold and italic lines pass through storedTruth; name, size and browser are written
    // unchanged.
    return writeLines(path, {lines.font[0], lines.font[1], storedTruth(lines.font[2]),
                             storedTruth(lines.font[3]), lines.browser.value_or(QString())});
}

std::array<QString, 4> fontLines(const QString& name, double points, bool bold, bool italic) {
    return {name, fontSizeText(points), truthText(bold), truthText(italic)};
}

std::optional<double> fontSizeValue(const QString& text) {
    QString number = trimBlanks(text);
    // A comma counts as decimal point: " 10,5 " gives 10.5, and "100" is clamped to 72.
    number.replace(QLatin1Char(','), QLatin1Char('.'));
    double value = 0;
    if (!isNumber(number, value))
        return std::nullopt;
    return std::clamp(value, smallestFontSize, largestFontSize);
}

QString fontSizeText(double points) {
    // Six significant digits, comma as decimal point and a blank on each side: 10.5 gives " 10,5
    // ", 9 gives " 9 "; fontSizeValue trims the blanks again.
    QString number = QString::number(points, 'g', 6);
    number.replace(QLatin1Char('.'), QLatin1Char(','));
    return QLatin1Char(' ') + number + QLatin1Char(' ');
}

EditorFontSettings parseEditorFont(const QStringList& lines) {
    EditorFontSettings font;
    // A blank name line leaves the name unset; any other name is kept with its blanks.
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

EditorFontSettings readEditorFont(const QString& path) {
    return parseEditorFont(readLines(path, 5));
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

FurtherBrowsers readFurtherBrowsers(const QString& path) {
    // Ten lines cover the five browsers of two lines each.
    return parseFurtherBrowsers(readLines(path, 10));
}

std::optional<Failure> writeFurtherBrowsers(const QString& path, const FurtherBrowsers& browsers) {
    QStringList lines;
    for (const FurtherBrowser& browser : browsers)
        lines << trimBlanks(browser.caption) << trimBlanks(browser.path);
    return writeLines(path, lines);
}

} // namespace settings
