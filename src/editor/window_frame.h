#pragma once

#include "settings/switches.h"

#include <QString>

// What a command may change on the main window itself. The main window implements
// it and hands it down, so that commands and dialogs never reach into the window.
class WindowFrame {
public:
    virtual ~WindowFrame() = default;
    virtual QString caption() const = 0;
    virtual void setCaption(const QString& caption) = 0;
    virtual void setFolderPanel(const QString& text) = 0;
    virtual void setBytePanel(const QString& text) = 0;
    virtual bool previewInFront() const = 0;
    virtual void showEditorTab() = 0;
    virtual bool isChecked(Switch entry) const = 0;
    virtual void setChecked(Switch entry, bool checked) = 0;
    // The check mark of a menu entry beyond the six switches.
    virtual bool isEntryChecked(const QString& menuEntry) const = 0;
    virtual void setEntryChecked(const QString& menuEntry, bool checked) = 0;
    virtual void enableMenuEntry(const QString& menuEntry, bool enabled) = 0;
    // A short note in the status bar, gone after a while.
    virtual void showNote(const QString& text) = 0;
    // Shows or hides a menu entry; a non-empty caption replaces its text.
    virtual void showMenuEntry(const QString& menuEntry, bool visible,
                               const QString& caption = QString()) = 0;
};
