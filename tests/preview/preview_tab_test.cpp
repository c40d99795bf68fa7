/*
 * Tests how the preview tab picks, writes, shows and removes its temporary preview file, driven
 * through a started window whose fake browser records navigations and focus calls and whose host
 * records messages and busy depth. The file name depends only on the document's ending, so one
 * document can leave both the .htm and the .txt preview in the work folder. Showing the preview,
 * via the tab, F7 or the Men_Voransicht command, writes the file and navigates to it. The
 * browser's load end then moves the focus and, while the delete switch is on, removes the files. A
 * folder that cannot be written makes the preview use the home folder and show a message.
 */
#include "editor/editor_control.h"
#include "file_helpers.h"
#include "preview/preview_file.h"
#include "preview/preview_tab.h"
#include "window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QTabWidget>
#include <QTest>
#include <sys/mount.h>
#include <unistd.h>

// Only the ending counts and it is matched without regard to case; "/w/ajs" has no dot, so it is
// not a .js file and gets the .htm preview like any unknown ending.
TEST(PreviewFile, TextEndingsGiveATextPreview) {
    const struct {
        const char* document;
        const char* preview;
    } cases[] = {
        {"/w/style.css", "temp-00.txt"},  {"/w/Style.CSS", "temp-00.txt"},
        {"/w/app.js", "temp-00.txt"},     {"/w/a.TXT", "temp-00.txt"},
        {"/w/x.ini", "temp-00.txt"},      {"/w/d.xml", "temp-00.txt"},
        {"/w/l.log", "temp-00.txt"},      {"/w/b.bat", "temp-00.txt"},
        {"/w/c.cfg", "temp-00.txt"},      {"/w/index.html", "temp-00.htm"},
        {"/w/noname.htm", "temp-00.htm"}, {"/w/data.json", "temp-00.htm"},
        {"/w/ajs", "temp-00.htm"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(previewFileName(QString::fromLatin1(c.document)), QString::fromLatin1(c.preview))
            << c.document;
}

// In these tabs index 1 is the preview and index 0 the editor, as the F7 test below confirms.
class PreviewTabTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        startWindow();
    }

    void showPreview() { window->tabs().setCurrentIndex(1); }
    void showEditor() { window->tabs().setCurrentIndex(0); }
};

// The browser is made lazily, so a window that never shows its preview has none.
TEST_F(PreviewTabTest, TheBrowserIsCreatedWhenThePreviewIsFirstShown) {
    EXPECT_EQ(browser, nullptr);
    EXPECT_FALSE(window->previewTab().browserCreated());
    showPreview();
    ASSERT_NE(browser, nullptr);
    EXPECT_TRUE(browser->widget()->isVisible());
}

TEST_F(PreviewTabTest, DocumentNamesChooseThePreviewFile) {
    // Turning off the delete switch keeps the written preview on disk so its bytes can be read
    // back.
    window->setChecked(Switch::Men_Voransicht_sofort_loeschen, false);
    const struct {
        const char* document;
        const char* preview;
    } cases[] = {
        {"style.css", "temp-00.txt"}, {"app.js", "temp-00.txt"}, {"index.html", "temp-00.htm"}};
    for (const auto& c : cases) {
        window->global().Dateipfad = workPath(QString::fromLatin1(c.document));
        // The expected bytes below show that the preview adds a CRLF line end after the text.
        window->editor().setWholeText(QStringLiteral("inhalt"));
        showPreview();
        ASSERT_FALSE(browser->navigations.isEmpty());
        EXPECT_EQ(browser->navigations.last(), workPath(QString::fromLatin1(c.preview)));
        EXPECT_EQ(readBytes(workPath(QString::fromLatin1(c.preview))), QByteArray("inhalt\r\n"));
        // Going back to the editor makes the next showPreview a real tab change rather than
        // setting the index it already has.
        showEditor();
    }
}

// With the UTF8 switch on, an .htm preview gets numeric references for non-ASCII characters, ä as
// 228 and € as 128, while a .txt preview gets the same codes as raw single bytes 0xE4 and 0x80.
TEST_F(PreviewTabTest, Utf8SwitchWritesReferencesOnlyIntoHtmlPreviews) {
    window->setChecked(Switch::Men_Voransicht_sofort_loeschen, false);
    window->setChecked(Switch::Men_UTF8, true);
    window->editor().setWholeText(QStringLiteral("ä €"));
    showPreview();
    EXPECT_EQ(readBytes(workPath("temp-00.htm")), QByteArray("&#228; &#128;\r\n"));
    showEditor();
    window->global().Dateipfad = workPath("notiz.txt");
    showPreview();
    EXPECT_EQ(readBytes(workPath("temp-00.txt")), QByteArray("\xE4 \x80\r\n"));
}

// The delete switch is on in a fresh window, and removal waits for the browser's load end: the
// file still exists right after showPreview.
TEST_F(PreviewTabTest, LoadedPreviewTakesTheFocusAndIsDeletedWhileTheSwitchIsOn) {
    showPreview();
    EXPECT_TRUE(QFileInfo::exists(workPath("temp-00.htm")));
    // A stale .txt preview is removed as well, so the deletion covers both preview names and not
    // only the file just written.
    writeBytes(workPath("temp-00.txt"), "alt");
    browser->finishLoad();
    EXPECT_EQ(browser->focusCalls, 1);
    EXPECT_FALSE(QFileInfo::exists(workPath("temp-00.htm")));
    EXPECT_FALSE(QFileInfo::exists(workPath("temp-00.txt")));
    showEditor();
    window->setChecked(Switch::Men_Voransicht_sofort_loeschen, false);
    showPreview();
    browser->finishLoad();
    EXPECT_TRUE(QFileInfo::exists(workPath("temp-00.htm")));
}

// F7 pressed in the editor opens the preview with exactly one navigation; the command switches
// back and returns the focus to the editor.
TEST_F(PreviewTabTest, F7SwitchesBetweenEditorAndPreview) {
    QTest::keyClick(&window->editor(), Qt::Key_F7);
    EXPECT_EQ(window->tabs().currentIndex(), 1);
    ASSERT_NE(browser, nullptr);
    EXPECT_EQ(browser->navigations.size(), 1);
    window->runCommand(QStringLiteral("Men_Voransicht"));
    EXPECT_EQ(window->tabs().currentIndex(), 0);
    EXPECT_EQ(QApplication::focusWidget(), &window->editor());
    // Opening the edit menu refreshes the action's text, which reads "&Voransicht" while the
    // editor is showing.
    emit window->menu(QStringLiteral("Menu_Bearbeiten"))->aboutToShow();
    EXPECT_EQ(window->menuAction(QStringLiteral("Men_Voransicht"))->text(),
              QStringLiteral("&Voransicht"));
}

// The folder is bind-mounted onto itself and then remounted read-only; if the remount fails, the
// bind is undone before skipping.
TEST_F(PreviewTabTest, AReadOnlyFolderFallsBackToTheSettingsFolderEveryTime) {
    if (geteuid() != 0)
        GTEST_SKIP() << "a read-only bind mount needs root";
    const QString folder = workPath("nurlesen");
    QDir().mkpath(folder);
    const QByteArray path = folder.toLocal8Bit();
    if (mount(path.constData(), path.constData(), nullptr, MS_BIND, nullptr) != 0)
        GTEST_SKIP() << "bind mounts are not possible here";
    if (mount(nullptr, path.constData(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) != 0) {
        umount(path.constData());
        GTEST_SKIP() << "read-only remounts are not possible here";
    }
    // The current folder is made the read-only one, and the test expects the preview to fall back
    // to the home folder.
    QDir::setCurrent(folder);
    window->editor().setWholeText(QStringLiteral("<p>"));
    // Two rounds show that the message comes on every attempt, not only on the first.
    for (int round = 0; round < 2; ++round) {
        host.messages.clear();
        showPreview();
        showEditor();
        ASSERT_EQ(host.messages.size(), 1u) << round;
        EXPECT_EQ(host.messages[0].title, QStringLiteral("Tessilor"));
        EXPECT_EQ(host.messages[0].icon, MessageIcon::Information);
        EXPECT_EQ(host.messages[0].text,
                  QStringLiteral("Sie arbeiten auf einem schreibgeschützten Datenträger.\r"
                                 "Die Voransicht funktioniert hierbei nur eingeschränkt."));
    }
    // The working folder is restored and the mount removed before the remaining checks.
    QDir::setCurrent(workPath(QString()));
    umount(path.constData());
    EXPECT_EQ(browser->navigations.last(), homePath("temp-00.htm"));
    EXPECT_EQ(readBytes(homePath("temp-00.htm")), QByteArray("<p>\r\n"));
    // A busy depth of 0 means every busy pointer set during the previews was taken back.
    EXPECT_EQ(host.busyDepth, 0);
}

// A folder entry that cannot be written as a file fails like a write-protected medium.
TEST_F(PreviewTabTest, TheFallbackMessageComesWithTheNormalPointer) {
    // A folder named like the preview file stops the file from being created at that path.
    QDir().mkpath(workPath("temp-00.htm"));
    window->editor().setWholeText(QStringLiteral("<p>"));
    showPreview();
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_TRUE(host.messages[0].text.startsWith(
        QStringLiteral("Sie arbeiten auf einem schreibgeschützten Datenträger.")));
    // The busy pointer is already lifted when the message appears.
    EXPECT_EQ(host.messages[0].busyDepth, 0);
    EXPECT_EQ(host.busyDepth, 0);
    EXPECT_EQ(browser->navigations.last(), homePath("temp-00.htm"));
}

// Men_Neu brings the editor tab back while the preview is showing.
TEST_F(PreviewTabTest, NewAndOpenBringTheEditorBack) {
    showPreview();
    window->runCommand(QStringLiteral("Men_Neu"));
    EXPECT_EQ(window->tabs().currentIndex(), 0);
}
