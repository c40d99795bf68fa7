/*
 * Tests how the main window's launch commands (external HTML preview, further browsers from
 * Browser.ini, file manager, terminal, read-me and guide) pass programs and arguments to the
 * fixture's recording launcher. They also check which messages reach the fixture's host when no
 * browser path is set, a file is missing or a start fails. Most tests go through LaunchersTest,
 * which starts a window and drives it by command name, then compare launcher.calls and
 * host.messages. A few tests build QtLauncher, the Browse dialog or installedBrowsers directly
 * without a window, and one swaps PATH for the browser lookup.
 */
#include "app/status_panels.h"
#include "app/tool_bar.h"
#include "dialogs/dialog_script.h"
#include "dialogs/forms/browse.h"
#include "dialogs/forms/weitere_browser.h"
#include "editor/editor_control.h"
#include "file_helpers.h"
#include "platform/qt_launcher.h"
#include "tools/launchers.h"
#include "window_fixture.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

// Every test begins with a running window, so commands, menu actions and toolbar buttons exist;
// tests that depend on an ini file written afterwards reset window and call startWindow again to
// rebuild it.
class LaunchersTest : public WindowFixture {
protected:
    void SetUp() override {
        // The base setup runs first so the fixture's host and launcher exist before startWindow
        // builds the window on them.
        WindowFixture::SetUp();
        startWindow();
    }

    // Commands are passed by their menu names, such as Men_Browser, the same names menuAction
    // looks up.
    void run(const char* command) { window->runCommand(QString::fromLatin1(command)); }
    // Returns an empty string when nothing was shown, so a failed comparison prints a value
    // instead of reading past an empty list.
    QString lastMessage() const {
        return host.messages.empty() ? QString() : host.messages.back().text;
    }
};

TEST_F(LaunchersTest, ExternalPreviewNeedsAChosenBrowser) {
    // An empty path and one holding only a padded 0 both count as no browser chosen; messages are
    // cleared in each round so each round must produce exactly one warning.
    for (const char* path : {"", " 0 "}) {
        window->global().Browserpfad = QString::fromLatin1(path);
        host.messages.clear();
        run("Men_Browser");
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_EQ(host.messages[0].title, QStringLiteral("Tessilor"));
        EXPECT_EQ(host.messages[0].icon, MessageIcon::Warning);
        EXPECT_EQ(host.messages[0].text,
                  QStringLiteral("Bitte wählen Sie >Optionen: Browser<,\rum einen HTML-Browser für "
                                 "die Vorschau\reinzustellen."));
    }
    // Neither round may reach the launcher.
    EXPECT_TRUE(launcher.calls.empty());
}

TEST_F(LaunchersTest, ExternalPreviewPassesTheDocumentAsOneArgument) {
    // A path containing a blank must reach the launcher unchanged as the program name, not split
    // into pieces.
    window->global().Browserpfad = QStringLiteral("/opt/mein browser/run");
    run("Men_Browser");
    ASSERT_EQ(launcher.calls.size(), 1u);
    EXPECT_EQ(launcher.calls[0].program, QStringLiteral("/opt/mein browser/run"));
    // With no document path set, the browser starts with no argument at all rather than an empty
    // one.
    EXPECT_TRUE(launcher.calls[0].arguments.isEmpty());
    writeBytes(workPath("mit blank.htm"), "x");
    window->global().Dateipfad = workPath("mit blank.htm");
    // The toolbar's Browser button takes the same route as the menu command; the document path,
    // blank included, arrives as a single argument.
    window->toolbar1().button(QStringLiteral("Browser"))->click();
    ASSERT_EQ(launcher.calls.size(), 2u);
    EXPECT_EQ(launcher.calls[1].arguments, QStringList{workPath("mit blank.htm")});
}

TEST_F(LaunchersTest, ExternalPreviewAsksToSaveFirst) {
    window->global().Browserpfad = QStringLiteral("/usr/bin/browser");
    // setWholeText leaves the text unsaved, which makes the preview ask to save before launching.
    window->editor().setWholeText(QStringLiteral("neu"));
    // host.answers queues the reply to the next question; Cancel aborts, so nothing is launched.
    host.answers = {MessageAnswer::Cancel};
    run("Men_Browser");
    EXPECT_TRUE(launcher.calls.empty());
    EXPECT_EQ(host.messages[0].title, QStringLiteral("Vorschau"));
    EXPECT_EQ(host.messages[0].text,
              QStringLiteral("Text wurde geändert ohne zu speichern!\rDie Vorschau zeigt immer nur "
                             "die\rbis dahin gespeicherten Daten an.\rMöchten Sie die Datei jetzt "
                             "speichern?"));
    // No skips saving and starts the browser without a file argument, because the document still
    // has no path.
    host.answers = {MessageAnswer::No};
    run("Men_Browser");
    ASSERT_EQ(launcher.calls.size(), 1u);
    EXPECT_TRUE(launcher.calls[0].arguments.isEmpty());
    // Yes saves first: the unnamed document becomes noname.htm in the work folder with a CRLF line
    // end, the title shows the name, and Text_geaendert becomes the string false before the
    // browser gets that path.
    host.answers = {MessageAnswer::Yes};
    run("Men_Browser");
    ASSERT_EQ(launcher.calls.size(), 2u);
    EXPECT_EQ(launcher.calls[1].arguments, QStringList{workPath("noname.htm")});
    EXPECT_EQ(readBytes(workPath("noname.htm")), QByteArray("neu\r\n"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Tessilor - noname.htm"));
    EXPECT_EQ(window->global().Text_geaendert, QStringLiteral("false"));
}

TEST_F(LaunchersTest, LaunchFailuresHaveTheirMessages) {
    window->global().Browserpfad = QStringLiteral("/gibt/es/nicht");
    // launcher.results queues the outcome of the next start; failureWithCode builds a failure
    // carrying the given code.
    launcher.results = {failureWithCode(76)};
    run("Men_Browser");
    // Code 76 from the preview start gives its own not-found warning.
    EXPECT_EQ(lastMessage(), QStringLiteral("Der Browser für die Vorschau\rwurde nicht gefunden."));
    EXPECT_EQ(host.messages.back().icon, MessageIcon::Warning);
    launcher.results = {failureWithCode(5)};
    run("Men_Browser");
    // Code 5 keeps the failure's own text and appends a hint after two carriage returns.
    EXPECT_EQ(lastMessage(),
              failureWithCode(5).text +
                  QStringLiteral("\r\r(Event. wurde der Browser mehr-\rmals gestartet oder der "
                                 "angegebene\rDateiname bzw. Pfad ist falsch.)"));
    // Code 70 is not given its own message; it gets an error box titled Fehler with an error icon.
    launcher.results = {failureWithCode(70)};
    run("Men_Browser");
    EXPECT_EQ(host.messages.back().title, QStringLiteral("Fehler"));
    EXPECT_EQ(host.messages.back().icon, MessageIcon::Error);
    // Code 53 from the file manager command yields a not-found message that names the file manager
    // instead.
    launcher.results = {failureWithCode(53)};
    run("Men_Explorer");
    EXPECT_EQ(lastMessage(), QStringLiteral("Windows-Explorer wurde nicht gefunden."));
}

// Uses the real QtLauncher: a missing absolute path gives 76, an unknown bare name gives 53, a
// directory or a blank name gives 5, and a program that starts, here true, gives no failure.
TEST(QtLauncher, TellsMissingProgramsFromInvalidCalls) {
    QtLauncher real;
    EXPECT_EQ(real.start(QStringLiteral("/gibt/es/nicht"), {})->code, 76);
    EXPECT_EQ(real.start(QStringLiteral("gibt-es-sicher-nicht-42"), {})->code, 53);
    EXPECT_EQ(real.start(QStringLiteral("/tmp"), {})->code, 5);
    EXPECT_EQ(real.start(QStringLiteral("  "), {})->code, 5);
    EXPECT_FALSE(real.start(QStringLiteral("true"), {}).has_value());
}

TEST_F(LaunchersTest, FurtherBrowsersFollowBrowserIni) {
    // Browser.ini lines come in name/path pairs: the first pair has only a name and the second
    // only a path, so both stay hidden, while the third is trimmed to Chromium and
    // /usr/bin/chromium.
    writeBytes(homePath("Browser.ini"),
               "Nur Name\r\n\r\n\r\n/nur/pfad\r\n Chromium \r\n /usr/bin/chromium \r\n");
    // The ini file is read at start-up, so the window is rebuilt after writing it.
    window.reset();
    startWindow();
    // The separator is shown once at least one entry is usable.
    EXPECT_TRUE(window->menuAction(QStringLiteral("Men_Linie_Browser"))->isVisible());
    EXPECT_FALSE(window->menuAction(QStringLiteral("Men_Browser1"))->isVisible());
    EXPECT_FALSE(window->menuAction(QStringLiteral("Men_Browser2"))->isVisible());
    EXPECT_TRUE(window->menuAction(QStringLiteral("Men_Browser3"))->isVisible());
    EXPECT_EQ(window->menuAction(QStringLiteral("Men_Browser3"))->text(),
              QStringLiteral("Chromium"));
    EXPECT_FALSE(window->menuAction(QStringLiteral("Men_Browser4"))->isVisible());
    // Triggering the entry launches its trimmed path.
    window->menuAction(QStringLiteral("Men_Browser3"))->trigger();
    ASSERT_EQ(launcher.calls.size(), 1u);
    EXPECT_EQ(launcher.calls[0].program, QStringLiteral("/usr/bin/chromium"));
}

// Without Browser.ini the separator and the numbered entries stay hidden; only the entry that
// opens the further-browsers dialog is shown.
TEST_F(LaunchersTest, WithoutBrowserIniTheMenuShowsOnlyItsFirstEntry) {
    for (const char* name : {"Men_Linie_Browser", "Men_Browser1", "Men_Browser5"})
        EXPECT_FALSE(window->menuAction(QString::fromLatin1(name))->isVisible()) << name;
    EXPECT_TRUE(window->menuAction(QStringLiteral("Men_Weitere_Browser"))->isVisible());
}

TEST_F(LaunchersTest, FileManagerTerminalReadMeAndPrimer) {
    run("Men_Explorer");
    ASSERT_EQ(launcher.calls.size(), 1u);
    // The file manager is started through a program ending in xdg-open and gets the work folder,
    // which is workPath of an empty name.
    EXPECT_TRUE(launcher.calls[0].program.endsWith(QStringLiteral("xdg-open")));
    EXPECT_EQ(launcher.calls[0].arguments, QStringList{workPath(QString())});

    // When COMSPEC is set it names the terminal program; it is removed right after the run so
    // later tests do not see it.
    qputenv("COMSPEC", "/usr/bin/meine-konsole");
    run("MEN_DOS_Prompt");
    qunsetenv("COMSPEC");
    EXPECT_EQ(launcher.calls.back().program, QStringLiteral("/usr/bin/meine-konsole"));
    EXPECT_TRUE(launcher.calls.back().arguments.isEmpty());

    run("Men_Liesmich");
    // Liesmich.txt is looked up in the home folder; when it is absent, a not-found message
    // appears.
    EXPECT_EQ(lastMessage(), QStringLiteral("Die Datei Liesmich.txt\rwurde nicht gefunden."));
    writeBytes(homePath("Liesmich.txt"), "lies");
    run("Men_Liesmich");
    EXPECT_EQ(launcher.calls.back().arguments, QStringList{homePath("Liesmich.txt")});

    host.messages.clear();
    // The guide checks in order that a browser is chosen, that Anleitung.htm exists in the home
    // folder, and then the start result; a 53 from the browser start gives the help variant of the
    // not-found text.
    run("Men_Anleitung");
    EXPECT_EQ(lastMessage(),
              QStringLiteral("Bitte wählen Sie >Optionen: Browser<,\rum einen "
                             "HTML-Browser für die Anzeige\rder Anleitung einzustellen."));
    window->global().Browserpfad = QStringLiteral("/usr/bin/firefox");
    run("Men_Anleitung");
    EXPECT_EQ(lastMessage(), QStringLiteral("Die Datei Anleitung.htm\rwurde nicht gefunden."));
    writeBytes(homePath("Anleitung.htm"), "<p>");
    launcher.results = {failureWithCode(53)};
    run("Men_Anleitung");
    EXPECT_EQ(launcher.calls.back().program, QStringLiteral("/usr/bin/firefox"));
    EXPECT_EQ(launcher.calls.back().arguments, QStringList{homePath("Anleitung.htm")});
    EXPECT_EQ(lastMessage(), QStringLiteral("Der Browser für die Hilfe\rwurde nicht gefunden."));
}

TEST_F(LaunchersTest, BrowseProposesABrowserAndOkWritesTessilorIni) {
    // The dialog script runs when the dialog opens, and returning true accepts it; with no browser
    // path set yet, the proposal is the first entry of installedBrowsers.
    host.dialogScripts.push_back([](QDialog& dialog) {
        auto* box = dialog.findChild<QLineEdit*>(QStringLiteral("TXT_Browser"));
        EXPECT_EQ(box->text(), installedBrowsers().constFirst());
        // The padding is trimmed before the path is stored and written.
        box->setText(QStringLiteral("  /opt/browser  "));
        return true;
    });
    run("Men_HTML_Browser");
    EXPECT_EQ(host.shownDialogs, std::vector<QString>{QStringLiteral("Browse")});
    EXPECT_EQ(window->global().Browserpfad, QStringLiteral("/opt/browser"));
    // Tessilor.ini is five CRLF lines with the browser path last; the four lines before it hold
    // the defaults written along with it.
    EXPECT_EQ(readBytes(homePath("Tessilor.ini")),
              QByteArray("Courier New\r\n 9 \r\nFalse\r\nFalse\r\n/opt/browser\r\n"));
}

// The dialog proposes what the opener found and looks nothing up itself.
TEST(BrowseDialog, ProposesTheFirstBrowserHandedInUnlessOneIsChosen) {
    // The first Input field is the path already set and the second is the list of found browsers;
    // a path of only blanks counts as none, and with nothing found the field stays empty.
    const QStringList found{QStringLiteral("/opt/a/browser"), QStringLiteral("/opt/b/browser")};
    const auto proposed = [](const Browse::Input& input) {
        Browse dialog(input);
        return control<QLineEdit>(dialog, "TXT_Browser")->text();
    };
    EXPECT_EQ(proposed({QString(), found, {}}), found[0]);
    EXPECT_EQ(proposed({QStringLiteral("  "), found, {}}), found[0]);
    EXPECT_EQ(proposed({QStringLiteral("/usr/bin/mein"), found, {}}),
              QStringLiteral("/usr/bin/mein"));
    EXPECT_EQ(proposed({QString(), {}, {}}), QString());
}

TEST(BrowseDialog, TheOpenerFindsTheBrowsersOnThePathInItsOrder) {
    QTemporaryDir bin;
    ASSERT_TRUE(bin.isValid());
    // Three empty files that only the owner can execute make up the sole PATH directory.
    for (const char* name : {"google-chrome", "chromium", "xdg-open"}) {
        QFile program(bin.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(program.open(QIODevice::WriteOnly));
        program.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    }
    const QByteArray savedPath = qgetenv("PATH");
    // PATH is restored right after the lookup, before any expectation can fail.
    qputenv("PATH", bin.path().toLocal8Bit());
    const QStringList found = installedBrowsers();
    qputenv("PATH", savedPath);
    // The result follows the opener's own order, chromium before google-chrome, not the order the
    // files were created in, and it includes xdg-open.
    EXPECT_EQ(found, (QStringList{bin.filePath(QStringLiteral("chromium")),
                                  bin.filePath(QStringLiteral("google-chrome")),
                                  bin.filePath(QStringLiteral("xdg-open"))}));
}

TEST_F(LaunchersTest, BrowseKeepsTheFontLinesAndCancelStoresNothing) {
    // The existing file has a leading blank before the font name and Wahr on its third line;
    // Cancel, where the script returns false, must leave its bytes untouched, and the stored /alt
    // is proposed.
    writeBytes(homePath("Tessilor.ini"), " Arial\r\n10\r\nWahr\r\nFalse\r\n/alt\r\n");
    host.dialogScripts.push_back([](QDialog& dialog) {
        EXPECT_EQ(dialog.findChild<QLineEdit*>(QStringLiteral("TXT_Browser"))->text(),
                  QStringLiteral("/alt"));
        return false;
    });
    run("Men_HTML_Browser");
    EXPECT_EQ(readBytes(homePath("Tessilor.ini")),
              QByteArray(" Arial\r\n10\r\nWahr\r\nFalse\r\n/alt\r\n"));
    // Accepting rewrites the file: the font lines keep their bytes, Wahr on the third line is
    // written back as True, and the path becomes /neu.
    host.dialogScripts.push_back([](QDialog& dialog) {
        dialog.findChild<QLineEdit*>(QStringLiteral("TXT_Browser"))
            ->setText(QStringLiteral("/neu"));
        return true;
    });
    run("Men_HTML_Browser");
    EXPECT_EQ(readBytes(homePath("Tessilor.ini")),
              QByteArray(" Arial\r\n10\r\nTrue\r\nFalse\r\n/neu\r\n"));
}

TEST_F(LaunchersTest, FurtherBrowsersDialogBrowsesAndRefreshesTheMenu) {
    QDir().mkpath(workPath("prog"));
    writeBytes(workPath("prog/opera.bin"), "x");
    // fileAnswers queues the reply of the next file dialog.
    host.fileAnswers.push_back(
        FileDialogResult{workPath("prog/opera.bin"), QStringLiteral("opera.bin"), 1});
    host.dialogScripts.push_back([](QDialog& dialog) {
        // Bef_Suchen2 fills TXT_Eintrag2 with the chosen file's base name, opera without the .bin
        // suffix.
        dialog.findChild<QToolButton*>(QStringLiteral("Bef_Suchen2"))->click();
        EXPECT_EQ(dialog.findChild<QLineEdit*>(QStringLiteral("TXT_Eintrag2"))->text(),
                  QStringLiteral("opera"));
        dialog.findChild<QLineEdit*>(QStringLiteral("TXT_Eintrag4"))
            ->setText(QStringLiteral(" halb "));
        return true;
    });
    run("Men_Weitere_Browser");
    ASSERT_EQ(host.fileRequests.size(), 1u);
    EXPECT_EQ(host.fileRequests[0].title, QStringLiteral("Browser suchen"));
    // After the dialog the current directory is the work folder; workPath of an empty name ends in
    // a separator, hence chopped(1).
    EXPECT_EQ(QDir::currentPath(), workPath(QString()).chopped(1));
    // Browser.ini holds five name/path pairs in ten lines: pair 2 gets opera and the chosen path,
    // pair 4 only the trimmed name halb, and the rest stay empty.
    EXPECT_EQ(readBytes(homePath("Browser.ini")), "\r\n\r\nopera\r\n" +
                                                      workPath("prog/opera.bin").toUtf8() +
                                                      "\r\n\r\n\r\nhalb\r\n\r\n\r\n\r\n");
    // The menu refreshes without a restart: entry 2 appears, and entry 4, which has no path, stays
    // hidden.
    EXPECT_TRUE(window->menuAction(QStringLiteral("Men_Browser2"))->isVisible());
    EXPECT_EQ(window->menuAction(QStringLiteral("Men_Browser2"))->text(), QStringLiteral("opera"));
    EXPECT_FALSE(window->menuAction(QStringLiteral("Men_Browser4"))->isVisible());
    EXPECT_TRUE(window->menuAction(QStringLiteral("Men_Linie_Browser"))->isVisible());
}

TEST_F(LaunchersTest, DoubleClickOnThePathPanelOpensTheFolder) {
    // Only the panel named Pfad reacts: a double-click on Byte launches nothing, while Pfad opens
    // the work folder.
    emit window->statusPanels().panelDoubleClicked(QStringLiteral("Byte"));
    EXPECT_TRUE(launcher.calls.empty());
    emit window->statusPanels().panelDoubleClicked(QStringLiteral("Pfad"));
    ASSERT_EQ(launcher.calls.size(), 1u);
    EXPECT_EQ(launcher.calls[0].arguments, QStringList{workPath(QString())});
}
