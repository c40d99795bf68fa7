#pragma once

#include <QString>

// Turning a file picked with a browse button into the text of the field that links it,
// relative to the working folder. Pure functions on path texts: they accept drive paths
// ("C:\Web\bilder\foto.jpg", compared without regard to case) and POSIX paths
// ("/home/anna/Web/bilder/foto.jpg", compared exactly, as the file system does).

// The answer of the question dialog kopieren1, or its cancellation.
enum class CopyChoice { Kopieren, Relativ, Absolut, Ohne, Abbruch };

// The choice as the shared state `Kopierwahl` holds it: "kopieren", "relativ", ...
QString copyChoiceText(CopyChoice choice);

// Where a picked file lies, seen from the working folder.
enum class FilePlacement {
    InWorkingFolder, // named by its bare file name, nothing asked
    Below,           // in a subfolder: a relative path can be offered
    Elsewhere,       // no relative path
};

FilePlacement placementOf(const QString& path, const QString& workingFolder);

// The picked file's name without its folder.
QString fileNameOf(const QString& path);

// The text the field receives for the choice: the bare name ("kopieren", "ohne"), the
// path below the working folder with slashes ("relativ"), the file URL ("absolut"), or
// nothing ("Abbruch").
QString linkedPathText(CopyChoice choice, const QString& path, const QString& workingFolder);
