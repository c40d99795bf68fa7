#pragma once

#include "app/toolbar_table.h"

#include <QHash>
#include <QToolBar>
#include <functional>

class QMenu;
class QToolButton;

// A toolbar built from its table: picture buttons whose accessible name is their
// tooltip, and drop-down buttons with their entries.
class ToolBar : public QToolBar {
    Q_OBJECT

public:
    ToolBar(const QString& name, std::span<const ToolButtonRow> rows, QWidget* parent);

    QToolButton* button(const QString& key) const { return buttons_.value(key); }
    QMenu* dropDown(const QString& key) const { return dropDowns_.value(key); }

signals:
    void buttonClicked(const QString& key);
    void entryClicked(const QString& buttonKey, const QString& entryKey);

private:
    QHash<QString, QToolButton*> buttons_;
    QHash<QString, QMenu*> dropDowns_;
};
