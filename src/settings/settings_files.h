#pragma once

#include "platform/failure.h"
#include "settings/switches.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// The settings files: one value per line, CR LF, read by position. Each file has one
// reader and one writer here.
namespace settings {

// The text of a settings file: Windows-1252 when every character fits (so older files
// stay byte for byte), UTF-8 otherwise.
QByteArray encodeText(const QString& text);
// Valid UTF-8 is read as UTF-8, anything else as Windows-1252.
QString decodeText(const QByteArray& bytes);

// The first lines of a file (at most maxLines, each cut at a sane length); empty when
// the file is missing or unreadable. Garbage never fails the read.
QStringList readLines(const QString& path, int maxLines);

std::optional<Failure> writeLines(const QString& path, const QStringList& lines);

// "True" or "False" exactly (after trimming blanks); anything else is no value.
std::optional<bool> truthValue(const QString& line);
QString truthText(bool value);

// dir.ini: the working folder, trimmed; empty when there is none.
QString readWorkingFolder(const QString& path);
std::optional<Failure> writeWorkingFolder(const QString& path, const QString& folder);

// Fenster.ini: state "0" normal, "1" minimised, "2" maximised; lengths in twips.
struct WindowPlacement {
    QString state;
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};
// The placement to apply: maximised, or a normal placement; nothing keeps the default.
struct StoredPlacement {
    bool maximised = false;
    std::optional<WindowPlacement> normal;
};
StoredPlacement parsePlacement(const QStringList& lines);
StoredPlacement readPlacement(const QString& path);
std::optional<Failure> writePlacement(const QString& path, const WindowPlacement& placement);

// Editor.ini: the six switches in the order of allSwitches; a line that is not "True"
// or "False" leaves its switch as it is.
using SwitchStates = std::array<std::optional<bool>, allSwitches.size()>;
SwitchStates readSwitches(const QString& path);
std::optional<Failure> writeSwitches(const QString& path,
                                     const std::array<bool, allSwitches.size()>& checked);

// Extras.ini: the switches beyond the six of Editor.ini, one "True" or "False" a line,
// in the order of the struct; a line that is neither keeps the value's default.
struct ExtraSwitches {
    bool spellCheck = true;     // "&Rechtschreibung prüfen" in "E&xtras"
    bool colourPrint = false;   // "Farbig mit Zeilennummern" in `Drucken`
    bool previewBeside = false; // "Voransicht &daneben" in "&Optionen"
};
ExtraSwitches readExtraSwitches(const QString& path);
std::optional<Failure> writeExtraSwitches(const QString& path, const ExtraSwitches& switches);

// Teiler.ini: the editor's share of the width beside the preview pane, in thousandths;
// kept within the bounds, so that neither side vanishes.
inline constexpr int smallestEditorShare = 50;
inline constexpr int largestEditorShare = 950;
std::optional<int> readEditorShare(const QString& path);
std::optional<Failure> writeEditorShare(const QString& path, int share);

// Tessilor.ini: the editor font and the preview browser. Two commands write it, each
// keeping the other's lines, so it is read and written as its lines of text.
struct EditorFontLines {
    std::array<QString, 4> font; // name, size, bold, italic
    std::optional<QString> browser;
};
EditorFontLines readEditorFontLines(const QString& path);
// A truth value written in the words of the user's language ("Wahr", "Falsch") is
// stored as "True" or "False".
std::optional<Failure> writeEditorFontLines(const QString& path, const EditorFontLines& lines);
// The font lines of an editor font.
std::array<QString, 4> fontLines(const QString& name, double points, bool bold, bool italic);

// Tessilor.ini read for start-up.
struct EditorFontSettings {
    std::optional<QString> name;
    std::optional<double> size;
    std::optional<bool> bold;
    std::optional<bool> italic;
    std::optional<QString> browser;
};
EditorFontSettings parseEditorFont(const QStringList& lines);
EditorFontSettings readEditorFont(const QString& path);
// The size as the reader takes it back: " 9 " or " 10,5 ".
QString fontSizeText(double points);
// A number, clamped into the sizes the editor shows sensibly.
std::optional<double> fontSizeValue(const QString& text);
inline constexpr double smallestFontSize = 6;
inline constexpr double largestFontSize = 72;

// Browser.ini: five further browsers, each a caption line and a path line, trimmed.
struct FurtherBrowser {
    QString caption;
    QString path;
    bool active() const { return !caption.isEmpty() && !path.isEmpty(); }
};
using FurtherBrowsers = std::array<FurtherBrowser, 5>;
FurtherBrowsers parseFurtherBrowsers(const QStringList& lines);
FurtherBrowsers readFurtherBrowsers(const QString& path);
std::optional<Failure> writeFurtherBrowsers(const QString& path, const FurtherBrowsers& browsers);

} // namespace settings
