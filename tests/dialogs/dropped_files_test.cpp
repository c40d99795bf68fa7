/*
 * Checks what the main window does with drops: pictures open Bild prefilled with their name and
 * size at the drop point, and a picture from another folder first asks the copy question. Several
 * files open their dialogs in drop order, dropped text is inserted as text, and files dropped
 * outside the editor are opened after the save question. The fixture creates a "Bilder" subfolder
 * before starting the window. drop() builds the drag events by hand. Dialog scripts and message
 * answers are queued on the fake host before each drop and used in the order the dialogs and
 * messages appear.
 */
#include "dialog_script.h"
#include "dialogs/forms/ankerlink.h"
#include "dialogs/forms/bild.h"
#include "dialogs/forms/kopieren1.h"
#include "dialogs/forms/script1.h"
#include "dialogs/forms/stylesheet1.h"
#include "editor/editor_control.h"
#include "file_helpers.h"
#include "window_fixture.h"

#include <QDir>
#include <QDropEvent>
#include <QImage>
#include <QMenuBar>
#include <QMimeData>
#include <QRadioButton>
#include <QStatusBar>
#include <QTest>
#include <QUrl>

class DroppedFilesTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        // Pictures stored in this subfolder play the files that come from outside the working
        // folder.
        QDir(temp.path()).mkpath(QStringLiteral("Bilder"));
        startWindow();
    }

    EditorControl& editor() { return window->editor(); }

    // Drops the files (or, with none, the text) onto the widget at the point and lets
    // the program handle the drop.
    static void drop(QWidget* target, QPoint at, const QStringList& files,
                     const QString& text = QString()) {
        // The mime data lives on the stack. That works because each event is delivered at once by
        // sendEvent while data still exists.
        QMimeData data;
        QList<QUrl> urls;
        for (const QString& file : files)
            urls << QUrl::fromLocalFile(file);
        // URLs are set only when files were given, so a text-only drop carries no URL list.
        if (!urls.isEmpty())
            data.setUrls(urls);
        if (!text.isEmpty())
            data.setText(text);
        // Enter and move come before the drop, as in a real drag, so the widget has accepted the
        // drag by the time the drop arrives.
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &move);
        QDropEvent dropped(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &dropped);
        // Lets events posted while the drop was handled run before the test checks the outcome.
        QTest::qWait(20);
    }

    // The point of the editor's viewport at the character offset.
    QPoint pointAt(qsizetype offset) {
        const long position = editor().SendScintilla(QsciScintillaBase::SCI_FINDCOLUMN, 0L,
                                                     static_cast<long>(offset));
        // The y position is the top of the line. Adding 2 pixels puts the point inside the
        // character's line.
        return {
            int(editor().SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0L, position)),
            int(editor().SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0L, position)) +
                2};
    }

    void dropOnEditor(qsizetype offset, const QStringList& files) {
        drop(editor().viewport(), pointAt(offset), files);
    }
};

// "<p>a" is four characters, so a drop at offset 4 lands between 'a' and 'b', and that is where
// the img tag appears. The 37×21 image gives the width and height that are shown.
TEST_F(DroppedFilesTest, APictureOpensBildWithItsPathAndSizeAtTheDropPoint) {
    ASSERT_TRUE(QImage(37, 21, QImage::Format_RGB32).save(workPath(QStringLiteral("Foto.png"))));
    editor().setWholeText(QStringLiteral("<p>ab</p>"));
    fillAndConfirm<Bild>(host, [](Bild& bild) {
        EXPECT_EQ(control<QLineEdit>(bild, "TXT_Dateiname")->text(), QStringLiteral("Foto.png"));
        EXPECT_EQ(control<QLineEdit>(bild, "TXT_WIDTH")->text(), QStringLiteral("37"));
        EXPECT_EQ(control<QLineEdit>(bild, "TXT_HEIGHT")->text(), QStringLiteral("21"));
    });
    dropOnEditor(4, {workPath(QStringLiteral("Foto.png"))});
    // Both the Bild script and its use must have run, so the dialog really opened.
    EXPECT_TRUE(host.dialogScripts.empty());
    EXPECT_EQ(
        editor().wholeText(),
        QStringLiteral("<p>a<img src=\"Foto.png\" alt=\"\" width=\"37\" height=\"21\">b</p>"));
}

// For a picture from Bilder, kopieren1 comes before Bild. With the copy option chosen, the file
// ends up as Bild.png in the working folder and the tag uses that name.
TEST_F(DroppedFilesTest, APictureFromElsewhereAsksTheCopyQuestionFirst) {
    const QString picture = QDir(temp.path()).filePath(QStringLiteral("Bilder/Bild.png"));
    ASSERT_TRUE(QImage(5, 6, QImage::Format_RGB32).save(picture));
    host.dialogScripts.push_back([](QDialog& dialog) {
        auto& question = dynamic_cast<kopieren1&>(dialog);
        EXPECT_FALSE(control<QRadioButton>(question, "Opt_relativer_Pfad")->isEnabled());
        control<QRadioButton>(question, "Opt_kopieren")->setChecked(true);
        control<QPushButton>(question, "Bef_OK")->click();
        return true;
    });
    fillAndConfirm<Bild>(host, [](Bild& bild) {
        EXPECT_EQ(control<QLineEdit>(bild, "TXT_Dateiname")->text(), QStringLiteral("Bild.png"));
        EXPECT_EQ(control<QLineEdit>(bild, "TXT_WIDTH")->text(), QStringLiteral("5"));
    });
    dropOnEditor(0, {picture});
    EXPECT_TRUE(host.dialogScripts.empty());
    EXPECT_TRUE(QFileInfo::exists(workPath(QStringLiteral("Bild.png"))));
    EXPECT_TRUE(editor().wholeText().startsWith(QStringLiteral("<img src=\"Bild.png\"")));

    // Cancelling the question opens nothing and inserts nothing.
    host.dialogScripts.push_back([](QDialog&) { return false; });
    const QString before = editor().wholeText();
    dropOnEditor(0, {picture});
    EXPECT_EQ(host.shownDialogs.size(), 3u);
    EXPECT_EQ(editor().wholeText(), before);
}

// The working folder already holds a 3×2 Bild.png. The copy question is confirmed with its
// starting option and the replace message titled "Kopieren" is answered No. Bild then shows the
// size of the file that stayed, not 5×6.
TEST_F(DroppedFilesTest, AfterARefusedReplaceTheSizeIsThatOfTheFileInTheWorkingFolder) {
    const QString picture = QDir(temp.path()).filePath(QStringLiteral("Bilder/Bild.png"));
    ASSERT_TRUE(QImage(5, 6, QImage::Format_RGB32).save(picture));
    ASSERT_TRUE(QImage(3, 2, QImage::Format_RGB32).save(workPath(QStringLiteral("Bild.png"))));
    host.dialogScripts.push_back([](QDialog& dialog) {
        control<QPushButton>(dialog, "Bef_OK")->click();
        return true;
    });
    host.answers.push_back(MessageAnswer::No);
    fillAndConfirm<Bild>(host, [](Bild& bild) {
        EXPECT_EQ(control<QLineEdit>(bild, "TXT_Dateiname")->text(), QStringLiteral("Bild.png"));
        EXPECT_EQ(control<QLineEdit>(bild, "TXT_WIDTH")->text(), QStringLiteral("3"));
        EXPECT_EQ(control<QLineEdit>(bild, "TXT_HEIGHT")->text(), QStringLiteral("2"));
    });
    dropOnEditor(0, {picture});
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].title, QStringLiteral("Kopieren"));
    EXPECT_TRUE(host.dialogScripts.empty());
}

// Three files in one drop give three dialogs in drop order: the stylesheet, the script, and a link
// for the PDF. Their insertions appear in the text in the same order.
TEST_F(DroppedFilesTest, SeveralFilesOpenTheirDialogsOneAfterAnother) {
    writeBytes(workPath(QStringLiteral("stil.css")), "p {}");
    writeBytes(workPath(QStringLiteral("code.js")), "x();");
    writeBytes(workPath(QStringLiteral("Info.PDF")), "%PDF");
    fillAndConfirm<Stylesheet1>(host, [](Stylesheet1& form) {
        EXPECT_EQ(control<QLineEdit>(form, "TXT_Datei")->text(), QStringLiteral("stil.css"));
    });
    fillAndConfirm<Script1>(host, [](Script1& form) {
        EXPECT_EQ(control<QLineEdit>(form, "TXT_Datei")->text(), QStringLiteral("code.js"));
    });
    fillAndConfirm<AnkerLink>(host, [](AnkerLink& form) {
        EXPECT_EQ(control<QLineEdit>(form, "TXT_Seite")->text(), QStringLiteral("Info.PDF"));
        control<QLineEdit>(form, "TXT_Clicktext")->setText(QStringLiteral("Info"));
    });
    dropOnEditor(0, {workPath(QStringLiteral("stil.css")), workPath(QStringLiteral("code.js")),
                     workPath(QStringLiteral("Info.PDF"))});
    EXPECT_EQ(host.shownDialogs,
              (std::vector<QString>{QStringLiteral("Stylesheet1"), QStringLiteral("Script1"),
                                    QStringLiteral("AnkerLink")}));
    const QString text = editor().wholeText();
    const qsizetype css = text.indexOf(QStringLiteral("stil.css"));
    const qsizetype js = text.indexOf(QStringLiteral("code.js"));
    const qsizetype link = text.indexOf(QStringLiteral("<a href=\"Info.PDF\">Info</a>"));
    EXPECT_TRUE(css >= 0 && css < js && js < link) << qPrintable(text);
}

// Without URLs the drop inserts its text at the drop point: offset 1 of "ab" gives "aXYb", and no
// dialog opens.
TEST_F(DroppedFilesTest, DroppedTextStillInsertsAsText) {
    editor().setWholeText(QStringLiteral("ab"));
    drop(editor().viewport(), pointAt(1), {}, QStringLiteral("XY"));
    EXPECT_EQ(editor().wholeText(), QStringLiteral("aXYb"));
    EXPECT_TRUE(host.shownDialogs.empty());
}

// A file dropped on the status bar replaces the document. With unsaved changes the save question
// comes first, and answering No opens the file without saving. The file's trailing CRLF does not
// appear in the editor text, and the current folder becomes the file's folder.
TEST_F(DroppedFilesTest, AFileDroppedOutsideTheEditorIsOpenedAfterTheSaveQuestion) {
    QDir(temp.path()).mkpath(QStringLiteral("Andere"));
    const QString first = QDir(temp.path()).filePath(QStringLiteral("Andere/eins.htm"));
    const QString second = QDir(temp.path()).filePath(QStringLiteral("Andere/zwei.htm"));
    writeBytes(first, "<p>eins</p>\r\n");
    writeBytes(second, "<p>zwei</p>\r\n");
    editor().setWholeText(QStringLiteral("geändert"));
    window->global().setModified(true);
    host.answers.push_back(MessageAnswer::No);
    drop(window->statusBar(), QPoint(5, 5), {first});
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(
        host.messages[0].text,
        QStringLiteral("Text wurde geändert ohne zu speichern!\rMöchten Sie jetzt speichern?"));
    EXPECT_EQ(editor().wholeText(), QStringLiteral("<p>eins</p>"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Tessilor - eins.htm"));
    EXPECT_EQ(QDir::currentPath(), QFileInfo(first).absolutePath());

    // Cancel keeps the document; two files open one after another.
    editor().setWholeText(QStringLiteral("neu"));
    window->global().setModified(true);
    host.answers.push_back(MessageAnswer::Cancel);
    drop(window->menuBar(), QPoint(5, 5), {second});
    EXPECT_EQ(editor().wholeText(), QStringLiteral("neu"));
    // With nothing modified no question is asked. The two files open in drop order, so the last
    // one, eins.htm, stays open and the message count stays at two.
    window->global().setModified(false);
    drop(window->statusBar(), QPoint(5, 5), {second, first});
    EXPECT_EQ(editor().wholeText(), QStringLiteral("<p>eins</p>"));
    EXPECT_EQ(host.messages.size(), 2u);
}
