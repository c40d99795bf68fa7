#pragma once

#include "editor/command_context.h"

#include <QChar>
#include <functional>

// The editor's own key table: closing tags, wrapping the selection, element
// commands and the clipboard keys, and the umlaut entities while typing.
class EditorKeys {
public:
    EditorKeys(const CommandContext& context, std::function<void(bool overtype)> modeChanged)
        : c_(context), modeChanged_(std::move(modeChanged)) {}

    // Installs the key handlers on the editor.
    void attach();
    // True when the key was taken (the editor does nothing with it).
    bool keyDown(int key, int shiftState);
    bool keyPress(QChar character);

private:
    CommandContext c_;
    std::function<void(bool)> modeChanged_;
};
