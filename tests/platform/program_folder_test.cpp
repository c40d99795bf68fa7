/*
 * Tests where the program finds its shipped files and where it keeps its settings. It uses a fake
 * installation with a bin folder and a share folder under a temporary prefix. A shipped file
 * beside the program wins over the installed copy, and a missing file gives an empty path.
 * Settings stay beside a portable program, but go to the per-user config folder for an
 * installation or a folder the user cannot write.
 */
#include "file_helpers.h"
#include "platform/program_folder.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// An installation under prefix: prefix/bin and prefix/share/Tessilor.
struct Installation {
    // temp is declared first, so its path exists when bin and data are initialised from it.
    QTemporaryDir temp;
    QString bin = temp.filePath(QStringLiteral("usr/bin"));
    QString data = temp.filePath(QStringLiteral("usr/share/Tessilor"));
    Installation() {
        QDir().mkpath(bin);
        QDir().mkpath(data);
    }
};

} // namespace

TEST(ProgramFolder, ShippedFilesBesideTheProgramComeBeforeTheInstalledOnes) {
    Installation installation;
    writeBytes(QDir(installation.data).filePath(QStringLiteral("Liesmich.txt")), "installiert");
    writeBytes(QDir(installation.data).filePath(QStringLiteral("Anleitung.htm")), "installiert");
    writeBytes(QDir(installation.bin).filePath(QStringLiteral("Anleitung.htm")), "daneben");

    EXPECT_EQ(shippedFileFor(installation.bin, QStringLiteral("Liesmich.txt")),
              QDir(installation.data).filePath(QStringLiteral("Liesmich.txt")));
    EXPECT_EQ(shippedFileFor(installation.bin, QStringLiteral("Anleitung.htm")),
              QDir(installation.bin).filePath(QStringLiteral("Anleitung.htm")));
    EXPECT_EQ(shippedFileFor(installation.bin, QStringLiteral("Fehlt.txt")), QString());
}

TEST(ProgramFolder, SettingsStayBesideAPortableProgramButNeverInAnInstallation) {
    // Test mode points the standard locations at a test folder, so the user's real settings stay
    // untouched.
    QStandardPaths::setTestModeEnabled(true);
    const QString config =
        QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QLatin1Char('/');

    QTemporaryDir portable;
    EXPECT_EQ(programFolderFor(portable.path()), portable.path() + QLatin1Char('/'));

    Installation installation; // writable, as for the administrator
    EXPECT_EQ(programFolderFor(installation.bin), config);
    // Choosing the config folder also creates it.
    EXPECT_TRUE(QDir(config).exists());

    // Only where folder permissions bind: the administrator may write anywhere.
    QTemporaryDir readOnly;
    QFile::setPermissions(readOnly.path(), QFile::ReadOwner | QFile::ExeOwner);
    // The check runs only where the permission change took effect.
    if (!QFileInfo(readOnly.path()).isWritable()) {
        EXPECT_EQ(programFolderFor(readOnly.path()), config);
    }
    QStandardPaths::setTestModeEnabled(false);
}
