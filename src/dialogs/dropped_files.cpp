/*
 * Turns files dropped onto the editor into insertion dialogs. The event filter accepts drags that
 * carry local files and moves the caret to the drop point. After the drop it passes each file to
 * insertDroppedFile, which picks the dialog by the file's suffix from dropRules and opens it with
 * the path text that Pfad_uebernehmen and takenOver give.
 */
#include "dialogs/dropped_files.h"

#include "editor/editor_control.h"
#include "editor/global.h"
#include "editor/window_frame.h"

#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

namespace {

struct DropRule {
    const char* suffixes; // blank-separated, lower case
    LinkedFileKind kind;
    void (*open)(const CommandContext&, const std::optional<BrowsedFile>&);
};

// The first rule whose suffix matches; any other file is linked. The pictures are
// those the browse button of `Bild` offers.
constexpr DropRule dropRules[] = {
    {"jpg jpeg png apng gif webp avif svg svgz", LinkedFileKind::Grafik, openBildFor},
    {"css", LinkedFileKind::Css, openStylesheetFor},
    {"js", LinkedFileKind::Js, openScriptFor},
};

} // namespace

QStringList droppedFiles(const QMimeData* data) {
    QStringList files;
    if (!data || !data->hasUrls())
        return files;
    for (const QUrl& url : data->urls()) {
        // Only existing regular files count; folders and non-local URLs are left out.
        if (url.isLocalFile() && QFileInfo(url.toLocalFile()).isFile())
            files << url.toLocalFile();
    }
    return files;
}

void insertDroppedFile(const CommandContext& c, const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    // The link dialog is the fallback. The rules' suffix lists do not overlap, so at most one rule
    // matches.
    auto open = openAnkerLinkFor;
    for (const DropRule& rule : dropRules) {
        if (QString::fromLatin1(rule.suffixes).split(u' ').contains(suffix))
            open = rule.open;
    }
    const QString workingFolder = QDir::currentPath();
    Pfad_uebernehmen(c.host, c.global, c.window, path, workingFolder);
    // If the path text is empty after Pfad_uebernehmen, the insertion ends here and the focus goes
    // back to the editor.
    if (c.global.Pfadtext.isEmpty()) {
        c.editor.setFocus();
        return;
    }
    open(c,
         takenOver(c.global, path, workingFolder, c.frame.isChecked(Switch::Men_Kleinbuchstaben)));
}

EditorFileDrop::EditorFileDrop(const CommandContext& context)
    : QObject(&context.editor), c_(context) {
    c_.editor.viewport()->installEventFilter(this);
}

bool EditorFileDrop::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return QObject::eventFilter(watched, event);
    auto* drop = static_cast<QDropEvent*>(event);
    const QStringList files = droppedFiles(drop->mimeData());
    // Drags without local files, such as dropped text, go on to the editor's own handling.
    if (files.isEmpty())
        return QObject::eventFilter(watched, event);
    drop->setDropAction(Qt::CopyAction);
    drop->accept();
    if (type != QEvent::Drop)
        return true;
    // Scintilla turns the drop point into a text position, and the caret moves there before any
    // dialog opens.
    const QPoint at = drop->position().toPoint();
    const long position = c_.editor.SendScintilla(QsciScintillaBase::SCI_POSITIONFROMPOINT,
                                                  static_cast<unsigned long>(at.x()), long(at.y()));
    c_.editor.SendScintilla(QsciScintillaBase::SCI_GOTOPOS, static_cast<unsigned long>(position));
    // The dialogs open once the drop is over, so that the dragging program is not kept
    // waiting.
    QTimer::singleShot(0, this, [this, files] {
        for (const QString& file : files)
            insertDroppedFile(c_, file);
    });
    return true;
}
