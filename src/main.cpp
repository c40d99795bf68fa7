#include "app/main_window.h"
#include "platform/qt_platform.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <unistd.h>

int main(int argc, char* argv[]) {
    // Chromium's sandbox cannot run as root.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tessilor"));
    QApplication::setApplicationVersion(QStringLiteral("3.33"));

    QTranslator qtTranslator;
    if (qtTranslator.load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTranslator);

    QtPlatform seams;
    Tessilor window(seams.platform());
    seams.host.setParent(&window);
    const QStringList arguments = QApplication::arguments().mid(1);
    window.startUp(arguments.join(QLatin1Char(' ')));
    window.show();
    window.activateWindow();
    return QApplication::exec();
}
