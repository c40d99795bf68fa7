#pragma once

#include "dialogs/kit/linked_file_browse.h"
#include "editor/command_context.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <optional>

class QMimeData;

// The local files of a drop, in their order; none for a drop of text.
QStringList droppedFiles(const QMimeData* data);

// The dialogs a dropped file opens, prefilled with the file's path text.
void openBildFor(const CommandContext& c, const std::optional<BrowsedFile>& dropped);
void openAnkerLinkFor(const CommandContext& c, const std::optional<BrowsedFile>& dropped);
void openStylesheetFor(const CommandContext& c, const std::optional<BrowsedFile>& dropped);
void openScriptFor(const CommandContext& c, const std::optional<BrowsedFile>& dropped);

// A file dropped onto the editor, at the caret: a picture opens `Bild`, a style sheet
// `Stylesheet1`, a script `Script1`, any other file the link dialog `AnkerLink`, each
// with the path text the browse step would give (the copy question included) and a
// picture's size measured. Nothing opens when the copy question is cancelled.
void insertDroppedFile(const CommandContext& c, const QString& path);

// Takes files dropped onto the editor: the caret goes to the drop point and each file
// is inserted in turn. Dropped text is left to the editor.
class EditorFileDrop : public QObject {
public:
    explicit EditorFileDrop(const CommandContext& context);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CommandContext c_;
};
