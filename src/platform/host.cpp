/*
 * Wraps the host's dialogs so that a confirmed file choice moves the current folder to that file's
 * folder, and builds the standard error box.
 */
#include "platform/host.h"

#include <QDir>
#include <QFileInfo>

namespace {

std::optional<FileDialogResult> followFolder(std::optional<FileDialogResult> result) {
    // The absolute path of the chosen file's parent; a cancelled dialog leaves the current folder
    // unchanged.
    if (result)
        QDir::setCurrent(QFileInfo(result->path).absolutePath());
    return result;
}

} // namespace

std::optional<FileDialogResult> Host::openFile(const FileDialogRequest& request) {
    return followFolder(runOpenFile(request));
}

std::optional<FileDialogResult> Host::saveFile(const FileDialogRequest& request) {
    return followFolder(runSaveFile(request));
}

void showStandardError(Host& host, const Failure& failure) {
    host.message(MessageIcon::Error, MessageButtons::Ok, QStringLiteral("Fehler"),
                 standardErrorText(failure));
}
