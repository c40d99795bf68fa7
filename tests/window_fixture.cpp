/*
 * Gives each test a fresh program inside a temporary folder, with settings found through
 * TESSILOR_HOME in home/ and the current folder set to work/. SetUp only prepares the folders, so
 * a test can write settings files before calling startWindow. TearDown restores the previous
 * current folder and environment.
 */
#include "window_fixture.h"

#include "app/menu_table.h"
#include "editor/command_registry.h"

#include <QDir>
#include <QTest>

void WindowFixture::SetUp() {
    ASSERT_TRUE(temp.isValid());
    // Saved so TearDown can restore the process-wide current folder for the next test.
    savedCurrent = QDir::currentPath();
    QDir(temp.path()).mkpath(QStringLiteral("home"));
    QDir(temp.path()).mkpath(QStringLiteral("work"));
    qputenv("TESSILOR_HOME", QDir(temp.path()).filePath(QStringLiteral("home")).toUtf8());
    QDir::setCurrent(QDir(temp.path()).filePath(QStringLiteral("work")));
}

void WindowFixture::startWindow(const QString& commandLine) {
    // The factories keep raw pointers to the fakes they make, so tests can reach them while the
    // window owns them. A test's own makeLivePreview replaces the default fake.
    const auto fakeLivePreview = [this](QWidget* parent) -> std::unique_ptr<LivePreview> {
        auto made = std::make_unique<FakeLivePreview>(parent);
        livePreview = made.get();
        return made;
    };
    Platform platform{host,
                      launcher,
                      printer,
                      clock,
                      [this](QWidget* parent) {
                          auto made = std::make_unique<FakePreviewBrowser>(parent);
                          browser = made.get();
                          return made;
                      },
                      makeLivePreview ? makeLivePreview : fakeLivePreview};
    window = std::make_unique<Tessilor>(platform);
    window->startUp(commandLine);
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
}

void WindowFixture::TearDown() {
    if (window) {
        // Clears the modified flag before the window is destroyed.
        window->global().setModified(false);
        window.reset();
    }
    QDir::setCurrent(savedCurrent);
    qunsetenv("TESSILOR_HOME");
}

QString WindowFixture::homePath(const QString& name) const {
    return QDir(temp.path()).filePath(QStringLiteral("home/") + name);
}

QString WindowFixture::workPath(const QString& name) const {
    return QDir(temp.path()).filePath(QStringLiteral("work/") + name);
}

// Skips level-0 rows, names that are not registered commands and Men_Beenden. Each command gets
// two dialog scripts that count the dialog, pass it to look and return false. It also gets four
// Cancel answers and two empty file answers. Switching back to the first tab keeps one command's
// tab from affecting the next.
int WindowFixture::lookAtEveryMenuDialog(const std::function<void(QDialog&)>& look) {
    int dialogs = 0;
    for (const MenuRow& row : menuTable()) {
        const QString name = row.name ? QString::fromLatin1(row.name) : QString();
        if (row.level == 0 || !window->commands().contains(name) ||
            name == QLatin1String("Men_Beenden"))
            continue;
        host.dialogScripts.assign(2, [&](QDialog& dialog) {
            ++dialogs;
            look(dialog);
            return false;
        });
        host.answers.assign(4, MessageAnswer::Cancel);
        host.fileAnswers.assign(2, std::nullopt);
        window->runCommand(name);
        window->tabs().setCurrentIndex(0);
    }
    host.dialogScripts.clear();
    return dialogs;
}
