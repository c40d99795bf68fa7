/*
 * Builds the numbers and texts the main window shows: its first placement, the status bar panels,
 * the folder forms and the captions. Each function takes its inputs and returns a new value
 * without keeping state.
 */
#include "editor/window_texts.h"

#include <QDir>
#include <QFileInfo>

// A screen 21000 twips wide and 14400 high gives width 20000, left 500, height 13200 and top 240.
// The left margin is therefore always a 42nd of the screen width, and the top a 60th of its
// height.
TwipRect defaultPlacement(double screenWidth, double screenHeight) {
    TwipRect rect;
    rect.width = screenWidth - screenWidth / 21;
    rect.left = (screenWidth - rect.width) / 2;
    rect.height = screenHeight - screenHeight / 12;
    rect.top = (screenHeight - rect.height) / 5;
    return rect;
}

// Zero and negative sizes give an empty digit string, so only " Byte " remains.
QString byteText(qint64 size, const QLocale& locale) {
    QString digits = size > 0 ? QString::number(size) : QString();
    const QString separator = locale.groupSeparator();
    // Separators go in from the right every three digits. With a comma separator, "1234567" gets
    // one at 4 ("1234,567") and then one at 1 ("1,234,567"). Three digits or fewer get none.
    for (qsizetype i = digits.size() - 3; i > 0; i -= 3)
        digits.insert(i, separator);
    return digits + QStringLiteral(" Byte ");
}

QString folderPanelText(const QString& filePath) {
    QString folder = QDir::toNativeSeparators(QFileInfo(filePath).absolutePath());
    // A drive root is reported as "C:"; show it as "C:\".
    if (folder.size() == 2 && folder[1] == QLatin1Char(':'))
        folder += QDir::separator();
    return QLatin1Char(' ') + folder;
}

QString currentFolderPanelText(const QString& folder) {
    return QLatin1Char(' ') + QDir::toNativeSeparators(folder);
}

// An empty folder yields the separator alone.
QString withTrailingSeparator(const QString& folder) {
    const QString native = QDir::toNativeSeparators(folder);
    return native.endsWith(QDir::separator()) ? native : native + QDir::separator();
}

QString documentCaption(const QString& fileName) {
    return captionPrefix + fileName;
}

// Only the exact untitled caption changes; any other caption comes back unchanged.
QString captionAfterSave(const QString& caption) {
    return caption == untitledCaption ? savedUntitledCaption : caption;
}

QString accessibleText(const QString& caption) {
    QString text = caption;
    // Doubled ampersands are parked as a control character so that removing the single ones spares
    // them. "Save &As && Close" becomes "Save As & Close".
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text.trimmed();
}
