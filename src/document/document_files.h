#pragma once

#include "platform/failure.h"

#include <QByteArray>
#include <QString>
#include <optional>

class EditorControl;
class Host;
class WindowFrame;
struct Global;

// Reads and writes the document: the editor text plus CR LF, in Windows-1252 or,
// while `Men_UTF8` is checked, in UTF-8 without byte order mark.
class DocumentFiles {
public:
    DocumentFiles(Global& global, EditorControl& editor, Host& host, WindowFrame& frame)
        : global_(global), editor_(editor), host_(host), frame_(frame) {}

    // Writes to `Dateipfad` without any dialog; on failure shows the standard error
    // message and sets `Abgebrochen` to 1.
    void Datei_speichern();

    // The bytes of the document as saved.
    QByteArray documentBytes() const;

    // Writes the bytes whole through a temporary file, so the old file survives a failure.
    static std::optional<Failure> writeFile(const QString& path, const QByteArray& bytes);

private:
    bool utf8() const;

    Global& global_;
    EditorControl& editor_;
    Host& host_;
    WindowFrame& frame_;
};
