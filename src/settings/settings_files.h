#pragma once

#include "platform/failure.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// The settings files: Windows-1252 text, one value per line, CR LF, read by position.
namespace settings {

// The first lines of a file (at most maxLines, each cut at a sane length); empty when
// the file is missing or unreadable. Garbage never fails the read.
QStringList readLines(const QString& path, int maxLines);

std::optional<Failure> writeLines(const QString& path, const QStringList& lines);

// "True" or "False" exactly (after trimming blanks); anything else is no value.
std::optional<bool> truthValue(const QString& line);
QString truthText(bool value);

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
QStringList placementLines(const WindowPlacement& placement);

// Tessilor.ini: the editor font and the preview browser.
struct EditorFontSettings {
    std::optional<QString> name;
    std::optional<double> size;
    std::optional<bool> bold;
    std::optional<bool> italic;
    std::optional<QString> browser;
};
EditorFontSettings parseEditorFont(const QStringList& lines);
// The size as the reader takes it back: " 9 " or " 10,5 ".
QString fontSizeText(double points);
std::optional<double> fontSizeValue(const QString& text);

// Browser.ini: five further browsers, each a caption line and a path line, trimmed.
struct FurtherBrowser {
    QString caption;
    QString path;
    bool active() const { return !caption.isEmpty() && !path.isEmpty(); }
};
using FurtherBrowsers = std::array<FurtherBrowser, 5>;
FurtherBrowsers parseFurtherBrowsers(const QStringList& lines);
QStringList furtherBrowserLines(const FurtherBrowsers& browsers);

} // namespace settings
