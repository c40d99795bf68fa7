/*
 * Runs the browse step for linked files. It opens the file dialog with a filter chosen by kind,
 * then takes the picked path over relative to the working folder, asking through kopieren1 how to
 * link it when it lies outside. The working folder is the current folder when browsing starts.
 * Pfad_uebernehmen writes the outcome into Global's Pfadtext and Kopierwahl. takenOver turns these
 * into the field text and the path of the file it names. connectBrowseButton and linkedFileBrowser
 * wire this into dialog buttons.
 */
#include "dialogs/kit/linked_file_browse.h"

#include "dialogs/forms/kopieren1.h"
#include "dialogs/kit/linked_path.h"
#include "editor/command_context.h"
#include "editor/global.h"
#include "editor/window_frame.h"
#include "platform/file_io.h"
#include "platform/host.h"
#include "platform/twips.h"

#include <QAbstractButton>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>

namespace {

// filter holds pipe-separated pairs of caption and patterns; defaultExtension has no dot. Both go
// into the FileDialogRequest unchanged.
struct BrowseFilter {
    const char* filter;
    const char* defaultExtension;
};

// Indexed by LinkedFileKind.
constexpr BrowseFilter browseFilters[] = {
    {"HTML-Dateien (*.htm;*.html)|*.htm;*.html|XML-Dateien (*.xml)|*.xml|PDF-Dateien "
     "(*.pdf)|*.pdf|Archiv-Dateien (*.exe;*.zip)|*.exe;*.zip|Grafik-Dateien "
     "(*.jpg;*.png;*.gif)|*.jpg;*.jpeg;*.png;*.apng;*.gif;*.webp;*.svg;*.svgz;*.avif|Alle "
     "Dateien (*.*)|*.*",
     "htm"},
    {"Grafiken (*.jpg;*.png;*.gif)|*.jpg;*.jpeg;*.png;*.apng;*.gif;*.webp;*.avif;*.svg;*.svgz|"
     "Alle Dateien (*.*)|*.*",
     "jpg"},
    {"HTML-Dateien (*.htm;*.html)|*.htm;*.html|Alle Dateien (*.*)|*.*", "htm"},
    {"Stylesheet-Dateien (*.css)|*.css|Alle Dateien (*.*)|*.*", "css"},
    {"Script-Dateien (*.js)|*.js|Alle Dateien (*.*)|*.*", "js"},
};

// Changes back to the working folder however the browse step ends: the file dialog
// makes the chosen file's folder the current one.
class CurrentFolderGuard {
public:
    CurrentFolderGuard() : folder_(QDir::currentPath()) {}
    // Restoring in the destructor covers every early return in browseLinkedFile as well as an
    // exception.
    ~CurrentFolderGuard() { QDir::setCurrent(folder_); }
    CurrentFolderGuard(const CurrentFolderGuard&) = delete;
    CurrentFolderGuard& operator=(const CurrentFolderGuard&) = delete;
    const QString& folder() const { return folder_; }

private:
    QString folder_;
};

CopyChoice askCopyChoice(Host& host, QWidget& mainWindow, bool relativeOffered) {
    kopieren1 dialog({relativeOffered}, &mainWindow);
    // The twip offsets are converted with the horizontal DPI for both axes and are measured from
    // the main window's outer top-left corner.
    const double dpi = mainWindow.logicalDpiX();
    dialog.move(
        mainWindow.frameGeometry().topLeft() +
        QPoint(twipsToPixels(kopieren1::LeftTwips, dpi), twipsToPixels(kopieren1::TopTwips, dpi)));
    // A dialog closed without acceptance counts as Abbruch.
    if (!host.showModal(dialog))
        return CopyChoice::Abbruch;
    return dialog.result().choice;
}

// Where a copy named like the picked file is written: that name in the working folder, or
// where a link of that name ends, dangling or not, when that lies in the working folder.
std::optional<Failure> copyTarget(const QString& workingFolder, const QString& named,
                                  QString& target) {
    // As many links in a row as the system follows.
    constexpr int linksFollowed = 40;
    target = named;
    if (!QFileInfo(target).isSymLink())
        return std::nullopt;
    // Follows the chain at most 40 times; a longer chain or a loop leaves target still a link,
    // which is refused below.
    for (int i = 0; i < linksFollowed && QFileInfo(target).isSymLink(); ++i)
        target = QFileInfo(target).symLinkTarget();
    // Canonical paths let a working folder reached through links still match. The added slash
    // stops a sibling such as work2 from passing as inside work. An unresolvable folder comes back
    // empty and fails.
    const QString folder = QFileInfo(target).absoluteDir().canonicalPath();
    const QString working = QDir(workingFolder).canonicalPath();
    const bool inWorkingFolder =
        !folder.isEmpty() && (folder == working || folder.startsWith(working + QLatin1Char('/')));
    // A dangling link passes: its target need not exist, only its folder must lie within the
    // working folder.
    if (QFileInfo(target).isSymLink() || !inWorkingFolder)
        return failureWithCode(FailureCode::PermissionDenied);
    return std::nullopt;
}

// Whether the file at the copy's name may be replaced: asked when one exists there or a
// link of that name points anywhere.
std::optional<Failure> mayReplace(Host& host, const QString& named, const QString& target,
                                  bool& replace) {
    const QFileInfo existing(target);
    replace = true;
    // No file there and no link of that name means there is nothing to ask, so replace stays true.
    if (!existing.exists() && !QFileInfo(named).isSymLink())
        return std::nullopt;
    // A directory or other non-file gives a path access error; an unreadable file gives a
    // permission error.
    if (existing.exists() && (!existing.isFile() || !existing.isReadable()))
        return failureWithCode(existing.isFile() ? FailureCode::PermissionDenied
                                                 : FailureCode::PathFileAccessError);
    const QString question = QStringLiteral("Eine Datei gleichen namens existiert bereits.") +
                             QChar(u'\r') + QStringLiteral("Soll sie überschrieben werden?");
    // Only Yes keeps replace true; any other answer skips the copy without an error.
    replace = host.message(MessageIcon::Question, MessageButtons::YesNo, QStringLiteral("Kopieren"),
                           question) == MessageAnswer::Yes;
    return std::nullopt;
}

void copyIntoWorkingFolder(Host& host, const QString& path, const QString& workingFolder) {
    const QString named = QDir(workingFolder).filePath(fileNameOf(path));
    QString target;
    bool replace = true;
    // Each step runs only if the one before found no failure, and whichever failure occurs is
    // shown once.
    std::optional<Failure> failure = copyTarget(workingFolder, named, target);
    if (!failure)
        failure = mayReplace(host, named, target, replace);
    if (!failure && replace) {
        BusyPointer busy(host);
        failure = copyFileReplacing(path, target);
    }
    if (failure)
        showStandardError(host, *failure);
}

} // namespace

void Pfad_uebernehmen(Host& host, Global& global, QWidget& mainWindow, const QString& path,
                      const QString& workingFolder) {
    // Set before the placement check, so a file already in the working folder is linked by its
    // bare name without asking.
    global.Pfadtext = fileNameOf(path);
    const FilePlacement placement = placementOf(path, workingFolder);
    if (placement == FilePlacement::InWorkingFolder)
        return;
    global.Kopierwahl.clear();
    // Relative linking is offered only when the file lies in a subfolder of the working folder.
    const CopyChoice choice = askCopyChoice(host, mainWindow, placement == FilePlacement::Below);
    global.Kopierwahl = copyChoiceText(choice);
    // For Abbruch linkedPathText gives an empty text, which browseLinkedFile treats as leaving the
    // field unchanged.
    global.Pfadtext = linkedPathText(choice, path, workingFolder);
    if (choice == CopyChoice::Kopieren)
        copyIntoWorkingFolder(host, path, workingFolder);
}

std::optional<BrowsedFile> browseLinkedFile(Host& host, Global& global, QWidget& mainWindow,
                                            LinkedFileKind kind, bool lowerCase) {
    const CurrentFolderGuard workingFolder;
    const BrowseFilter& filter = browseFilters[static_cast<int>(kind)];
    FileDialogRequest request;
    request.title = QStringLiteral("Datei suchen");
    request.filter = QString::fromUtf8(filter.filter);
    request.filterIndex = 1;
    request.defaultExtension = QString::fromLatin1(filter.defaultExtension);
    request.initialFolder = workingFolder.folder();
    const auto picked = host.openFile(request);
    if (!picked)
        return std::nullopt;
    Pfad_uebernehmen(host, global, mainWindow, picked->path, workingFolder.folder());
    if (global.Pfadtext.isEmpty())
        return std::nullopt;
    return takenOver(global, picked->path, workingFolder.folder(), lowerCase);
}

BrowsedFile takenOver(const Global& global, const QString& path, const QString& workingFolder,
                      bool lowerCase) {
    // After the choice to copy the field names the file in the working folder, whether the
    // copy was made, refused or failed.
    const QString linked = global.Kopierwahl == copyChoiceText(CopyChoice::Kopieren)
                               ? QDir(workingFolder).filePath(global.Pfadtext)
                               : path;
    // Lower-casing applies to the field text only; the path keeps its case for follow-ups.
    return BrowsedFile{lowerCase ? global.Pfadtext.toLower() : global.Pfadtext, linked};
}

BrowseForFile linkedFileBrowser(const CommandContext& c, LinkedFileKind kind) {
    // The switch is read inside the lambda, so each press sees its state at that moment.
    return [c, kind] {
        return browseLinkedFile(c.host, c.global, c.window, kind,
                                c.frame.isChecked(Switch::Men_Kleinbuchstaben));
    };
}

void connectBrowseButton(QAbstractButton* button, QLineEdit* field, BrowseForFile browse,
                         std::function<void(const BrowsedFile&)> followUp) {
    // The field is the connection's context object, so the connection ends when the field is
    // destroyed.
    QObject::connect(button, &QAbstractButton::clicked, field,
                     [field, browse = std::move(browse), followUp = std::move(followUp)] {
                         if (const auto browsed = browse()) {
                             field->setText(browsed->fieldText);
                             if (followUp)
                                 followUp(*browsed);
                         }
                         field->setFocus();
                     });
}
