/*
 * Opens a file dialog for picking a browser program, proposes a menu caption from the program's
 * file name, and wires a browse button. A pick fills the path and, where there is one, the caption
 * field.
 */
#include "dialogs/kit/program_browse.h"

#include "platform/host.h"

#include <QAbstractButton>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>

std::optional<QString> browseForProgram(Host& host) {
    // The file dialog may change the process's current folder. It is saved here and restored
    // whatever the dialog's outcome.
    const QString remembered = QDir::currentPath();
    FileDialogRequest request;
    request.title = QStringLiteral("Browser suchen");
    request.filter = QStringLiteral("Programme (*)|*|Alle Dateien (*.*)|*.*");
    request.filterIndex = 1;
    request.initialFolder = remembered;
    const auto chosen = host.openFile(request);
    QDir::setCurrent(remembered);
    if (!chosen)
        return std::nullopt;
    return chosen->path;
}

QString programCaption(const QString& programPath) {
    const QFileInfo info(programPath);
    // Example: "firefox.exe" gives "firefox", "/usr/bin/firefox" gives "firefox", and
    // "browser.v2.exe" gives "browser.v2".
    return info.suffix().isEmpty() ? info.fileName() : info.completeBaseName();
}

void connectProgramBrowse(QAbstractButton* button, QLineEdit* path, QLineEdit* caption,
                          const std::function<std::optional<QString>()>& browse) {
    QObject::connect(button, &QAbstractButton::clicked, path, [path, caption, browse] {
        if (const auto chosen = browse()) {
            path->setText(*chosen);
            if (caption)
                caption->setText(programCaption(*chosen));
        }
        // Focus returns to the path box even when the pick was cancelled.
        path->setFocus();
    });
}
