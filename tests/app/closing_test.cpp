/*
 * Tests closing the main window, using the fixture's host, which records the messages it is shown
 * and answers them from host.answers. An unchanged document closes without a question and removes
 * the temp-00 preview files in the home and work folders. A changed document raises a
 * Yes/No/Cancel question, and the queued answer decides the outcome: stay open, close without
 * saving, save the untitled document as noname.htm, or stay open after a failed save.
 */
#include "editor/editor_control.h"
#include "window_fixture.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>

using ClosingTest = WindowFixture;

namespace {

// ASSERT_TRUE returns only from this helper, so a file that cannot be created fails the test
// without stopping it here.
void touch(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
}

// Gives an empty array when the file cannot be opened, so a missing file fails the comparison
// instead of the test crashing.
QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST_F(ClosingTest, UnchangedDocumentClosesWithoutAskingAndDeletesPreviewFiles) {
    startWindow();
    const QStringList previews = {homePath("temp-00.htm"), homePath("temp-00.txt"),
                                  workPath("temp-00.htm"), workPath("temp-00.txt")};
    for (const QString& path : previews)
        touch(path);
    // close() reports true once the window has actually closed.
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(host.messages.empty());
    for (const QString& path : previews)
        EXPECT_FALSE(QFileInfo::exists(path)) << path.toStdString();
}

TEST_F(ClosingTest, CancelKeepsTheWindowOpen) {
    startWindow();
    window->editor().setWholeText(QStringLiteral("Text"));
    host.answers = {MessageAnswer::Cancel};
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].title, QStringLiteral("Tessilor"));
    EXPECT_EQ(
        host.messages[0].text,
        QStringLiteral("Text wurde geändert ohne zu speichern!\rMöchten Sie jetzt speichern?"));
    EXPECT_EQ(host.messages[0].icon, MessageIcon::Question);
    EXPECT_EQ(host.messages[0].buttons, MessageButtons::YesNoCancel);
    // After Cancel the document still counts as changed.
    EXPECT_EQ(window->global().Text_geaendert, QStringLiteral("true"));
}

TEST_F(ClosingTest, NoClosesWithoutSaving) {
    startWindow();
    window->editor().setWholeText(QStringLiteral("Text"));
    host.answers = {MessageAnswer::No};
    EXPECT_TRUE(window->close());
    EXPECT_FALSE(QFileInfo::exists(workPath("noname.htm")));
}

TEST_F(ClosingTest, YesSavesTheUntitledDocumentWithoutADialog) {
    startWindow();
    window->editor().setWholeText(QStringLiteral("Grüße"));
    host.answers = {MessageAnswer::Yes};
    // Quitting through the menu asks under the title "Beenden", unlike close(), which uses
    // "Tessilor".
    window->menuAction(QStringLiteral("Men_Beenden"))->trigger();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(host.messages.at(0).title, QStringLiteral("Beenden"));
    // No file request means the untitled document was written without asking for a name.
    EXPECT_TRUE(host.fileRequests.empty());
    EXPECT_EQ(contents(workPath("noname.htm")), QByteArray("Gr\xFC\xDF"
                                                           "e\r\n"));
    // Every busy state entered while saving has been left again.
    EXPECT_EQ(host.busyDepth, 0);
}

TEST_F(ClosingTest, YesWithAFailingSaveKeepsTheWindowOpenAndTheDocumentModified) {
    startWindow();
    // A folder where the document should be: the write cannot succeed.
    window->global().Dateipfad = workPath("ordner");
    QDir(workPath(QString())).mkdir(QStringLiteral("ordner"));
    window->editor().setWholeText(QStringLiteral("Text"));
    host.answers = {MessageAnswer::Yes};
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
    // The question comes first, then the error about the failed write.
    ASSERT_EQ(host.messages.size(), 2u);
    EXPECT_EQ(host.messages[1].title, QStringLiteral("Fehler"));
    EXPECT_EQ(host.messages[1].icon, MessageIcon::Error);
    EXPECT_TRUE(host.messages[1].text.contains(QStringLiteral("\rLaufzeit-Fehlercode: ")));
    // A failed save is not recorded as a cancellation, and the document stays modified.
    EXPECT_EQ(window->global().Abgebrochen, 0);
    EXPECT_EQ(window->global().Text_geaendert, QStringLiteral("true"));
    EXPECT_EQ(host.busyDepth, 0);
}
