/*
 * Checks how the editor's settings files in the home folder are read at start, rewritten when a
 * switch or the font changes, and written again on close. Text format, placement parsing and
 * encoding are tested through the free functions of settings; the rest runs through WindowFixture.
 * Those tests put bytes into a file with writeBytes and only then call startWindow, because the
 * files are read while the window starts. They then read menu check marks, editor state or the
 * file bytes back. window.reset() followed by startWindow() acts as a restart, so a value written
 * on close or on change is proven to come back.
 */
#include "editor/editor_control.h"
#include "file_helpers.h"
#include "settings/settings_files.h"
#include "window_fixture.h"

#include <QAction>
#include <QDir>
#include <QRandomGenerator>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

using SettingsTest = WindowFixture;

namespace {

// Reads the check mark of the menu action with this object name, which is how the switches stored
// in Editor.ini show up.
bool checked(Tessilor& window, const char* name) {
    return window.menuAction(QString::fromLatin1(name))->isChecked();
}

} // namespace

TEST(SettingsFiles, FontSizeTextIsReadBack) {
    // Each size must survive the round trip through its stored text, including fractions such as
    // 7.25.
    for (const double size : {9.0, 10.5, 12.0, 7.25}) {
        const auto read = settings::fontSizeValue(settings::fontSizeText(size));
        ASSERT_TRUE(read.has_value());
        EXPECT_DOUBLE_EQ(*read, size);
    }
    // The stored text has a comma as decimal mark and a space on each side, and a whole number has
    // no fraction.
    EXPECT_EQ(settings::fontSizeText(10.5), QStringLiteral(" 10,5 "));
    EXPECT_EQ(settings::fontSizeText(9), QStringLiteral(" 9 "));
    EXPECT_FALSE(settings::fontSizeValue(QStringLiteral("gross")).has_value());
    // A number far too large is not rejected but comes back clamped to 72, the same upper bound
    // the window test below relies on.
    EXPECT_DOUBLE_EQ(settings::fontSizeValue(QStringLiteral("1e308")).value_or(0), 72);
}

TEST(SettingsFiles, PlacementIsReadOnlyForStateZero) {
    using settings::parsePlacement;
    // State "2" means maximised, and no further fields are needed for that.
    EXPECT_TRUE(parsePlacement({"2"}).maximised);
    // The normal rectangle is only taken when the state field is "0" and all four numbers parse,
    // so state "1" or one bad field leaves it empty.
    EXPECT_FALSE(parsePlacement({"1", "1", "2", "3", "4"}).normal.has_value());
    EXPECT_FALSE(parsePlacement({"0", "1", "x", "3", "4"}).normal.has_value());
    // The parser keeps oversized values such as 9000 as they are; keeping the window on screen is
    // done later, when it is placed.
    const auto stored = parsePlacement({"0", "1440", "720", "9000", "6000"});
    ASSERT_TRUE(stored.normal.has_value());
    EXPECT_DOUBLE_EQ(stored.normal->width, 9000);
}

TEST_F(SettingsTest, WithoutSettingsFilesTheDefaultsHold) {
    startWindow();
    // With no files at all, the CSS and preview switches start checked and the four others start
    // unchecked.
    EXPECT_TRUE(checked(*window, "Men_CSS"));
    EXPECT_TRUE(checked(*window, "Men_Voransicht_sofort_loeschen"));
    for (const char* name : {"Men_Umlaute", "Men_Zeilenumbruch", "Men_Kleinbuchstaben", "Men_UTF8"})
        EXPECT_FALSE(checked(*window, name)) << name;
    // Word wrap starts off, which the editor shows as NoWrapMargin rather than margin 0.
    EXPECT_EQ(window->editor().rightMargin(), EditorControl::NoWrapMargin);
    EXPECT_EQ(window->editor().fontName(), QStringLiteral("Courier New"));
    EXPECT_DOUBLE_EQ(window->editor().fontSize(), 9);
}

// The lines map in order to Umlaute, Zeilenumbruch and Kleinbuchstaben. "  True " still counts, so
// spaces are trimmed, but lowercase "true" gives false. The missing lines four to six keep their
// defaults.
TEST_F(SettingsTest, EditorIniWithThreeLinesAndOddWords) {
    writeBytes(homePath("Editor.ini"), "  True \r\ntrue\r\nTrue\r\n");
    startWindow();
    EXPECT_TRUE(checked(*window, "Men_Umlaute"));
    EXPECT_FALSE(checked(*window, "Men_Zeilenumbruch"));
    EXPECT_TRUE(checked(*window, "Men_Kleinbuchstaben"));
    EXPECT_TRUE(checked(*window, "Men_Voransicht_sofort_loeschen"));
    EXPECT_TRUE(checked(*window, "Men_CSS"));
    EXPECT_FALSE(checked(*window, "Men_UTF8"));
}

TEST_F(SettingsTest, WordWrapSwitchWrapsAtOnceAndRewritesEditorIni) {
    startWindow();
    window->menuAction(QStringLiteral("Men_Zeilenumbruch"))->trigger();
    // Margin 0 means the text wraps at the window edge, and it takes effect at once without a
    // restart.
    EXPECT_EQ(window->editor().rightMargin(), 0);
    // All six switches are written in the order Umlaute, Zeilenumbruch, Kleinbuchstaben,
    // Voransicht, CSS, UTF8, each as True or False with CRLF. Here the second line is True because
    // wrap was just turned on.
    EXPECT_EQ(readBytes(homePath("Editor.ini")),
              QByteArray("False\r\nTrue\r\nFalse\r\nTrue\r\nTrue\r\nFalse\r\n"));
    // Turning CSS off changes only the fifth line, which confirms the position of each switch.
    window->menuAction(QStringLiteral("Men_CSS"))->trigger();
    EXPECT_EQ(readBytes(homePath("Editor.ini")),
              QByteArray("False\r\nTrue\r\nFalse\r\nTrue\r\nFalse\r\nFalse\r\n"));
    window->menuAction(QStringLiteral("Men_Zeilenumbruch"))->trigger();
    EXPECT_EQ(window->editor().rightMargin(), EditorControl::NoWrapMargin);
}

// Tessilor.ini holds font name, size, bold, italic and browser path, one per line.
TEST_F(SettingsTest, TessilorIniSetsTheFontAndTheBrowser) {
    writeBytes(homePath("Tessilor.ini"),
               "Arial\r\n 10,5 \r\nTrue\r\nFalse\r\n/usr/bin/firefox \r\n");
    startWindow();
    EXPECT_EQ(window->editor().fontName(), QStringLiteral("Arial"));
    EXPECT_DOUBLE_EQ(window->editor().fontSize(), 10.5);
    EXPECT_TRUE(window->editor().fontBold());
    EXPECT_FALSE(window->editor().fontItalic());
    // The browser path keeps its trailing space, unlike the size line, whose spaces are part of
    // its format.
    EXPECT_EQ(window->global().Browserpfad, QStringLiteral("/usr/bin/firefox "));
}

TEST_F(SettingsTest, FontDialogCreatesTessilorIniWithFiveLines) {
    startWindow();
    // fontAnswers queues the choice the scripted font dialog returns; fontPresets records the font
    // the dialog was opened with.
    host.fontAnswers.push_back(FontChoice{QStringLiteral("Liberation Mono"), 10.5, false, true});
    window->menuAction(QStringLiteral("Men_Font"))->trigger();
    ASSERT_EQ(host.fontPresets.size(), 1u);
    EXPECT_EQ(host.fontPresets[0].name, QStringLiteral("Courier New"));
    // With no earlier file, the fifth line (the browser path) is written empty.
    EXPECT_EQ(readBytes(homePath("Tessilor.ini")),
              QByteArray("Liberation Mono\r\n 10,5 \r\nFalse\r\nTrue\r\n\r\n"));
    EXPECT_TRUE(window->editor().fontItalic());
    // The restart shows that the size and italic flag come from the new file, not from the
    // still-open window.
    window.reset();
    startWindow();
    EXPECT_DOUBLE_EQ(window->editor().fontSize(), 10.5);
    EXPECT_TRUE(window->editor().fontItalic());
}

TEST_F(SettingsTest, FontDialogKeepsTheBrowserLineAndCancelChangesNothing) {
    writeBytes(homePath("Tessilor.ini"), "Arial\r\n9\r\nFalse\r\nFalse\r\n/opt/browser\r\n");
    startWindow();
    // No answer is queued, so this first dialog acts as cancelled and the font and file stay as
    // they were.
    window->menuAction(QStringLiteral("Men_Font"))->trigger();
    EXPECT_EQ(window->editor().fontName(), QStringLiteral("Arial"));
    host.fontAnswers.push_back(FontChoice{QStringLiteral("Arial"), 12, true, false});
    window->menuAction(QStringLiteral("Men_Font"))->trigger();
    // Only the four font lines change; the browser line from the existing file is written back
    // unchanged, and size 12 becomes " 12 ".
    EXPECT_EQ(readBytes(homePath("Tessilor.ini")),
              QByteArray("Arial\r\n 12 \r\nTrue\r\nFalse\r\n/opt/browser\r\n"));
}

TEST_F(SettingsTest, ClosingWritesDirAndWindowAndTheNextStartFollows) {
    QDir(workPath(QString())).mkdir(QStringLiteral("projekt"));
    startWindow();
    QDir::setCurrent(workPath("projekt"));
    window->showMaximized();
    // Lets the event loop run so the maximised state is in place when close stores it.
    QTest::qWait(20);
    ASSERT_TRUE(window->close());
    // dir.ini receives the current folder with a trailing slash and CRLF.
    EXPECT_EQ(readBytes(homePath("dir.ini")), workPath("projekt/").toUtf8() + "\r\n");
    EXPECT_TRUE(readBytes(homePath("Fenster.ini")).startsWith("2\r\n"));
    // The folder is moved away before the restart, so reaching projekt again can only come from
    // dir.ini.
    QDir::setCurrent(workPath(QString()));
    window.reset();
    startWindow();
    EXPECT_EQ(QDir::currentPath(), workPath("projekt"));
    EXPECT_TRUE(window->windowState() & Qt::WindowMaximized);
}

TEST_F(SettingsTest, StoredPlacementIsUsedAndKeptOnScreen) {
    writeBytes(homePath("Fenster.ini"), "0\r\n1440\r\n1440\r\n9000\r\n6000\r\n");
    startWindow();
    // Stored values are 1440 per logical inch: at 96 dpi, 1440 becomes 96 px and 9000 by 6000
    // becomes 600 by 400.
    const double dpi = window->logicalDpiX();
    // The stored rectangle is the outer window, frame included.
    EXPECT_EQ(window->frameGeometry(), QRect(qRound(dpi), qRound(dpi), qRound(9000 * dpi / 1440),
                                             qRound(6000 * dpi / 1440)));
    // Frame and client rectangles differ here, so the check above really tells them apart.
    EXPECT_NE(window->geometry(), window->frameGeometry());
    ASSERT_TRUE(window->close());
    // Closing without moving the window writes the same five lines back byte for byte.
    EXPECT_EQ(readBytes(homePath("Fenster.ini")),
              QByteArray("0\r\n1440\r\n1440\r\n9000\r\n6000\r\n"));
    window.reset();
    // Huge offsets and a negative height are still accepted as numbers, so the window itself must
    // pull them back onto the screen.
    writeBytes(homePath("Fenster.ini"), "0\r\n-900000\r\n99999999\r\n20\r\n-5\r\n");
    startWindow();
    const QRect screen = window->screen()->availableGeometry();
    EXPECT_TRUE(screen.intersects(window->geometry()));
    // At least 320 by 240 remains whatever size was stored.
    EXPECT_GE(window->frameGeometry().width(), 320);
    EXPECT_GE(window->frameGeometry().height(), 240);
}

TEST_F(SettingsTest, GarbageSettingsNeverStopTheStart) {
    // A fixed seed keeps the random bytes the same on every run, so a failure can be repeated.
    QRandomGenerator random(7);
    for (const char* name :
         {"dir.ini", "Fenster.ini", "Editor.ini", "Tessilor.ini", "Browser.ini"}) {
        QByteArray garbage(200000, Qt::Uninitialized);
        for (char& b : garbage)
            b = char(random.bounded(0, 256));
        writeBytes(homePath(QString::fromLatin1(name)), garbage);
    }
    startWindow();
    EXPECT_TRUE(window->isVisible());
    // The start still ends with a visible window and the title of an empty new document.
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Tessilor - (noname.htm)"));
}

TEST(SettingsFiles, Windows1252WhenEveryCharacterFitsElseUtf8) {
    // Each case pairs a line with its expected file bytes. Lines whose characters all fit the
    // single-byte code page are stored one byte per character, while any other line makes
    // writeLines switch to UTF-8. Each line ends with CRLF.
    const struct {
        QString line;
        QByteArray bytes;
    } cases[] = {
        {QStringLiteral("C:\\Web\\Grüße\\"), QByteArray("C:\\Web\\Gr\xFC\xDF"
                                                        "e\\\r\n")},
        {QStringLiteral("/home/anna/Projekt-ł/"), QByteArray("/home/anna/Projekt-\xC5\x82/\r\n")},
        {QStringLiteral("/opt/Łukasz/firefox"), QByteArray("/opt/\xC5\x81ukasz/firefox\r\n")},
        {QStringLiteral("Test → neu"), QByteArray("Test \xE2\x86\x92 neu\r\n")},
        {QStringLiteral("€ und ä"), QByteArray("\x80 und \xE4\r\n")},
    };
    QTemporaryDir temp;
    const QString path = temp.filePath(QStringLiteral("Browser.ini"));
    for (const auto& c : cases) {
        // writeLines returns an error value only on failure, so an empty optional means the file
        // was written.
        ASSERT_FALSE(settings::writeLines(path, {c.line}).has_value());
        EXPECT_EQ(readBytes(path), c.bytes);
        // readLines has to detect which of the two encodings was used, because it gets back the
        // original text in both cases.
        EXPECT_EQ(settings::readLines(path, 1), QStringList{c.line});
    }
}

TEST_F(SettingsTest, AWorkingFolderOutsideTheCodePageSurvivesTheNextStart) {
    startWindow();
    // This folder name does not fit the code page, so dir.ini must be written as UTF-8 for the
    // restart to find it.
    const QString folder = workPath("Projekt-ł");
    QDir().mkpath(folder);
    QDir::setCurrent(folder);
    EXPECT_TRUE(window->close());
    window.reset();
    QDir::setCurrent(workPath(QString()));
    startWindow();
    EXPECT_EQ(QDir::currentPath(), folder);
}

TEST_F(SettingsTest, FontSizesOutsideASaneRangeAreClamped) {
    const struct {
        const char* line;
        double size;
    } cases[] = {{" 1638 ", 72}, {" 0,5 ", 6}, {" 10,5 ", 10.5}, {"gross", 9}};
    for (const auto& c : cases) {
        writeBytes(homePath("Tessilor.ini"), QByteArray("Courier New\r\n") + c.line + "\r\n");
        startWindow();
        EXPECT_DOUBLE_EQ(window->editor().fontSize(), c.size) << c.line;
        // Each case needs a fresh window because the file is only read at start.
        window.reset();
    }
}

TEST_F(SettingsTest, ADeletedWorkingFolderLeavesItsParentInDirIni) {
    startWindow();
    const QString folder = workPath("weg");
    QDir().mkpath(folder);
    QDir::setCurrent(folder);
    // The current folder no longer exists when close runs.
    ASSERT_TRUE(QDir(folder).removeRecursively());
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(host.messages.empty());
    // Instead of reporting an error, close stores the nearest folder that still exists, here the
    // parent.
    EXPECT_EQ(readBytes(homePath("dir.ini")), workPath(QString()).toUtf8() + "\r\n");
}

TEST_F(SettingsTest, AFullDiskKeepsTheSettingsFiles) {
    // SmallDisk mounts a small file system over the home folder; where that is not possible the
    // test is skipped.
    SmallDisk disk(homePath(QString()));
    if (!disk.mounted())
        GTEST_SKIP() << "a small tmpfs cannot be mounted here";
    const QByteArray remembered = workPath(QString()).toUtf8() + "\r\n";
    writeBytes(homePath("dir.ini"), remembered);
    writeBytes(homePath("Editor.ini"), "False\r\nFalse\r\nFalse\r\nTrue\r\nTrue\r\nFalse\r\n");
    // Once the disk is full, every later write of a settings file fails.
    disk.fill();
    startWindow();
    window->menuAction(QStringLiteral("Men_Zeilenumbruch"))->trigger();
    // A failed write shows exactly one message per attempt.
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, QStringLiteral("Datenträger voll\rLaufzeit-Fehlercode: 75"));
    // The old Editor.ini survives the failed write unchanged, not truncated or half written.
    EXPECT_EQ(readBytes(homePath("Editor.ini")),
              QByteArray("False\r\nFalse\r\nFalse\r\nTrue\r\nTrue\r\nFalse\r\n"));
    QDir().mkpath(workPath("anders"));
    QDir::setCurrent(workPath("anders"));
    EXPECT_TRUE(window->close());
    ASSERT_EQ(host.messages.size(), 2u);
    EXPECT_EQ(host.messages[1].text, QStringLiteral("Datenträger voll\rLaufzeit-Fehlercode: 75"));
    // The same holds for dir.ini on close: the message appears and the remembered folder stays.
    EXPECT_EQ(readBytes(homePath("dir.ini")), remembered);
}
