/*
 * Tests browseLinkedFile and Pfad_uebernehmen, which turn a picked file into the text for a link
 * field. The tests run against a temporary folder tree with Web as the current working folder. A
 * file inside Web is named without asking; any other file brings up kopieren1, whose option
 * selects a relative path, a file URL, the bare name, or a copy into Web, and the choice is
 * recorded in global.Kopierwahl. FakeHost supplies queued file-dialog results, message answers and
 * dialog scripts, and records what was asked. Cases also cover replacing a file only on Yes,
 * failed copies, symbolic links and drive paths.
 */
#include "dialog_script.h"
#include "dialogs/forms/kopieren1.h"
#include "dialogs/kit/linked_file_browse.h"
#include "editor/global.h"
#include "fakes/fake_host.h"
#include "file_helpers.h"

#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// How a scripted kopieren1 is closed: with Bef_OK, with Bef_Abbrechen, or by closing the window.
enum class Press { Ok, Abbrechen, CloseBox };

// What the scripted kopieren1 saw and did.
struct CopyQuestion {
    // Set once the script has run, so a test can tell whether the question was asked at all.
    bool shown = false;
    // State of the options when the dialog opened, read before the script picks an option.
    bool relativeEnabled = false;
    bool kopierenChosen = false;
};

// Builds a dialog script for kopieren1. seen is captured by reference, so it must outlive the
// browse call that runs the script. A null option keeps the preselected choice.
std::function<bool(QDialog&)> answerKopieren1(CopyQuestion& seen, const char* option,
                                              Press press = Press::Ok) {
    return [&seen, option, press](QDialog& dialog) {
        auto& question = dynamic_cast<kopieren1&>(dialog);
        seen.shown = true;
        // Read before option is applied, so these record the dialog's own starting state.
        seen.relativeEnabled = control<QRadioButton>(question, "Opt_relativer_Pfad")->isEnabled();
        seen.kopierenChosen = control<QRadioButton>(question, "Opt_kopieren")->isChecked();
        if (option)
            dialog.findChild<QRadioButton*>(QString::fromLatin1(option))->setChecked(true);
        if (press == Press::Ok)
            control<QPushButton>(question, "Bef_OK")->click();
        else if (press == Press::Abbrechen)
            control<QPushButton>(question, "Bef_Abbrechen")->click();
        else
            dialog.close();
        // Reports whether the chosen way of closing accepted the dialog.
        return dialog.result() == QDialog::Accepted;
    };
}

// A working folder Web with a subfolder, and a folder Bilder beside it, on disk.
class LinkedFileBrowseTest : public ::testing::Test {
protected:
    // Saves the current folder first so TearDown can restore it. The current folder is set to Web
    // last, and the tests expect browsing to start there and leave it there.
    void SetUp() override {
        savedCurrent = QDir::currentPath();
        QDir root(temp.path());
        root.mkpath(QStringLiteral("Web/bilder"));
        root.mkpath(QStringLiteral("Bilder"));
        writeBytes(path(QStringLiteral("Web/index.htm")), "<p>");
        // Foto.JPG below Web and foto.jpg beside Web differ in letter case and in content, so
        // lowercasing and copying can each be told apart.
        writeBytes(path(QStringLiteral("Web/bilder/Foto.JPG")), "foto unten");
        writeBytes(path(QStringLiteral("Bilder/foto.jpg")), "foto daneben");
        QDir::setCurrent(web());
    }
    void TearDown() override { QDir::setCurrent(savedCurrent); }

    QString path(const QString& relative) const { return QDir(temp.path()).filePath(relative); }
    QString web() const { return path(QStringLiteral("Web")); }

    // Picks the file in the scripted file dialog and runs the browse step.
    std::optional<BrowsedFile> browse(const QString& picked, bool lowerCase = false,
                                      LinkedFileKind kind = LinkedFileKind::Grafik) {
        // Queues the file dialog's answer: the full path, its file name and 1.
        host.fileAnswers.push_back(FileDialogResult{picked, QFileInfo(picked).fileName(), 1});
        return browseLinkedFile(host, global, window, kind, lowerCase);
    }

    // QTemporaryDir removes the tree when the fixture is destroyed, after TearDown has moved the
    // current folder out of it.
    QTemporaryDir temp;
    QString savedCurrent;
    FakeHost host;
    Global global;
    QWidget window;
};

TEST_F(LinkedFileBrowseTest, AFileInTheWorkingFolderIsNamedWithoutAsking) {
    const auto browsed = browse(path(QStringLiteral("Web/index.htm")), false, LinkedFileKind::Link);
    ASSERT_TRUE(browsed);
    EXPECT_EQ(browsed->fieldText, QStringLiteral("index.htm"));
    EXPECT_EQ(browsed->pickedPath, path(QStringLiteral("Web/index.htm")));
    // A file directly in the working folder needs neither kopieren1 nor any message.
    EXPECT_TRUE(host.shownDialogs.empty());
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(LinkedFileBrowseTest, TheFileDialogOffersTheButtonsFilesFromTheWorkingFolder) {
    const struct {
        LinkedFileKind kind;
        const char* firstFilter;
        const char* extension;
    } cases[] = {
        {LinkedFileKind::Link, "HTML-Dateien (*.htm;*.html)|*.htm;*.html|XML-Dateien", "htm"},
        {LinkedFileKind::Grafik, "Grafiken (*.jpg;*.png;*.gif)|*.jpg;*.jpeg;*.png;*.apng", "jpg"},
        {LinkedFileKind::Html, "HTML-Dateien (*.htm;*.html)|*.htm;*.html|Alle Dateien", "htm"},
        {LinkedFileKind::Css, "Stylesheet-Dateien (*.css)|*.css|Alle", "css"},
        {LinkedFileKind::Js, "Script-Dateien (*.js)|*.js|Alle", "js"},
    };
    for (const auto& c : cases) {
        host.fileRequests.clear();
        // With no file answer queued, browseLinkedFile returns no result, and only the request it
        // made is checked.
        EXPECT_FALSE(browseLinkedFile(host, global, window, c.kind, false));
        ASSERT_EQ(host.fileRequests.size(), 1u);
        const FileDialogRequest& request = host.fileRequests[0];
        EXPECT_EQ(request.title, QStringLiteral("Datei suchen"));
        // Filters are label|pattern pairs joined by '|'. Each kind starts with its own pair, and
        // every kind ends with the all-files pair.
        EXPECT_TRUE(request.filter.startsWith(QString::fromLatin1(c.firstFilter))) << c.extension;
        EXPECT_TRUE(request.filter.endsWith(QStringLiteral("|Alle Dateien (*.*)|*.*")));
        EXPECT_EQ(request.filterIndex, 1);
        EXPECT_EQ(request.defaultExtension, QString::fromLatin1(c.extension));
        // The file dialog starts in the current working folder with no file name filled in.
        EXPECT_EQ(request.initialFolder, web());
        EXPECT_TRUE(request.fileName.isEmpty());
    }
    EXPECT_TRUE(host.shownDialogs.empty());
}

TEST_F(LinkedFileBrowseTest, AFileBelowOffersEveryChoice) {
    const QString picked = path(QStringLiteral("Web/bilder/Foto.JPG"));
    // The temp folder's path has no character that a URL encodes.
    const QString url = QStringLiteral("file://") + picked;
    const struct {
        const char* option;
        bool lowerCase;
        QString fieldText;
        const char* kopierwahl;
    } cases[] = {
        {"Opt_relativer_Pfad", false, QStringLiteral("bilder/Foto.JPG"), "relativ"},
        {"Opt_relativer_Pfad", true, QStringLiteral("bilder/foto.jpg"), "relativ"},
        {"Opt_absoluter_Pfad", false, url, "absolut"},
        {"Opt_absoluter_Pfad", true, url.toLower(), "absolut"},
        {"Opt_ohne_Pfad", false, QStringLiteral("Foto.JPG"), "ohne"},
    };
    // For each option, kopieren1 opens with the relative option enabled and Opt_kopieren
    // preselected. Web/bilder/Foto.JPG then gives bilder/Foto.JPG as a relative path, the file URL
    // as an absolute one, or Foto.JPG alone; lowerCase lowers the whole field text, URL included.
    for (const auto& c : cases) {
        CopyQuestion seen;
        host.dialogScripts.push_back(answerKopieren1(seen, c.option));
        const auto browsed = browse(picked, c.lowerCase);
        ASSERT_TRUE(browsed) << c.option;
        EXPECT_EQ(browsed->fieldText, c.fieldText);
        EXPECT_EQ(browsed->pickedPath, picked);
        EXPECT_EQ(global.Kopierwahl, QString::fromLatin1(c.kopierwahl));
        EXPECT_TRUE(seen.relativeEnabled);
        EXPECT_TRUE(seen.kopierenChosen);
        EXPECT_EQ(QDir::currentPath(), web());
    }
    // None of these options copies anything, so Web still holds only index.htm.
    EXPECT_EQ(QDir(web()).entryList(QDir::Files), QStringList{QStringLiteral("index.htm")});
}

TEST_F(LinkedFileBrowseTest, AFolderThatDiffersOnlyInCaseIsAnotherFolder) {
    // A web folder beside Web. On a case-sensitive file system it is a different folder, so its
    // file lies outside the working folder.
    QDir(temp.path()).mkpath(QStringLiteral("web"));
    writeBytes(path(QStringLiteral("web/index.htm")), "<p>anders");
    CopyQuestion seen;
    host.dialogScripts.push_back(answerKopieren1(seen, "Opt_ohne_Pfad"));
    const auto browsed = browse(path(QStringLiteral("web/index.htm")));
    ASSERT_TRUE(browsed);
    EXPECT_TRUE(seen.shown);
    // Outside the working folder no relative path is offered.
    EXPECT_FALSE(seen.relativeEnabled);
}

TEST_F(LinkedFileBrowseTest, CopyingBringsTheFileIntoTheWorkingFolder) {
    CopyQuestion seen;
    // A null option keeps the preselected Opt_kopieren, and lowerCase makes the copy's name
    // foto.jpg.
    host.dialogScripts.push_back(answerKopieren1(seen, nullptr));
    const auto browsed = browse(path(QStringLiteral("Bilder/foto.jpg")), true);
    ASSERT_TRUE(browsed);
    EXPECT_FALSE(seen.relativeEnabled);
    EXPECT_EQ(browsed->fieldText, QStringLiteral("foto.jpg"));
    EXPECT_EQ(global.Kopierwahl, QStringLiteral("kopieren"));
    EXPECT_EQ(readBytes(path(QStringLiteral("Web/foto.jpg"))), QByteArray("foto daneben"));
    EXPECT_TRUE(host.messages.empty());
    // The busy state is entered at least once and left as often as it was entered.
    EXPECT_EQ(host.busyDepth, 0);
    EXPECT_GT(host.busyCalls, 0);
    EXPECT_EQ(QDir::currentPath(), web());
}

TEST_F(LinkedFileBrowseTest, AnExistingFileIsReplacedOnlyOnYes) {
    const struct {
        MessageAnswer answer;
        QByteArray kept;
    } cases[] = {
        {MessageAnswer::No, "alt"},
        {MessageAnswer::Yes, "foto daneben"},
    };
    for (const auto& c : cases) {
        // Each round puts the old content back, so both answers start from an existing foto.jpg.
        writeBytes(path(QStringLiteral("Web/foto.jpg")), "alt");
        host.messages.clear();
        host.answers.push_back(c.answer);
        CopyQuestion seen;
        host.dialogScripts.push_back(answerKopieren1(seen, "Opt_kopieren"));
        const auto browsed = browse(path(QStringLiteral("Bilder/foto.jpg")));
        ASSERT_TRUE(browsed);
        EXPECT_EQ(browsed->fieldText, QStringLiteral("foto.jpg"));
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_EQ(host.messages[0].icon, MessageIcon::Question);
        EXPECT_EQ(host.messages[0].buttons, MessageButtons::YesNo);
        EXPECT_EQ(host.messages[0].title, QStringLiteral("Kopieren"));
        EXPECT_EQ(host.messages[0].text,
                  QStringLiteral("Eine Datei gleichen namens existiert bereits.\r"
                                 "Soll sie überschrieben werden?"));
        // No keeps the old bytes and Yes replaces them with the picked file's bytes; either way
        // the field names foto.jpg.
        EXPECT_EQ(readBytes(path(QStringLiteral("Web/foto.jpg"))), c.kept);
        // Hidden files are listed too, so no temporary file may be left beside the result.
        EXPECT_EQ(QDir(web()).entryList(QDir::Files | QDir::Hidden),
                  QStringList({QStringLiteral("foto.jpg"), QStringLiteral("index.htm")}));
    }
}

TEST_F(LinkedFileBrowseTest, CancellingLeavesTheFieldAndTheWorkingFolder) {
    // Both the cancel button and the close box must count as cancelling.
    for (Press press : {Press::Abbrechen, Press::CloseBox}) {
        CopyQuestion seen;
        host.dialogScripts.push_back(answerKopieren1(seen, "Opt_absoluter_Pfad", press));
        EXPECT_FALSE(browse(path(QStringLiteral("Bilder/foto.jpg"))));
        EXPECT_TRUE(seen.shown);
        // A cancelled question leaves Pfadtext empty and sets Kopierwahl to Abbruch.
        EXPECT_TRUE(global.Pfadtext.isEmpty());
        EXPECT_EQ(global.Kopierwahl, QStringLiteral("Abbruch"));
        EXPECT_EQ(QDir::currentPath(), web());
    }
    // With no file answer queued, this call shows no kopieren1, so only the two cancelled
    // questions are counted.
    EXPECT_FALSE(browseLinkedFile(host, global, window, LinkedFileKind::Link, false));
    EXPECT_EQ(host.shownDialogs.size(), 2u);
    EXPECT_EQ(QDir(web()).entryList(QDir::Files), QStringList{QStringLiteral("index.htm")});
}

TEST_F(LinkedFileBrowseTest, AFailedCopyIsReportedAndLeavesNothingBehind) {
    writeBytes(path(QStringLiteral("Bilder/weg.jpg")), "x");
    CopyQuestion seen;
    // The source is deleted while kopieren1 is open, so the copy fails after the choice was made.
    host.dialogScripts.push_back([&](QDialog& dialog) {
        QFile::remove(path(QStringLiteral("Bilder/weg.jpg")));
        return answerKopieren1(seen, "Opt_kopieren")(dialog);
    });
    const auto browsed = browse(path(QStringLiteral("Bilder/weg.jpg")));
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].title, QStringLiteral("Fehler"));
    // The failure is reported in a message titled Fehler with the code 53 text.
    EXPECT_EQ(host.messages[0].text,
              QStringLiteral("Datei nicht gefunden\rLaufzeit-Fehlercode: 53"));
    // The field still gets the file's name even though no copy exists.
    ASSERT_TRUE(browsed);
    EXPECT_EQ(browsed->fieldText, QStringLiteral("weg.jpg"));
    EXPECT_EQ(QDir(web()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("index.htm")});
    EXPECT_EQ(host.busyDepth, 0);
    EXPECT_EQ(QDir::currentPath(), web());
}

TEST_F(LinkedFileBrowseTest, ALinkNamedLikeTheCopyIsAskedAboutAndMustEndInTheWorkingFolder) {
    // Replaces the file at name with a symbolic link to target; the target need not exist, so the
    // link may dangle.
    const auto link = [&](const QString& target, const char* name) {
        QFile::remove(path(QString::fromLatin1(name)));
        ASSERT_EQ(symlink(QFile::encodeName(target).constData(),
                          QFile::encodeName(path(QString::fromLatin1(name))).constData()),
                  0);
    };
    const struct {
        const char* name;
        QString target;
        std::optional<MessageAnswer> answer; // the replace question, when asked
        const char* error;                   // the standard error message, if any
        QString written;                     // where the copy lands
    } cases[] = {
        {"dangling inside", path(QStringLiteral("Web/bilder/neu.jpg")), MessageAnswer::Yes, nullptr,
         path(QStringLiteral("Web/bilder/neu.jpg"))},
        {"dangling inside, No", path(QStringLiteral("Web/bilder/neu.jpg")), MessageAnswer::No,
         nullptr, QString()},
        {"relative, inside", QStringLiteral("bilder/rel.jpg"), MessageAnswer::Yes, nullptr,
         path(QStringLiteral("Web/bilder/rel.jpg"))},
        {"dangling outside", path(QStringLiteral("draussen.jpg")), std::nullopt,
         "Zugriff verweigert\rLaufzeit-Fehlercode: 70", QString()},
        {"existing outside", path(QStringLiteral("Bilder/anders.jpg")), std::nullopt,
         "Zugriff verweigert\rLaufzeit-Fehlercode: 70", QString()},
    };
    writeBytes(path(QStringLiteral("Bilder/anders.jpg")), "bleibt");
    // Each round removes earlier copies and remakes Web/foto.jpg as a link, so the results of one
    // case cannot make the next one pass.
    for (const auto& c : cases) {
        QFile::remove(path(QStringLiteral("Web/bilder/neu.jpg")));
        QFile::remove(path(QStringLiteral("Web/bilder/rel.jpg")));
        link(c.target, "Web/foto.jpg");
        host.messages.clear();
        if (c.answer)
            host.answers.push_back(*c.answer);
        CopyQuestion seen;
        host.dialogScripts.push_back(answerKopieren1(seen, "Opt_kopieren"));
        const auto browsed = browse(path(QStringLiteral("Bilder/foto.jpg")));
        ASSERT_TRUE(browsed) << c.name;
        EXPECT_EQ(browsed->fieldText, QStringLiteral("foto.jpg"));
        // The replace question comes only when the link's target lies inside the working folder. A
        // target outside gives only the error message with code 70 and no question.
        ASSERT_EQ(host.messages.size(), (c.answer ? 1u : 0u) + (c.error ? 1u : 0u)) << c.name;
        if (c.answer) {
            EXPECT_EQ(host.messages[0].title, QStringLiteral("Kopieren")) << c.name;
        }
        if (c.error) {
            EXPECT_EQ(host.messages.back().text, QString::fromUtf8(c.error)) << c.name;
        }
        // Yes writes the copy through the link to its target, with a relative target taken from
        // the link's folder, Web. No writes nothing.
        if (!c.written.isEmpty()) {
            EXPECT_EQ(readBytes(c.written), QByteArray("foto daneben")) << c.name;
        }
        // The link itself must still be a symbolic link, nothing may be created outside Web, and
        // an existing file outside must keep its content.
        EXPECT_TRUE(QFileInfo(path(QStringLiteral("Web/foto.jpg"))).isSymLink()) << c.name;
        EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("draussen.jpg")))) << c.name;
        EXPECT_EQ(readBytes(path(QStringLiteral("Bilder/anders.jpg"))), QByteArray("bleibt"));
    }
}

TEST_F(LinkedFileBrowseTest, AfterTheChoiceToCopyTheFileInTheWorkingFolderIsTheOneNamed) {
    writeBytes(path(QStringLiteral("Web/foto.jpg")), "alt");
    writeBytes(path(QStringLiteral("Bilder/weg.jpg")), "x");
    const struct {
        const char* picked;
        std::optional<MessageAnswer> replace;
        bool removedMeanwhile;
    } cases[] = {
        {"Bilder/foto.jpg", MessageAnswer::No, false},
        {"Bilder/foto.jpg", MessageAnswer::Yes, false},
        {"Bilder/weg.jpg", std::nullopt, true},
    };
    for (const auto& c : cases) {
        if (c.replace)
            host.answers.push_back(*c.replace);
        CopyQuestion seen;
        const QString picked = path(QString::fromLatin1(c.picked));
        host.dialogScripts.push_back([&, removed = c.removedMeanwhile](QDialog& dialog) {
            if (removed)
                QFile::remove(picked);
            return answerKopieren1(seen, "Opt_kopieren")(dialog);
        });
        const auto browsed = browse(picked);
        ASSERT_TRUE(browsed) << c.picked;
        // Once copying was chosen, pickedPath names Web's own file. That holds whether the old
        // file was kept on No, replaced on Yes, or the source vanished.
        EXPECT_EQ(browsed->pickedPath, QDir(web()).filePath(QFileInfo(picked).fileName()))
            << c.picked;
    }
}

TEST_F(LinkedFileBrowseTest, DrivePathsFollowTheSameRules) {
    const struct {
        const char* path;
        const char* workingFolder;
        const char* option; // nullptr: no question expected
        bool relativeEnabled;
        const char* pfadtext;
    } cases[] = {
        {R"(C:\Web\index.htm)", R"(C:\Web)", nullptr, false, "index.htm"},
        {R"(C:\Web\index.htm)", R"(c:\web)", nullptr, false, "index.htm"},
        {R"(C:\Web\bilder\foto.jpg)", R"(C:\Web)", "Opt_relativer_Pfad", true, "bilder/foto.jpg"},
        {R"(C:\Web\bilder\foto.jpg)", R"(C:\Web)", "Opt_absoluter_Pfad", true,
         "file:///C:/Web/bilder/foto.jpg"},
        {R"(C:\Web\bilder\foto.jpg)", R"(C:\Web)", "Opt_ohne_Pfad", true, "foto.jpg"},
        {R"(D:\Bilder\foto.jpg)", R"(C:\Web)", "Opt_ohne_Pfad", false, "foto.jpg"},
    };
    for (const auto& c : cases) {
        host.shownDialogs.clear();
        CopyQuestion seen;
        if (c.option)
            host.dialogScripts.push_back(answerKopieren1(seen, c.option));
        // Pfad_uebernehmen is called directly with a drive path and a working folder, without a
        // file dialog; its result lands in global.Pfadtext.
        Pfad_uebernehmen(host, global, window, QString::fromUtf8(c.path),
                         QString::fromUtf8(c.workingFolder));
        EXPECT_EQ(global.Pfadtext, QString::fromUtf8(c.pfadtext)) << c.path;
        EXPECT_EQ(host.shownDialogs.size(), c.option ? 1u : 0u) << c.path;
        // Where no question is expected, seen keeps its default, so relativeEnabled must be false.
        EXPECT_EQ(seen.relativeEnabled, c.relativeEnabled) << c.path;
    }
}

} // namespace
