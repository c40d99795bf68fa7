#pragma once

#include <QString>
#include <functional>
#include <optional>

class Host;
class QAbstractButton;
class QLineEdit;

// The browse step of the browser dialogs: a file dialog for a program, the current
// folder restored afterwards. Empty when cancelled or failed (a failure is shown).
std::optional<QString> browseForProgram(Host& host);

// The menu caption proposed for a program: its file name less the extension, if any.
QString programCaption(const QString& programPath);

// Wires a browse button of a browser dialog: a chosen program replaces the path and,
// where there is a caption field, the caption; the path field takes the focus.
void connectProgramBrowse(QAbstractButton* button, QLineEdit* path, QLineEdit* caption,
                          const std::function<std::optional<QString>()>& browse);
