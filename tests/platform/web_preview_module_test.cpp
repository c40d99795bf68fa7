/*
 * Tests loading the web preview module at run time. When the module is in the given folder, the
 * result is a web view that loads a page. When the folder lacks it, the result is a text widget
 * saying the preview is unavailable, and a load is reported as failed.
 */
#include "platform/preview_browser.h"
#include "platform/web_preview_module.h"

#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>
#include <optional>

namespace {

// Navigates to the file and waits for the browser to report the load.
std::optional<bool> loadOutcome(PreviewBrowser& browser, const QString& path) {
    // Stays empty if no report arrives within 60 seconds.
    std::optional<bool> outcome;
    QEventLoop loop;
    browser.setLoadFinished([&](bool ok) {
        outcome = ok;
        loop.quit();
    });
    // Navigation starts from inside the running loop, so a report that arrives at once is not
    // missed.
    QTimer::singleShot(0, &loop, [&] { browser.navigate(path); });
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    loop.exec();
    return outcome;
}

} // namespace

TEST(WebPreviewModule, TheModuleLoadsOnFirstUseAndShowsAPage) {
    QTemporaryDir dir;
    const QString page = dir.filePath(QStringLiteral("temp-00.htm"));
    QFile file(page);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<h1>Hallo</h1>");
    file.close();
    QWidget parent;
    const auto browser = loadWebPreview(&parent, {QStringLiteral(TESSILOR_MODULE_DIR)});
    ASSERT_NE(browser->widget(), nullptr);
    EXPECT_EQ(browser->widget()->metaObject()->className(), QByteArray("QWebEngineView"));
    EXPECT_EQ(loadOutcome(*browser, page), std::optional<bool>(true));
}

TEST(WebPreviewModule, WithoutTheModuleThePreviewSaysSoAndTheProgramGoesOn) {
    QTemporaryDir empty;
    QWidget parent;
    const auto browser = loadWebPreview(&parent, {empty.path()});
    ASSERT_NE(browser->widget(), nullptr);
    EXPECT_TRUE(browser->widget()->property("text").toString().startsWith(
        QStringLiteral("Die Voransicht ist nicht verfügbar.")));
    EXPECT_EQ(loadOutcome(*browser, empty.filePath(QStringLiteral("x.htm"))),
              std::optional<bool>(false));
}
