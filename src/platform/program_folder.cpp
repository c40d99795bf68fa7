/*
 * Decides where settings are kept and where shipped files are looked up. The environment variable
 * overrides the settings folder; otherwise a writable executable folder that has no installation
 * data folder beside it is used, else the per-user configuration folder. Shipped files are
 * searched beside the executable, then in the installation data folder, then in the standard data
 * folders.
 */
#include "platform/program_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// Appends the native separator only when one is not already there, so callers can join a bare file
// name.
QString withSeparator(const QString& folder) {
    const QString native = QDir::toNativeSeparators(folder);
    return native.endsWith(QDir::separator()) ? native : native + QDir::separator();
}

// The data folder of the installation that holds the executable's folder.
QString installedDataFolder(const QString& executableFolder) {
    // cleanPath folds the relative part into the executable folder, giving one normalised path.
    return QDir::cleanPath(executableFolder + QLatin1Char('/') +
                           QStringLiteral(TESSILOR_DATA_FROM_PROGRAM));
}

} // namespace

QString programFolder() {
    const QString home = qEnvironmentVariable("TESSILOR_HOME");
    if (!home.isEmpty()) {
        QDir().mkpath(home);
        // Made absolute, so a relative setting does not follow later changes of the current
        // folder.
        return withSeparator(QFileInfo(home).absoluteFilePath());
    }
    return programFolderFor(QCoreApplication::applicationDirPath());
}

QString programFolderFor(const QString& executableFolder) {
    // Settings never go into an installation's program folder, even where it can be
    // written (a program run by the administrator).
    const bool installed = QFileInfo(installedDataFolder(executableFolder)).isDir();
    if (!installed && QFileInfo(executableFolder).isWritable())
        return withSeparator(executableFolder);
    const QString config = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    // mkpath creates the configuration folder when missing, so a first run can write its settings
    // there.
    QDir().mkpath(config);
    return withSeparator(config);
}

QString shippedFile(const QString& name) {
    return shippedFileFor(QCoreApplication::applicationDirPath(), name);
}

QString shippedFileFor(const QString& executableFolder, const QString& name) {
    // The first existing match wins, beside the executable before the installation's data folder.
    for (const QString& folder : {executableFolder, installedDataFolder(executableFolder)}) {
        const QString path = QDir(folder).filePath(name);
        if (QFileInfo::exists(path))
            return QDir::toNativeSeparators(path);
    }
    // QStandardPaths::locate returns an empty string when no data folder holds the name.
    return QStandardPaths::locate(QStandardPaths::AppDataLocation, name);
}
