#pragma once

#include "platform/twips.h"

#include <QLocale>
#include <QString>

// A window placement in twips (1/1440 inch).
struct TwipRect {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

// Centred horizontally, one fifth of the free height below the top.
TwipRect defaultPlacement(double screenWidth, double screenHeight);

// The Byte panel: n in groups of three digits ("###,###,###"; 0 prints nothing) + " Byte ".
QString byteText(qint64 size, const QLocale& locale);

// The folder panel for a file chosen in a file dialog: a blank and the file's folder,
// with a drive root keeping its separator (" C:\").
QString folderPanelText(const QString& filePath);

// The folder panel at start-up and after New: a blank and the folder as the system gives it.
QString currentFolderPanelText(const QString& folder);

// The folder with a trailing separator, as the program keeps folders.
QString withTrailingSeparator(const QString& folder);

// The window captions: the untitled document before and after its first save, a
// document named by a file dialog, and a document opened from the command line.
inline const QString untitledCaption = QStringLiteral("Tessilor - (noname.htm)");
inline const QString savedUntitledCaption = QStringLiteral("Tessilor - noname.htm");
inline const QString captionPrefix = QStringLiteral("Tessilor - ");
inline const QString commandLineCaption = QStringLiteral("Tessilor");

// "Tessilor - " and the file name as the file dialog returned it.
QString documentCaption(const QString& fileName);

// The caption after a save: the untitled form loses its parentheses.
QString captionAfterSave(const QString& caption);

// A caption as a screen reader says it: without access-key ampersands ("&&" stays one
// "&"), trimmed.
QString accessibleText(const QString& caption);
