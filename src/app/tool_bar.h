#pragma once

#include "app/toolbar_table.h"

#include <QHash>
#include <QToolBar>
#include <functional>

class CommandRegistry;
class QMenu;
class QToolButton;

// A toolbar built from its table: picture buttons whose accessible name is their
// tooltip, and drop-down buttons with their entries. A click first runs
// beforeCommand (the focus goes to the editor), then the row's command.
class ToolBar : public QToolBar {
    Q_OBJECT

public:
    ToolBar(const QString& name, std::span<const ToolButtonRow> rows,
            const CommandRegistry& commands, std::function<void()> beforeCommand, QWidget* parent);

    QToolButton* button(const QString& key) const { return buttons_.value(key); }
    QMenu* dropDown(const QString& key) const { return dropDowns_.value(key); }
    // A drop-down entry, by its key.
    QAction* entry(const QString& key) const { return entries_.value(key); }

private:
    static void makeDropDownButton(QToolButton* button, QMenu* list);

    QHash<QString, QToolButton*> buttons_;
    QHash<QString, QMenu*> dropDowns_;
    QHash<QString, QAction*> entries_;
};
