#pragma once

#include <QString>
#include <functional>
#include <optional>

class Host;
class QAbstractButton;
class QLineEdit;
class QWidget;
struct CommandContext;
struct Global;

// The file types a browse button offers; each has its filter and default extension.
enum class LinkedFileKind {
    Link,   // pages, documents, archives, pictures: "htm"
    Grafik, // pictures: "jpg"
    Html,   // pages: "htm"
    Css,    // style sheets: "css"
    Js,     // scripts: "js"
};

// What a browse button puts into its field.
struct BrowsedFile {
    QString fieldText; // lower-cased already when links are to be lower case
    // The full path of the file the field names, for a follow-up such as measuring: the
    // chosen file, or after the choice to copy it the file of its name in the working folder.
    QString pickedPath;
};

// A browse button's service, handed to a dialog in its Input. Runs the whole browse
// step; nothing when the field is to stay unchanged (cancelled, or a failure shown).
using BrowseForFile = std::function<std::optional<BrowsedFile>()>;

// The service for an opener: the main window's seams, `Global` and the switch
// `Men_Kleinbuchstaben` as it stands when the button is pressed.
BrowseForFile linkedFileBrowser(const CommandContext& c, LinkedFileKind kind);

// Connects a dialog's browse button: a result goes into the field and then to the
// follow-up; the field takes the focus in every case.
void connectBrowseButton(QAbstractButton* button, QLineEdit* field, BrowseForFile browse,
                         std::function<void(const BrowsedFile&)> followUp = {});

// The browse step: the file-open dialog "Datei suchen" on the working folder (the
// current folder), then `Pfad_uebernehmen`; the current folder is restored afterwards.
// kopieren1 is placed from mainWindow.
std::optional<BrowsedFile> browseLinkedFile(Host& host, Global& global, QWidget& mainWindow,
                                            LinkedFileKind kind, bool lowerCase);

// Sets `Pfadtext` for the picked file from where it lies relative to the working folder,
// asking with kopieren1 when it lies elsewhere, and copies it into the working folder
// when that is the choice. Empty `Pfadtext`: the field stays unchanged.
void Pfad_uebernehmen(Host& host, Global& global, QWidget& mainWindow, const QString& path,
                      const QString& workingFolder);

// What the field receives after `Pfad_uebernehmen` took over the file at path (a non-empty
// `Pfadtext`), and the file it then names.
BrowsedFile takenOver(const Global& global, const QString& path, const QString& workingFolder,
                      bool lowerCase);
