/*
 * Carries out New, Open, Save, Save as and Insert text, and opens a dropped file or one named on
 * the command line, acting on the editor text, the frame's caption and panels, and the shared
 * path, folder and modified flag. Before the document is given up, saveChangesFirst asks and may
 * save through Datei_speichern, which checks stamp_ before writeDocument writes. Loading reads a
 * file twice: countText measures the decoded text, then readText hands the editor that many bytes
 * and records the file's stamp. The encoding both ways follows the Men_UTF8 switch at the moment
 * of the call. Commands that open a dialog first store the current folder in Letztes_Verzeichnis,
 * and changeBack returns there after a cancel or a failure.
 */
#include "document/document_files.h"

#include "codec/blanks.h"
#include "codec/document_decoder.h"
#include "codec/utf8_forms.h"
#include "codec/utf8_text.h"
#include "codec/windows1252.h"
#include "editor/command_registry.h"
#include "editor/editor_control.h"
#include "editor/global.h"
#include "editor/window_frame.h"
#include "editor/window_texts.h"
#include "platform/clock.h"
#include "platform/file_io.h"
#include "platform/file_names.h"
#include "platform/host.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Asked by the one-argument saveChangesFirst.
const QString saveQuestion =
    QStringLiteral("Text wurde geändert ohne zu speichern!\rMöchten Sie jetzt speichern?");

// Description|pattern pairs; Open and Save as pass the index stored in Filter_Oeffnen or
// Filter_Speichern to pick one of the six.
const QString filterH = QStringLiteral(
    "HTML-Dateien (*.htm;*.html)|*.htm;*.html|CSS-Dateien (*.css)|*.css|JS-Dateien (*.js)|*.js|"
    "XML-Dateien (*.xml)|*.xml|Text-Dateien (*.txt)|*.txt|Alle Dateien (*.*)|*.*");
// The same six filters with text files first, for Insert text, which always passes index 1.
const QString filterT = QStringLiteral(
    "Text-Dateien (*.txt)|*.txt|HTML-Dateien (*.htm;*.html)|*.htm;*.html|CSS-Dateien (*.css)|*.css|"
    "JS-Dateien (*.js)|*.js|XML-Dateien (*.xml)|*.xml|Alle Dateien (*.*)|*.*");

// Shown in the folder panel in place of the path when the editor refuses to wrap.
const QString longLineNotice =
    QStringLiteral("Zeilenumbruch für dieses Dokument ausgeschaltet: eine Zeile ist zu lang");

// A file dialog of the document commands, starting in the current folder.
FileDialogRequest documentDialog(const QString& title, const QString& filter, int filterIndex,
                                 const QString& defaultExtension) {
    return {title, filter, filterIndex, defaultExtension, QDir::currentPath(), QString()};
}

// Failures of a dialog's folder that leave the current folder where it is.
bool keepsFolder(int code) {
    return code == FailureCode::DiskNotReady || code == FailureCode::DeviceUnavailable ||
           code == FailureCode::PathNotFound;
}

} // namespace

void DocumentFiles::registerCommands() {
    // add binds each menu name in this table to the member of this object that runs it.
    static constexpr MemberCommand<DocumentFiles> handlers[] = {
        {"Men_Neu", &DocumentFiles::Men_Neu},
        {"Men_Oeffnen", &DocumentFiles::Men_Oeffnen},
        {"Men_Speichern", &DocumentFiles::Men_Speichern},
        {"Men_Speichern_unter", &DocumentFiles::Men_Speichern_unter},
        {"Men_Text_einfuegen", &DocumentFiles::Men_Text_einfuegen},
    };
    c_.commands.add<DocumentFiles>(this, handlers);
}

bool DocumentFiles::utf8() const {
    // Read at each call, so switching Men_UTF8 changes how the next save or load encodes, not the
    // text already in the editor.
    return c_.frame.isChecked(Switch::Men_UTF8);
}

QByteArray DocumentFiles::savedForm(QByteArrayView piece) const {
    // The editor hands out UTF-8 bytes; they become text first so that either target encoding can
    // be produced from the same piece.
    const QString text = utf8ToText(piece);
    return utf8() ? utf8forms::saveForm(text) : windows1252::encode(text);
}

QString DocumentFiles::textOf(const QByteArray& bytes) const {
    // Used by Insert text: the file is decoded whole, with no step that drops a final line break
    // as loadDecoder does.
    return utf8() ? utf8forms::loadForm(bytes) : windows1252::decode(bytes);
}

std::optional<qint64> DocumentFiles::writeDocument(const QString& path) {
    std::optional<Failure> failure;
    FileStamp written;
    {
        // Scoped so that the busy pointer ends before any error message is shown.
        BusyPointer busy(c_.host);
        // The text goes out in pieces and then the line break, never converted whole.
        qsizetype at = 0;
        bool ended = false;
        // Each call hands out the next editor piece of up to filePiece bytes from position at;
        // once the editor has no more, CR LF once, then an empty array that marks the end.
        failure = writeFileInPieces(
            path,
            [&]() -> QByteArray {
                if (const QByteArrayView piece = c_.editor.utf8Piece(at, filePiece);
                    !piece.isEmpty()) {
                    at += piece.size();
                    return savedForm(piece);
                }
                // std::exchange returns the old flag: the first empty piece yields "\r\n" and sets
                // ended, so even an empty text is written as 2 bytes.
                return std::exchange(ended, true) ? QByteArray() : QByteArray("\r\n");
            },
            written);
    }
    if (failure) {
        showStandardError(c_.host, *failure);
        return std::nullopt;
    }
    // Only a successful write replaces stamp_, which overwriteConfirmed later compares against.
    stamp_ = written;
    return written.size;
}

bool DocumentFiles::overwriteConfirmed() {
    // No question unless stamp_ describes the file at Dateipfad and changedSince reports it
    // changed after this program last read or wrote it.
    if (stamp_.path != c_.global.Dateipfad || !changedSince(stamp_))
        return true;
    return c_.host.message(MessageIcon::Question, MessageButtons::YesNo,
                           QStringLiteral("Speichern"),
                           QStringLiteral("Die Datei wurde inzwischen von einem anderen Programm "
                                          "geändert.\rTrotzdem speichern?")) == MessageAnswer::Yes;
}

std::optional<qint64> DocumentFiles::Datei_speichern() {
    if (!overwriteConfirmed())
        return std::nullopt;
    // Nothing is shown on success; callers follow with showSaved.
    return writeDocument(c_.global.Dateipfad);
}

void DocumentFiles::showSaved(qint64 size) {
    c_.frame.setBytePanel(byteText(size, c_.clock.locale()));
    c_.frame.setCaption(captionAfterSave(c_.frame.caption()));
    c_.global.setModified(false);
}

void DocumentFiles::changeBack() {
    QDir::setCurrent(c_.global.Letztes_Verzeichnis);
}

void DocumentFiles::dialogFailed(const Failure& failure) {
    // A cancel is silent; every other failure is shown.
    if (failure.code != FailureCode::Cancelled)
        showStandardError(c_.host, failure);
    if (!keepsFolder(failure.code))
        changeBack();
    c_.editor.setFocus();
}

bool DocumentFiles::saveChangesFirst(const QString& title) {
    return saveChangesFirst(title, saveQuestion);
}

bool DocumentFiles::saveChangesFirst(const QString& title, const QString& question) {
    // With no unsaved change there is nothing to ask and the caller goes on.
    if (!c_.global.modified())
        return true;
    const MessageAnswer answer =
        c_.host.message(MessageIcon::Question, MessageButtons::YesNoCancel, title, question);
    // A Yes whose save fails or is declined falls past the No test to the Cancel path, so the
    // caller stops and the document is kept.
    if (answer == MessageAnswer::Yes) {
        if (const auto size = Datei_speichern()) {
            showSaved(*size);
            return true;
        }
    }
    if (answer == MessageAnswer::No)
        return true;
    c_.editor.setFocus();
    return false;
}

void DocumentFiles::Men_Neu() {
    if (!saveChangesFirst(QStringLiteral("Neu")))
        return;
    startUntitled();
    // The editor tab is brought forward so the new text is visible.
    if (c_.frame.previewInFront())
        c_.frame.showEditorTab();
    c_.editor.setFocus();
}

void DocumentFiles::startUntitled() {
    // Cleared so that the overwrite check no longer looks at the previous file.
    stamp_ = {};
    c_.editor.setWholeText(QString());
    c_.frame.setCaption(untitledCaption);
    c_.frame.setBytePanel(QStringLiteral("0 Byte "));
    const QString current = QDir::currentPath();
    c_.frame.setFolderPanel(currentFolderPanelText(current));
    // The untitled document still has a full path, so Save writes noname.htm in the current folder
    // without a dialog.
    c_.global.Dateipfad = withTrailingSeparator(current) + QStringLiteral("noname.htm");
    c_.editor.setSyntaxForPath(c_.global.Dateipfad);
    c_.global.setModified(false);
}

void DocumentFiles::Men_Oeffnen() {
    // Remembered before the save question, so changeBack can return here whether the dialog or the
    // load fails.
    c_.global.Letztes_Verzeichnis = QDir::currentPath();
    if (!saveChangesFirst(QStringLiteral("Datei öffnen")))
        return;
    const auto chosen = c_.host.openFile(documentDialog(
        QStringLiteral("Datei öffnen"), filterH, c_.global.Filter_Oeffnen, QStringLiteral("htm")));
    if (!chosen) {
        // A closed dialog is handled as a cancel: no message, and the folder is changed back.
        dialogFailed(failureWithCode(FailureCode::Cancelled));
        return;
    }
    Datei_laden(chosen->path, chosen->fileName);
    // The filter index is kept even when loading failed.
    c_.global.Filter_Oeffnen = chosen->filterIndex;
    if (c_.frame.previewInFront())
        c_.frame.showEditorTab();
    c_.editor.setFocus();
}

void DocumentFiles::openDropped(const QString& path) {
    c_.global.Letztes_Verzeichnis = QDir::currentPath();
    if (!saveChangesFirst(QStringLiteral("Datei öffnen")))
        return;
    // As after the file dialog, the document's folder becomes the working folder.
    const QFileInfo file(path);
    QDir::setCurrent(file.absolutePath());
    Datei_laden(file.absoluteFilePath(), file.fileName());
    if (c_.frame.previewInFront())
        c_.frame.showEditorTab();
    c_.editor.setFocus();
}

DocumentDecoder DocumentFiles::loadDecoder() const {
    return DocumentDecoder(utf8() ? DocumentDecoder::Charset::Utf8
                                  : DocumentDecoder::Charset::Windows1252,
                           DocumentDecoder::FinalLineBreak::Drop);
}

std::optional<Failure> DocumentFiles::countText(const QString& path, qsizetype& length) const {
    FileReader reader;
    if (auto failure = reader.open(path))
        return failure;
    DocumentDecoder counter = loadDecoder();
    // Reset first, so a failure leaves no count from an earlier call.
    length = 0;
    // An empty piece ends the loop both at the end and on a read error; reader.failure tells them
    // apart.
    for (QByteArray piece = reader.next(); !piece.isEmpty(); piece = reader.next())
        length += counter.lengthOfNext(piece);
    if (reader.failure())
        return reader.failure();
    // Adds what the decoder still holds, so the count matches what readText hands over, final line
    // break dropped.
    length += counter.lengthOfFinish();
    // Refused at the limit itself: a length equal to largestReadableFile fails.
    if (length >= largestReadableFile)
        return fileTooLarge();
    return std::nullopt;
}

std::optional<Failure> DocumentFiles::readText(const QString& path, qsizetype length) {
    FileReader reader;
    if (auto failure = reader.open(path))
        return failure;
    DocumentDecoder decoder = loadDecoder();
    bool finished = false;
    // Pieces the decoder turns into nothing are skipped in the loop, so an empty result means only
    // the end; after the last piece finish supplies the held bytes unless reading failed.
    c_.editor.setWholeTextUtf8(length, [&]() -> QByteArray {
        while (!finished) {
            const QByteArray piece = reader.next();
            if (piece.isEmpty()) {
                finished = true;
                return reader.failure() ? QByteArray() : decoder.finish();
            }
            if (QByteArray text = decoder.next(piece); !text.isEmpty())
                return text;
        }
        return QByteArray();
    });
    if (reader.failure())
        return reader.failure();
    // The stamp of the second reading, so later change checks compare with the file as loaded.
    stamp_ = reader.stamp();
    // The panel shows the file's size on disk, not the text length.
    c_.frame.setBytePanel(byteText(stamp_.size, c_.clock.locale()));
    return std::nullopt;
}

bool DocumentFiles::loadDocument(const QString& path, const QString& caption,
                                 const QString& folderPanel) {
    BusyPointer busy(c_.host);
    qsizetype length = 0;
    if (const auto failure = countText(path, length)) {
        showStandardError(c_.host, *failure);
        return false;
    }
    // Set before reading; if reading fails, startUntitled sets it again for noname.htm.
    c_.editor.setSyntaxForPath(path);
    if (const auto failure = readText(path, length)) {
        // The editor holds part of the file: it must not be taken for the document.
        showStandardError(c_.host, *failure);
        startUntitled();
        return false;
    }
    // Only after a full read do caption, panel, Dateipfad and the modified flag change; a count
    // failure leaves them and the editor untouched.
    c_.frame.setCaption(caption);
    c_.frame.setFolderPanel(c_.editor.wrapRefused() ? longLineNotice : folderPanel);
    c_.global.Dateipfad = path;
    c_.global.setModified(false);
    return true;
}

void DocumentFiles::Datei_laden(const QString& path, const QString& fileName) {
    // On failure the working folder returns to where it was before the dialog or drop.
    if (!loadDocument(path, documentCaption(fileName), folderPanelText(path)))
        changeBack();
}

void DocumentFiles::Datei_laden_Befehlszeile(const QString& commandLine,
                                             const QString& startFolder) {
    // The quotes around a name are removed, unless the name with them names a file.
    const auto absolute = [&startFolder](const QString& name) {
        // A relative name is resolved against startFolder and cleaned: "/home/a" with "../b.htm"
        // gives "/home/b.htm".
        return QFileInfo(name).isRelative()
                   ? QDir::cleanPath(QDir(startFolder).absoluteFilePath(name))
                   : name;
    };
    // The trimmed line is tried as it stands first, so a name that really holds quotes is found.
    QString path = absolute(trimBlanks(commandLine));
    if (!existsByName(path)) {
        QString unquoted = trimBlanks(commandLine);
        // Each end loses one quote independently: "\"x.htm\"" and "\"x.htm" both become "x.htm".
        if (unquoted.endsWith(QLatin1Char('"')))
            unquoted.chop(1);
        if (unquoted.startsWith(QLatin1Char('"')))
            unquoted.remove(0, 1);
        path = absolute(unquoted);
    }
    // The fixed caption names no file, so Save as proposes none for a document opened this way.
    loadDocument(path, commandLineCaption, QLatin1Char(' ') + QDir::toNativeSeparators(path));
}

bool DocumentFiles::emptySaveConfirmed() {
    // Only a blank text asks; any other text is saved without a question.
    if (!c_.editor.isBlank())
        return true;
    const MessageAnswer answer = c_.host.message(
        MessageIcon::Question, MessageButtons::YesNo, QStringLiteral("Speichern"),
        QStringLiteral(
            "Es wurde kein Text eingegeben.\rWollen Sie die leere Datei trotzdem speichern?"));
    if (answer == MessageAnswer::Yes)
        return true;
    c_.editor.setFocus();
    return false;
}

void DocumentFiles::Men_Speichern() {
    if (!emptySaveConfirmed())
        return;
    if (const auto size = Datei_speichern())
        showSaved(*size);
    c_.editor.setFocus();
}

void DocumentFiles::Men_Speichern_unter() {
    c_.global.Letztes_Verzeichnis = QDir::currentPath();
    if (!emptySaveConfirmed())
        return;
    const QString caption = c_.frame.caption();
    FileDialogRequest request = documentDialog(QStringLiteral("Datei speichern unter"), filterH,
                                               c_.global.Filter_Speichern, QStringLiteral("htm"));
    // The caption carries the file name after captionPrefix; the two fixed captions name no file,
    // so the dialog then proposes none.
    if (caption != commandLineCaption && caption != untitledCaption)
        request.fileName = caption.mid(captionPrefix.size());
    const auto chosen = c_.host.saveFile(request);
    if (!chosen) {
        dialogFailed(failureWithCode(FailureCode::Cancelled));
        return;
    }
    Datei_speichern_unter(chosen->path, chosen->fileName);
    c_.global.Filter_Speichern = chosen->filterIndex;
    c_.editor.setFocus();
}

void DocumentFiles::Datei_speichern_unter(const QString& path, const QString& fileName) {
    // Written before anything else changes, so a failed write leaves Dateipfad, caption and
    // modified flag as they were.
    const auto size = writeDocument(path);
    if (!size) {
        changeBack();
        return;
    }
    c_.frame.setBytePanel(byteText(*size, c_.clock.locale()));
    c_.global.setModified(false);
    c_.frame.setCaption(documentCaption(fileName));
    c_.frame.setFolderPanel(folderPanelText(path));
    // writeDocument stamped this path, so the next Save's overwrite check applies to it.
    c_.global.Dateipfad = path;
    c_.editor.setSyntaxForPath(path);
}

void DocumentFiles::Men_Text_einfuegen() {
    c_.global.Letztes_Verzeichnis = QDir::currentPath();
    // Insert text asks nothing about unsaved changes and leaves Dateipfad alone.
    const auto chosen = c_.host.openFile(
        documentDialog(QStringLiteral("Text einfügen"), filterT, 1, QStringLiteral("txt")));
    // A cancel restores the folder directly, without a message.
    if (!chosen) {
        changeBack();
        c_.editor.setFocus();
        return;
    }
    BusyPointer busy(c_.host);
    QByteArray bytes;
    // Read at once, unlike loading, which goes in pieces.
    if (const auto failure = readFileWhole(chosen->path, bytes))
        showStandardError(c_.host, *failure);
    else
        c_.editor.replaceSelection(textOf(bytes));
    // The folder is restored whether the read succeeded or failed.
    changeBack();
    c_.editor.setFocus();
}
