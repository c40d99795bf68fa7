#pragma once

#include <QString>
#include <QStringList>
#include <memory>

class LivePreview;
class PreviewBrowser;
class QWidget;

// The web engine lives in a module of its own, loaded when the preview is first
// needed, so that neither its libraries nor an OpenGL stack load at start-up.

// The folders searched for the module: beside the executable (the build tree), then
// the installed library folder relative to it.
QStringList webPreviewModuleFolders();

// The preview browser from the first folder that holds the module; when none does, a
// page that says the preview is not available.
std::unique_ptr<PreviewBrowser> loadWebPreview(QWidget* parent, const QStringList& folders);

// The same for the pane beside the editor.
std::unique_ptr<LivePreview> loadLivePreview(QWidget* parent, const QStringList& folders);
