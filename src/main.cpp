#include "app/main_window.h"
#include "platform/clock.h"
#include "platform/qt_host.h"
#include "platform/qt_launcher.h"
#include "platform/qt_printer_device.h"
#include "platform/web_preview_browser.h"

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

    QtHost host;
    QtLauncher launcher;
    QtPrinterDevice printer;
    SystemClock clock;
    Platform platform{host, launcher, printer, clock,
                      [](QWidget* parent) { return std::make_unique<WebPreviewBrowser>(parent); }};
    Tessilor window(platform);
    host.setParent(&window);
    const QStringList arguments = QApplication::arguments().mid(1);
    window.startUp(arguments.join(QLatin1Char(' ')));
    window.show();
    window.activateWindow();
    return QApplication::exec();
}
