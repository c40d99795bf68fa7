/*
 * Tests opening, saving, inserting and starting with a file through the main window's menu actions
 * and command line. The host fixture stands in for the user: queued file answers and message
 * answers drive the dialogs, while recorded file requests, messages and busy depth are checked
 * afterwards. Tests cover both encodings set by the UTF-8 switch, the line break added on save and
 * removed on load, and refusal of special or oversized files. They also cover failed saves that
 * must leave the old file whole, files changed by another program, relative and unusual
 * command-line names, and files read and written in pieces. Each test starts a window in SetUp;
 * tests that need a command line reset the window and start it again.
 */
#include "app/status_panels.h"
#include "codec/utf8_forms.h"
#include "codec/windows1252.h"
#include "document/document_files.h"
#include "editor/editor_control.h"
#include "file_helpers.h"
#include "platform/file_names.h"
#include "window_fixture.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTabWidget>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Fixture that starts the main window for every test and adds shortcuts for the editor, the UTF-8
// switch, the byte panel and the Open and Save-as commands.
class DocumentFilesTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        startWindow();
    }

    EditorControl& editor() { return window->editor(); }
    void setUtf8(bool on) { window->setChecked(Switch::Men_UTF8, on); }
    // Text of the status panel named "Byte", in the form "<count> Byte " as the tests below expect
    // it.
    QString bytePanel() { return window->statusPanels().text(QStringLiteral("Byte")); }

    // Opens a file through the Open command, the dialog answered with its path; the
    // document counts as saved, so that no question comes first.
    void open(const QString& path) {
        // Cleared first so that no save question is raised, which would use up the queued answers
        // before the file dialog.
        window->global().setModified(false);
        // Queued before the trigger, because the file dialog is answered from this queue. The last
        // field is the filter index, which the Open test below reads back as the remembered
        // filter.
        host.fileAnswers.push_back(FileDialogResult{path, QFileInfo(path).fileName(), 1});
        window->menuAction(QStringLiteral("Men_Oeffnen"))->trigger();
    }

    // Another program's write, seen by the modification time even within one tick.
    static void laterModificationTime(const QString& path) {
        // Opened ReadWrite but never written, so the content stays the same and only the
        // modification time moves.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // Five seconds ahead, so the change is visible even if the other write fell within the
        // same time tick. An ASSERT here ends only this helper; the calling test goes on after the
        // recorded failure.
        ASSERT_TRUE(file.setFileTime(file.fileTime(QFileDevice::FileModificationTime).addSecs(5),
                                     QFileDevice::FileModificationTime));
    }

    // Same pattern as open. The filter defaults to 1, and the SaveAs test passes 3 to check that
    // it is remembered.
    void saveAs(const QString& path, int filter = 1) {
        host.fileAnswers.push_back(FileDialogResult{path, QFileInfo(path).fileName(), filter});
        window->menuAction(QStringLiteral("Men_Speichern_unter"))->trigger();
    }
};

// Save appends a CRLF: the nine expected bytes end in 0D 0A, and the byte panel reports those nine
// bytes. After reopening, the CRLF is gone from the text and the document counts as unchanged.
TEST_F(DocumentFilesTest, Utf8SaveAndLoadRoundTrip) {
    setUtf8(true);
    editor().setWholeText(QStringLiteral("Grüße"));
    saveAs(workPath("gruss.htm"));
    EXPECT_EQ(readBytes(workPath("gruss.htm")), QByteArray("\x47\x72\xC3\xBC\xC3\x9F\x65\x0D\x0A"));
    EXPECT_EQ(bytePanel(), QStringLiteral("9 Byte "));
    editor().setWholeText(QString());
    open(workPath("gruss.htm"));
    EXPECT_EQ(editor().wholeText(), QStringLiteral("Grüße"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Tessilor - gruss.htm"));
    EXPECT_EQ(window->global().Text_geaendert, QStringLiteral("false"));
}

// With the switch on, letters are stored as UTF-8. The literal numeric reference in the text is
// written as typed, not turned into a character.
TEST_F(DocumentFilesTest, LettersOutsideTheOldTableSurviveUtf8) {
    setUtf8(true);
    editor().setWholeText(QStringLiteral("ê &#130; ć"));
    saveAs(workPath("e.htm"));
    EXPECT_EQ(readBytes(workPath("e.htm")), QByteArray("\xC3\xAA &#130; \xC4\x87\r\n"));
    open(workPath("e.htm"));
    EXPECT_EQ(editor().wholeText(), QStringLiteral("ê &#130; ć"));
}

// On a UTF-8 load, a no-break space and a soft hyphen come out as &nbsp; and &shy;, not as the raw
// characters.
TEST_F(DocumentFilesTest, Utf8LoadTurnsNoBreakSpaceAndSoftHyphenIntoEntities) {
    setUtf8(true);
    writeBytes(workPath("n.htm"), QByteArray("a\xC2\xA0"
                                             "b\xC2\xAD"
                                             "c"));
    open(workPath("n.htm"));
    EXPECT_EQ(editor().wholeText(), QStringLiteral("a&nbsp;b&shy;c"));
}

// The bytes are not valid UTF-8. With the switch on, the load still reads them as Windows-1252 and
// gives the text the test expects.
TEST_F(DocumentFilesTest, Windows1252FileWithTheSwitchOnKeepsItsUmlauts) {
    setUtf8(true);
    writeBytes(workPath("alt.htm"), QByteArray("Gr\xFC\xDF"
                                               "e"));
    open(workPath("alt.htm"));
    EXPECT_EQ(editor().wholeText(), QStringLiteral("Grüße"));
}

// The switch is left at its default here. The euro sign is written as a single byte, and a
// character Windows-1252 cannot hold becomes a numeric character reference.
TEST_F(DocumentFilesTest, Windows1252SaveWritesReferencesForWhatItCannotHold) {
    editor().setWholeText(QStringLiteral("Grüße € ć"));
    saveAs(workPath("w.htm"));
    EXPECT_EQ(readBytes(workPath("w.htm")), QByteArray("Gr\xFC\xDF"
                                                       "e \x80 &#263;\r\n"));
}

// Only the final break is removed on load. With two CRLFs one remains, and a lone CR at the end is
// also removed, but a lone LF is kept. The panel always counts the file's full size. An empty file
// leaves the number blank, giving " Byte ".
TEST_F(DocumentFilesTest, LoadingRemovesTheSavedLineBreak) {
    const struct {
        QByteArray bytes;
        QString text;
        const char* panel;
    } cases[] = {
        {QByteArray("a\r\n\r\n"), QStringLiteral("a\r\n"), "5 Byte "},
        {QByteArray("a\r\r\n"), QStringLiteral("a"), "4 Byte "},
        {QByteArray("a\r"), QStringLiteral("a"), "2 Byte "},
        {QByteArray("a\n"), QStringLiteral("a\n"), "2 Byte "},
        {QByteArray(), QString(), " Byte "},
    };
    for (const auto& c : cases) {
        writeBytes(workPath("f.htm"), c.bytes);
        open(workPath("f.htm"));
        EXPECT_EQ(editor().wholeText(), c.text) << c.bytes.toHex().constData();
        EXPECT_EQ(bytePanel(), QString::fromLatin1(c.panel));
    }
}

// The length is given explicitly so that the NUL does not end the array. The content includes a
// lone CR, a lone LF, a CRLF and two high bytes. Save right after open writes the file back byte
// for byte, because the CRLF stripped on load is appended again.
TEST_F(DocumentFilesTest, NulBytesAndLoneLineEndsSurviveLoadAndSave) {
    const QByteArray bytes("a\0b\rc\nd\r\n\xFF\x81", 12);
    writeBytes(workPath("bin.txt"), bytes + "\r\n");
    open(workPath("bin.txt"));
    window->menuAction(QStringLiteral("Men_Speichern"))->trigger();
    EXPECT_EQ(readBytes(workPath("bin.txt")), bytes + "\r\n");
}

// The untitled document's path is noname.htm in the work folder, so Save writes there without a
// file dialog. A busy depth of 0 means that any busy state taken while saving was released.
TEST_F(DocumentFilesTest, SaveAfterStartUpWritesNonameWithoutADialog) {
    editor().setWholeText(QStringLiteral("x"));
    window->menuAction(QStringLiteral("Men_Speichern"))->trigger();
    EXPECT_TRUE(host.fileRequests.empty());
    EXPECT_EQ(readBytes(workPath("noname.htm")), QByteArray("x\r\n"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Tessilor - noname.htm"));
    EXPECT_EQ(window->global().Text_geaendert, QStringLiteral("false"));
    EXPECT_EQ(host.busyDepth, 0);
}

// The first answer is No, so no file is written. The second answer is Yes, and the file holds only
// the CRLF that save appends. A text of just CRLF is not empty, so the third save raises no
// question.
TEST_F(DocumentFilesTest, SavingAnEmptyTextAsksFirst) {
    host.answers = {MessageAnswer::No};
    window->menuAction(QStringLiteral("Men_Speichern"))->trigger();
    EXPECT_FALSE(QFileInfo::exists(workPath("noname.htm")));
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].title, QStringLiteral("Speichern"));
    EXPECT_EQ(
        host.messages[0].text,
        QStringLiteral(
            "Es wurde kein Text eingegeben.\rWollen Sie die leere Datei trotzdem speichern?"));
    EXPECT_EQ(host.messages[0].buttons, MessageButtons::YesNo);
    host.answers = {MessageAnswer::Yes};
    editor().setWholeText(QStringLiteral("  "));
    editor().setWholeText(QString());
    window->menuAction(QStringLiteral("Men_Speichern"))->trigger();
    EXPECT_EQ(readBytes(workPath("noname.htm")), QByteArray("\r\n"));
    EXPECT_EQ(bytePanel(), QStringLiteral("2 Byte "));
    host.messages.clear();
    editor().setWholeText(QStringLiteral("\r\n"));
    window->menuAction(QStringLiteral("Men_Speichern"))->trigger();
    EXPECT_TRUE(host.messages.empty());
}

// The document path is a folder, so the save that Yes starts before opening must fail. Open then
// stops before its file dialog, and the document stays changed with the cancel flag left at 0.
TEST_F(DocumentFilesTest, OpenAnsweredYesWhoseSaveFailsStops) {
    window->global().Dateipfad = workPath("ordner");
    QDir(workPath(QString())).mkdir(QStringLiteral("ordner"));
    editor().setWholeText(QStringLiteral("geändert"));
    host.answers = {MessageAnswer::Yes};
    window->menuAction(QStringLiteral("Men_Oeffnen"))->trigger();
    ASSERT_EQ(host.messages.size(), 2u);
    EXPECT_EQ(host.messages[0].title, QStringLiteral("Datei öffnen"));
    EXPECT_EQ(host.messages[1].title, QStringLiteral("Fehler"));
    EXPECT_TRUE(host.fileRequests.empty());
    EXPECT_EQ(window->global().Text_geaendert, QStringLiteral("true"));
    EXPECT_EQ(window->global().Abgebrochen, 0);
}

// Answering No skips the save and goes to the file dialog. No file answer is queued, and the
// document is kept. The filter is a pipe-separated list of label and pattern pairs, and the only
// message is the save question.
TEST_F(DocumentFilesTest, CancellingOpenAfterNoKeepsTheDocument) {
    editor().setWholeText(QStringLiteral("bleibt"));
    host.answers = {MessageAnswer::No};
    window->menuAction(QStringLiteral("Men_Oeffnen"))->trigger();
    ASSERT_EQ(host.fileRequests.size(), 1u);
    const FileDialogRequest& request = host.fileRequests[0];
    EXPECT_EQ(request.title, QStringLiteral("Datei öffnen"));
    EXPECT_EQ(request.filter,
              QStringLiteral("HTML-Dateien (*.htm;*.html)|*.htm;*.html|CSS-Dateien (*.css)|*.css|"
                             "JS-Dateien (*.js)|*.js|XML-Dateien (*.xml)|*.xml|Text-Dateien "
                             "(*.txt)|*.txt|Alle Dateien (*.*)|*.*"));
    EXPECT_EQ(request.defaultExtension, QStringLiteral("htm"));
    EXPECT_EQ(editor().wholeText(), QStringLiteral("bleibt"));
    EXPECT_EQ(window->global().Text_geaendert, QStringLiteral("true"));
    EXPECT_EQ(host.messages.size(), 1u);
}

// Opening changes the current folder to the file's folder, stores the chosen filter and shows the
// folder with a leading space in the path panel. The next Open passes the stored filter index back
// to its dialog.
TEST_F(DocumentFilesTest, OpenMakesTheFilesFolderCurrentAndRemembersTheFilter) {
    QDir(workPath(QString())).mkdir(QStringLiteral("sub"));
    writeBytes(workPath("sub/s.css"), "p{}\r\n");
    host.fileAnswers.push_back(FileDialogResult{workPath("sub/s.css"), QStringLiteral("s.css"), 2});
    window->menuAction(QStringLiteral("Men_Oeffnen"))->trigger();
    EXPECT_EQ(QDir::currentPath(), workPath("sub"));
    EXPECT_EQ(window->global().Filter_Oeffnen, 2);
    EXPECT_EQ(window->global().Dateipfad, workPath("sub/s.css"));
    EXPECT_EQ(window->statusPanels().text(QStringLiteral("Pfad")),
              QLatin1Char(' ') + workPath("sub"));
    window->menuAction(QStringLiteral("Men_Oeffnen"))->trigger();
    EXPECT_EQ(host.fileRequests.back().filterIndex, 2);
}

// Marked unchanged so that no question comes before the file dialog. The failed read shows the
// error text with code 53 and leaves both the text and the busy depth as they were.
TEST_F(DocumentFilesTest, OpenOfAMissingFileShowsTheErrorAndKeepsTheDocument) {
    editor().setWholeText(QStringLiteral("alt"));
    window->global().setModified(false);
    open(workPath("fehlt.htm"));
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text,
              QStringLiteral("Datei nicht gefunden\rLaufzeit-Fehlercode: 53"));
    EXPECT_EQ(editor().wholeText(), QStringLiteral("alt"));
    EXPECT_EQ(host.busyDepth, 0);
}

// The untitled document proposes no file name. After a Save as to index.htm with filter 3, the
// next Save as proposes that name and filter.
TEST_F(DocumentFilesTest, SaveAsProposesTheNameFromTheCaption) {
    editor().setWholeText(QStringLiteral("x"));
    window->menuAction(QStringLiteral("Men_Speichern_unter"))->trigger();
    EXPECT_EQ(host.fileRequests.back().fileName, QString());
    EXPECT_EQ(host.fileRequests.back().title, QStringLiteral("Datei speichern unter"));
    saveAs(workPath("index.htm"), 3);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Tessilor - index.htm"));
    EXPECT_EQ(window->global().Filter_Speichern, 3);
    window->menuAction(QStringLiteral("Men_Speichern_unter"))->trigger();
    EXPECT_EQ(host.fileRequests.back().fileName, QStringLiteral("index.htm"));
    EXPECT_EQ(host.fileRequests.back().filterIndex, 3);
}

// The leading spaces and quotes around the command-line path are stripped, so the name with a
// blank opens. The title then carries no file name, the path panel shows the full path, and Save
// as proposes an empty name.
TEST_F(DocumentFilesTest, QuotedCommandLineOpensThePath) {
    QDir(workPath(QString())).mkdir(QStringLiteral("mit blank"));
    writeBytes(workPath("mit blank/a.htm"), "<p>\r\n");
    window.reset();
    startWindow(QStringLiteral("  \"") + workPath("mit blank/a.htm") + QStringLiteral("\"  "));
    EXPECT_EQ(editor().wholeText(), QStringLiteral("<p>"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Tessilor"));
    EXPECT_EQ(window->statusPanels().text(QStringLiteral("Pfad")),
              QLatin1Char(' ') + workPath("mit blank/a.htm"));
    EXPECT_EQ(window->global().Text_geaendert, QStringLiteral("false"));
    window->menuAction(QStringLiteral("Men_Speichern_unter"))->trigger();
    EXPECT_EQ(host.fileRequests.back().fileName, QString());
}

// The first name contains quote characters, and a file q.htm without quotes exists beside it with
// other content. That file must stay unchanged, which shows the quotes were kept as part of the
// name. The second name holds a byte that is not valid UTF-8, so both files are written and read
// back with POSIX calls.
TEST_F(DocumentFilesTest, CommandLineNamesWithQuotesOrBytesBeyondUtf8OpenTheirFiles) {
    const QByteArray folder = QFile::encodeName(workPath(QString()));
    // Qt's own file classes cannot reach the second name: the system calls write it.
    const QByteArray names[] = {folder + "\"q.htm\"", folder + "caf\xe9.htm"};
    writeBytes(workPath("q.htm"), "ohne");
    for (const QByteArray& name : names) {
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::write(fd, "<p>\r\n", 5), 5);
        ::close(fd);

        window.reset();
        host.messages.clear();
        startWindow(decodeFileName(name));
        EXPECT_TRUE(host.messages.empty()) << name.toStdString();
        EXPECT_EQ(editor().wholeText(), QStringLiteral("<p>")) << name.toStdString();
        editor().setWholeText(QStringLiteral("gespeichert"));
        window->menuAction(QStringLiteral("Men_Speichern"))->trigger();
        EXPECT_TRUE(host.messages.empty()) << name.toStdString();

        // Zero-filled and larger than the 13 expected bytes, so the read result is terminated for
        // EXPECT_STREQ.
        char saved[32] = {};
        const int reread = ::open(name.constData(), O_RDONLY);
        EXPECT_EQ(::read(reread, saved, sizeof saved), 13);
        ::close(reread);
        EXPECT_STREQ(saved, "gespeichert\r\n");
    }
    EXPECT_EQ(readBytes(workPath("q.htm")), QByteArray("ohne"));
    // After both saves, no entry whose name starts with ".tessilor-" may remain in the work
    // folder.
    DIR* listing = opendir(folder.constData());
    ASSERT_TRUE(listing);
    while (const dirent* entry = readdir(listing))
        EXPECT_FALSE(QByteArray(entry->d_name).startsWith(".tessilor-")) << entry->d_name;
    closedir(listing);
}

// One error is shown, and the window falls back to the untitled document: the title shows the name
// in parentheses, and the path is noname.htm in the work folder.
TEST_F(DocumentFilesTest, MissingCommandLineFileGivesTheUntitledDocument) {
    window.reset();
    startWindow(workPath("gibt-es-nicht.htm"));
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].title, QStringLiteral("Fehler"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Tessilor - (noname.htm)"));
    EXPECT_EQ(window->global().Dateipfad, workPath("noname.htm"));
}

// The caret at 1 sits between the brackets. The inserted text keeps the file's final CRLF, unlike
// Open, which strips it. The current folder returns to the work folder; workPath ends in a
// separator, hence chopped(1). The document becomes changed, but the title and the document path
// stay as they were.
TEST_F(DocumentFilesTest, InsertTextGoesToTheCursorAndChangesBackTheFolder) {
    QDir(workPath(QString())).mkdir(QStringLiteral("texte"));
    writeBytes(workPath("texte/t.txt"), "Einschub\r\n");
    editor().setWholeText(QStringLiteral("[]"));
    window->global().setModified(false);
    editor().setSelStart(1);
    host.fileAnswers.push_back(
        FileDialogResult{workPath("texte/t.txt"), QStringLiteral("t.txt"), 1});
    window->menuAction(QStringLiteral("Men_Text_einfuegen"))->trigger();
    EXPECT_EQ(editor().wholeText(), QStringLiteral("[Einschub\r\n]"));
    EXPECT_EQ(QDir::currentPath(), workPath(QString()).chopped(1));
    EXPECT_EQ(window->global().Text_geaendert, QStringLiteral("true"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Tessilor - (noname.htm)"));
    EXPECT_EQ(host.fileRequests.back().title, QStringLiteral("Text einfügen"));
    EXPECT_EQ(host.fileRequests.back().defaultExtension, QStringLiteral("txt"));
    EXPECT_TRUE(
        host.fileRequests.back().filter.startsWith(QStringLiteral("Text-Dateien (*.txt)|*.txt|")));
}

// The second tab is made current before New, so the test can check that New returns to the first
// tab. Cancel keeps the text. No clears it without saving, resets the title, the byte panel and
// the changed flag, and leaves a.htm unchanged.
TEST_F(DocumentFilesTest, NewAsksAndClears) {
    writeBytes(workPath("a.htm"), "abc\r\n");
    open(workPath("a.htm"));
    window->tabs().setCurrentIndex(1);
    editor().setWholeText(QStringLiteral("neu"));
    host.answers = {MessageAnswer::Cancel};
    window->menuAction(QStringLiteral("Men_Neu"))->trigger();
    EXPECT_EQ(editor().wholeText(), QStringLiteral("neu"));
    host.answers = {MessageAnswer::No};
    window->menuAction(QStringLiteral("Men_Neu"))->trigger();
    EXPECT_EQ(host.messages.back().title, QStringLiteral("Neu"));
    EXPECT_EQ(editor().wholeText(), QString());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Tessilor - (noname.htm)"));
    EXPECT_EQ(bytePanel(), QStringLiteral("0 Byte "));
    EXPECT_EQ(window->global().Text_geaendert, QStringLiteral("false"));
    EXPECT_EQ(window->tabs().currentIndex(), 0);
    EXPECT_EQ(readBytes(workPath("a.htm")), QByteArray("abc\r\n"));
}

// Lengths from 1 to 200000 cover both ways the existing comment describes. GTEST_SKIP returns from
// the test, so an unmountable disk skips every length. Each failed save must show one disk-full
// message and leave the old content. Only seite.htm and the "voll" file may be in the folder. The
// document must stay changed, and the byte panel must read "0 Byte ".
TEST_F(DocumentFilesTest, AFullDiskLeavesThePreviousFileWhole) {
    // Small documents stay in the file's own buffer until it is flushed; large ones
    // are written at once. Both must fail the same way.
    for (const qsizetype length :
         {qsizetype(1), qsizetype(4094), qsizetype(16384), qsizetype(200000)}) {
        SmallDisk disk(workPath("klein"));
        if (!disk.mounted())
            GTEST_SKIP() << "a small tmpfs cannot be mounted here";
        const QString file = workPath("klein/seite.htm");
        writeBytes(file, "alter Inhalt\r\n");
        disk.fill();
        host.messages.clear();
        editor().setWholeText(QString(length, QLatin1Char('x')));
        window->global().Dateipfad = file;
        window->menuAction(QStringLiteral("Men_Speichern"))->trigger();
        const QStringList files = QDir(workPath("klein")).entryList(QDir::Files);
        ASSERT_EQ(host.messages.size(), 1u) << length;
        EXPECT_EQ(host.messages[0].title, QStringLiteral("Fehler"));
        EXPECT_EQ(host.messages[0].text,
                  QStringLiteral("Datenträger voll\rLaufzeit-Fehlercode: 75"));
        EXPECT_EQ(readBytes(file), QByteArray("alter Inhalt\r\n")) << length;
        EXPECT_EQ(files, (QStringList{QStringLiteral("seite.htm"), QStringLiteral("voll")}));
        EXPECT_EQ(window->global().Text_geaendert, QStringLiteral("true"));
        EXPECT_EQ(bytePanel(), QStringLiteral("0 Byte "));
        EXPECT_EQ(host.busyDepth, 0);
    }
}

// The first message is the save question, answered Yes. The second is the disk-full error, after
// which close returns false and the window stays open. The file is unchanged and the document is
// still changed.
TEST_F(DocumentFilesTest, ClosingWithYesOnAFullDiskStaysOpen) {
    SmallDisk disk(workPath("klein"));
    if (!disk.mounted())
        GTEST_SKIP() << "a small tmpfs cannot be mounted here";
    const QString file = workPath("klein/seite.htm");
    writeBytes(file, "alt\r\n");
    open(file);
    disk.fill();
    editor().setWholeText(QStringLiteral("neu"));
    host.answers = {MessageAnswer::Yes};
    EXPECT_FALSE(window->close());
    ASSERT_EQ(host.messages.size(), 2u);
    EXPECT_EQ(host.messages[1].text, QStringLiteral("Datenträger voll\rLaufzeit-Fehlercode: 75"));
    EXPECT_EQ(readBytes(file), QByteArray("alt\r\n"));
    EXPECT_EQ(window->global().Text_geaendert, QStringLiteral("true"));
}

TEST_F(DocumentFilesTest, SavingAProcessFileNamesTheRealFailure) {
    // A process file exists, but its folder takes no new file beside it.
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const QString file = QStringLiteral("/proc/self/fd/%1").arg(pipeEnds[1]);
    editor().setWholeText(QStringLiteral("x"));
    window->global().Dateipfad = file;
    window->menuAction(QStringLiteral("Men_Speichern"))->trigger();
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text,
              QStringLiteral("Fehler beim Zugriff auf Pfad/Datei\rLaufzeit-Fehlercode: 75"));
    EXPECT_EQ(window->global().Text_geaendert, QStringLiteral("true"));
}

// A FIFO, /dev/zero and a sparse file of 3 << 30 bytes, which is 3221225472, are each tried at
// start-up and through Open. Each must give exactly its own message and leave the untitled
// document in place.
TEST_F(DocumentFilesTest, SpecialFilesAreRefusedBeforeReading) {
    const QString fifo = workPath("rohr");
    ASSERT_EQ(mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    const QString huge = workPath("riesig.htm");
    {
        QFile file(huge);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Sparse: takes no room on the disk.
        ASSERT_TRUE(file.resize(qint64(3) << 30));
    }
    const struct {
        QString path;
        const char* message;
    } cases[] = {
        {fifo, "Die Datei ist keine gewöhnliche Datei\rLaufzeit-Fehlercode: 75"},
        {QStringLiteral("/dev/zero"),
         "Die Datei ist keine gewöhnliche Datei\rLaufzeit-Fehlercode: 75"},
        {huge, "Die Datei ist zu groß für den Editor\rLaufzeit-Fehlercode: 7"},
    };
    for (const auto& c : cases) {
        host.messages.clear();
        window.reset();
        startWindow(c.path);
        ASSERT_EQ(host.messages.size(), 1u) << c.path.toStdString();
        EXPECT_EQ(host.messages[0].text, QString::fromUtf8(c.message));
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Tessilor - (noname.htm)"));
        EXPECT_EQ(editor().wholeText(), QString());
        host.messages.clear();
        open(c.path);
        ASSERT_EQ(host.messages.size(), 1u) << c.path.toStdString();
        EXPECT_EQ(host.messages[0].text, QString::fromUtf8(c.message));
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Tessilor - (noname.htm)"));
    }
}

// dir.ini names another folder that also holds a seite.htm. The relative command-line name is
// still resolved against the work folder, where the program starts. The current folder becomes the
// folder named in dir.ini, but Save writes back to the file that was opened.
TEST_F(DocumentFilesTest, RelativeCommandLinePathsStartFromTheStartFolder) {
    QDir(workPath(QString())).mkdir(QStringLiteral("voriges"));
    writeBytes(workPath("voriges/seite.htm"), "vorige Sitzung\r\n");
    writeBytes(workPath("seite.htm"), "Startordner\r\n");
    writeBytes(homePath("dir.ini"), (workPath("voriges") + QStringLiteral("/\r\n")).toUtf8());
    window.reset();
    startWindow(QStringLiteral("seite.htm"));
    EXPECT_EQ(editor().wholeText(), QStringLiteral("Startordner"));
    EXPECT_EQ(window->global().Dateipfad, workPath("seite.htm"));
    EXPECT_EQ(window->statusPanels().text(QStringLiteral("Pfad")),
              QLatin1Char(' ') + workPath("seite.htm"));
    EXPECT_EQ(QDir::currentPath(), workPath("voriges"));
    editor().setWholeText(QStringLiteral("neu"));
    window->menuAction(QStringLiteral("Men_Speichern"))->trigger();
    EXPECT_EQ(readBytes(workPath("seite.htm")), QByteArray("neu\r\n"));
    EXPECT_EQ(readBytes(workPath("voriges/seite.htm")), QByteArray("vorige Sitzung\r\n"));
}

// The third case has the same size as the original and differs only in the first letter's case, so
// only the content shows the change. With No, the other program's bytes stay and the document
// remains changed. With Yes, the editor's text is written and the document counts as saved.
TEST_F(DocumentFilesTest, SavingOverAFileChangedByAnotherProgramAsksFirst) {
    const struct {
        QByteArray otherProgram; // what another program wrote meanwhile
        MessageAnswer answer;
    } cases[] = {
        {QByteArray("fremder Text\r\n"), MessageAnswer::No},
        {QByteArray("fremder Text\r\n"), MessageAnswer::Yes},
        {QByteArray("anfang\r\n"), MessageAnswer::No}, // same size: only the content tells
    };
    const QString file = workPath("geteilt.htm");
    for (const auto& c : cases) {
        writeBytes(file, "Anfang\r\n");
        open(file);
        editor().setWholeText(QStringLiteral("mein Text"));
        writeBytes(file, c.otherProgram);
        laterModificationTime(file);
        host.messages.clear();
        host.answers = {c.answer};
        window->menuAction(QStringLiteral("Men_Speichern"))->trigger();
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_EQ(host.messages[0].text,
                  QStringLiteral("Die Datei wurde inzwischen von einem anderen Programm "
                                 "geändert.\rTrotzdem speichern?"));
        EXPECT_EQ(host.messages[0].buttons, MessageButtons::YesNo);
        EXPECT_EQ(host.messages[0].icon, MessageIcon::Question);
        EXPECT_EQ(readBytes(file),
                  c.answer == MessageAnswer::Yes ? QByteArray("mein Text\r\n") : c.otherProgram);
        EXPECT_EQ(editor().wholeText(), QStringLiteral("mein Text"));
        EXPECT_EQ(window->global().modified(), c.answer == MessageAnswer::No);
    }
}

// The modification time moves but the content stays the same, so the first Save asks nothing. The
// second Save compares against the stamp left by the first. After Save as to another file, Save
// there raises no question either.
TEST_F(DocumentFilesTest, AFileTouchedButNotChangedIsSavedWithoutAsking) {
    const QString file = workPath("eigen.htm");
    writeBytes(file, "Anfang\r\n");
    open(file);
    laterModificationTime(file);
    for (const char* text : {"eins", "zwei"}) {
        editor().setWholeText(QString::fromLatin1(text));
        window->menuAction(QStringLiteral("Men_Speichern"))->trigger();
        EXPECT_EQ(readBytes(file), QByteArray(text) + "\r\n");
    }
    saveAs(workPath("anderswo.htm"));
    editor().setWholeText(QStringLiteral("drei"));
    window->menuAction(QStringLiteral("Men_Speichern"))->trigger();
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(readBytes(workPath("anderswo.htm")), QByteArray("drei\r\n"));
}

// The answers are Yes to the save question and No to the changed-file question. Close then returns
// false, the other program's text stays in the file and the document stays changed.
TEST_F(DocumentFilesTest, ClosingOverAFileChangedByAnotherProgramCanStayOpen) {
    const QString file = workPath("geteilt.htm");
    writeBytes(file, "Anfang\r\n");
    open(file);
    editor().setWholeText(QStringLiteral("mein Text"));
    writeBytes(file, "fremder Text\r\n");
    host.answers = {MessageAnswer::Yes, MessageAnswer::No};
    EXPECT_FALSE(window->close());
    ASSERT_EQ(host.messages.size(), 2u);
    EXPECT_EQ(host.messages[1].text,
              QStringLiteral("Die Datei wurde inzwischen von einem anderen Programm "
                             "geändert.\rTrotzdem speichern?"));
    EXPECT_EQ(readBytes(file), QByteArray("fremder Text\r\n"));
    EXPECT_EQ(window->global().modified(), true);
}

// Wrapping a line of megabytes would hold the window for many seconds: such a document
// opens unwrapped and says so in the folder panel; the next one wraps again.
TEST_F(DocumentFilesTest, ALineTooLongToWrapOpensUnwrappedWithANotice) {
    // Turns word wrap on; the menu item stays checked after the long file opens. The second file
    // holds "<p>" and "</p>" around wrapLimit - 7 characters, which is 3 + wrapLimit - 7 + 4 =
    // wrapLimit in all, so a line of exactly the limit still wraps.
    window->menuAction(QStringLiteral("Men_Zeilenumbruch"))->trigger();
    const QByteArray line(EditorControl::wrapLimit + 1, 'x');
    writeBytes(workPath("lang.htm"), "<p>" + line + "</p>\r\n<p>kurz</p>");
    open(workPath("lang.htm"));
    EXPECT_EQ(editor().wrapMode(), QsciScintilla::WrapNone);
    EXPECT_EQ(window->statusPanels().text(QStringLiteral("Pfad")),
              QStringLiteral("Zeilenumbruch für dieses Dokument ausgeschaltet: eine Zeile ist zu "
                             "lang"));
    EXPECT_TRUE(window->menuAction(QStringLiteral("Men_Zeilenumbruch"))->isChecked());
    writeBytes(workPath("kurz.htm"), "<p>" + line.left(EditorControl::wrapLimit - 7) + "</p>");
    open(workPath("kurz.htm"));
    EXPECT_EQ(editor().wrapMode(), QsciScintilla::WrapWord);
    EXPECT_EQ(window->statusPanels().text(QStringLiteral("Pfad")),
              QLatin1Char(' ') + QDir::toNativeSeparators(QFileInfo(workPath("kurz.htm")).path()));
}

// A file of several read pieces, with characters across the pieces' borders, loads as a
// whole; its stamp is that of the whole file, so a save after a mere touch asks nothing.
TEST_F(DocumentFilesTest, AFileReadInPiecesLoadsWhole) {
    // The first umlaut starts at the last byte of the first piece; in UTF-8 its second byte falls
    // into the next piece. A lone CR follows the y's and is kept in the text, while only the final
    // CRLF is removed. The byte panel's digits must equal the full file size. The touch-then-save
    // step then raises no question.
    for (const bool utf8 : {false, true}) {
        setUtf8(utf8);
        const QByteArray umlaut = utf8 ? QByteArray("\xC3\xA4") : QByteArray("\xE4");
        QByteArray bytes(filePiece - 1, 'x');
        bytes += umlaut + QByteArray(filePiece, 'y') + "\r" + QByteArray(filePiece, 'z') + umlaut +
                 "\r\n";
        const QString file = workPath("gross.htm");
        writeBytes(file, bytes);
        open(file);
        EXPECT_EQ(editor().wholeText(), QString(filePiece - 1, u'x') + u'ä' +
                                            QString(filePiece, u'y') + u'\r' +
                                            QString(filePiece, u'z') + u'ä');
        EXPECT_EQ(bytePanel().remove(QRegularExpression(QStringLiteral("[^0-9]"))),
                  QString::number(bytes.size()));
        laterModificationTime(file);
        editor().setWholeText(QStringLiteral("neu"));
        window->menuAction(QStringLiteral("Men_Speichern"))->trigger();
        EXPECT_TRUE(host.messages.empty());
        EXPECT_EQ(readBytes(file), QByteArray("neu\r\n"));
    }
}

// Saving converts the text piece by piece: characters across the pieces' borders come
// out as if the whole text had been converted at once.
TEST_F(DocumentFilesTest, AFileWrittenInPiecesHoldsTheWholeTextConverted) {
    // The first piece of x's is followed by an ä, and the text holds characters that need more
    // than one byte in UTF-8: a surrogate pair, the euro sign and a letter outside Windows-1252.
    // The bytes on disk must equal the whole text with its CRLF converted in one call by the
    // encoder for the active switch.
    const QString text = QString(filePiece - 1, u'x') + u'ä' + QString(filePiece - 4, u'y') +
                         QStringLiteral("😀€ŝ\r\nEnde");
    for (const bool utf8 : {false, true}) {
        setUtf8(utf8);
        editor().setWholeText(text);
        const QString file = workPath("geschrieben.htm");
        saveAs(file);
        const QString saved = text + QStringLiteral("\r\n");
        EXPECT_TRUE(readBytes(file) ==
                    (utf8 ? utf8forms::saveForm(saved) : windows1252::encode(saved)));
        laterModificationTime(file);
        editor().setWholeText(QStringLiteral("neu"));
        // The file was just written by this document and then only touched, so Save must ask
        // nothing.
        window->menuAction(QStringLiteral("Men_Speichern"))->trigger();
        EXPECT_TRUE(host.messages.empty());
        EXPECT_EQ(readBytes(file), QByteArray("neu\r\n"));
    }
}
