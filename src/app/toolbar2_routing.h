#pragma once

#include "editor/command_context.h"

#include <QString>

class QMenu;

// The lower toolbar: buttons and drop-down entries run menu commands, or wrap
// the selection in an element of their own.
class Toolbar2Routing {
public:
    explicit Toolbar2Routing(const CommandContext& context) : c_(context) {}

    void button(const QString& key);
    void entry(const QString& entryKey);
    // The font-size entries follow `Men_CSS` each time the list opens.
    void prepareFontSizeList(QMenu& list) const;

private:
    CommandContext c_;
};
