/*
 * Starts the program: the command line is read first and may end the run before any window exists.
 * Otherwise Qt is set up with German translations of its own texts, and the main window is built
 * over the platform seams. The window is given the document from the command line, shown, and the
 * event loop runs until it quits.
 */
#include "app/main_window.h"
#include "platform/command_line.h"
#include "platform/file_names.h"
#include "platform/qt_platform.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <cstdio>
#include <unistd.h>

int main(int argc, char* argv[]) {
    QStringList arguments;
    // Each argument is decoded with decodeFileName before parsing, so arguments are read as file
    // names.
    for (int i = 1; i < argc; ++i)
        arguments << decodeFileName(argv[i]);
    const CommandLine commandLine = parseCommandLine(arguments);
    if (commandLine.exitCode)
        return finishCommandLine(commandLine, stdout, stderr);

    // Chromium's sandbox cannot run as root.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // The arguments are the program's alone: Qt reads its settings from the environment.
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    QApplication::setApplicationName(QStringLiteral("Tessilor"));
    QApplication::setApplicationVersion(QStringLiteral(TESSILOR_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("de.tessilor.Tessilor"));

    QTranslator qtTranslator;
    if (qtTranslator.load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTranslator);

    QtPlatform seams;
    Tessilor window(seams.platform());
    seams.host.setParent(&window);
    window.startUp(commandLine.document);
    window.show();
    window.activateWindow();
    return QApplication::exec();
}
