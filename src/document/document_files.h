#pragma once

#include "editor/command_context.h"
#include "platform/failure.h"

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
    void Datei_laden_Befehlszeile(const QString& commandLine);
    // Writes to `Dateipfad` without any dialog; on failure shows the standard error
    // message and sets `Abgebrochen` to 1.
    void Datei_speichern();

private:
    bool utf8() const;
    // The bytes of the document as saved.
    QByteArray documentBytes() const;
    QString textOf(const QByteArray& bytes) const;
    std::optional<Failure> writeDocument(const QString& path, qint64& size) const;
    // The save question before New and Open; false when the command must stop.
    bool settleChanges(const QString& title, bool& savedFirst);
    bool emptySaveConfirmed();
    // Loads the file's bytes into the editor, less the line break that saving added.
    void showText(QByteArray bytes);
    // Reads the file into the editor and makes it the document; on failure shows the
    // standard error message and leaves everything as it was.
    bool loadDocument(const QString& path, const QString& caption, const QString& folderPanel);
    void Datei_speichern_unter(const QString& path, const QString& fileName);
    void dialogFailed(const Failure& failure);
    void changeBack();

    CommandContext c_;
};
