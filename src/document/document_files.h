#pragma once

#include "codec/document_decoder.h"
#include "editor/command_context.h"
#include "platform/failure.h"
#include "platform/file_io.h"

#include <QByteArray>
#include <QString>
#include <optional>

// New, Open, Save, Save as, Insert text and the command-line open. A document on
// disk is the editor text plus CR LF, in Windows-1252 or, while `Men_UTF8` is
// checked, in UTF-8.
class DocumentFiles {
public:
    explicit DocumentFiles(const CommandContext& context) : c_(context) {}

    void registerCommands();

    void Men_Neu();
    void Men_Oeffnen();
    void Men_Speichern();
    void Men_Speichern_unter();
    void Men_Text_einfuegen();
    void Datei_laden(const QString& path, const QString& fileName);
    // A file dropped onto the window: opened as Open opens a chosen file, the save
    // question first.
    void openDropped(const QString& path);
    // A relative path is taken from startFolder, the folder the program started in.
    void Datei_laden_Befehlszeile(const QString& commandLine, const QString& startFolder);
    // Writes to `Dateipfad` without any dialog: the size written, or nothing when the
    // document was not saved (the failure was shown, or the user chose to keep a file
    // that another program changed).
    std::optional<qint64> Datei_speichern();
    // The question before the document is given up: while it is modified, asks whether
    // to save it, and saves it on Yes, with the caption and the "Byte" panel following.
    // False when the caller must stop: Cancel, or a save that did not happen.
    bool saveChangesFirst(const QString& title);
    bool saveChangesFirst(const QString& title, const QString& question);

private:
    bool utf8() const;
    // Part of the editor's text in the form it is saved in.
    QByteArray savedForm(QByteArrayView piece) const;
    QString textOf(const QByteArray& bytes) const;
    // Writes the document under the busy pointer and remembers what the file holds;
    // the size written, or nothing after a failure, which is shown.
    std::optional<qint64> writeDocument(const QString& path);
    // Before saving over `Dateipfad`: asks whether to overwrite a file that another
    // program changed since it was read or written here.
    bool overwriteConfirmed();
    // The caption, the "Byte" panel and the modified flag after a save to `Dateipfad`.
    void showSaved(qint64 size);
    bool emptySaveConfirmed();
    // The empty, untitled document in the current folder.
    void startUntitled();
    // Loading leaves out the line break that saving added.
    DocumentDecoder loadDecoder() const;
    // The length of the file's text as loaded, counted in a first reading, so that the
    // editor takes the text in without growing (a large file is never held whole).
    std::optional<Failure> countText(const QString& path, qsizetype& length) const;
    // Reads the file into the editor; its stamp and the "Byte" panel follow.
    std::optional<Failure> readText(const QString& path, qsizetype length);
    // Reads the file into the editor and makes it the document; on failure shows the
    // standard error message and leaves everything as it was.
    bool loadDocument(const QString& path, const QString& caption, const QString& folderPanel);
    void Datei_speichern_unter(const QString& path, const QString& fileName);
    void dialogFailed(const Failure& failure);
    void changeBack();

    CommandContext c_;
    FileStamp stamp_;
};
