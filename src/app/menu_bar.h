#pragma once

#include <QHash>
#include <QString>

class QAction;
class QMenu;
class QMenuBar;
class CommandRegistry;

// The menu bar built from the menu table. Every entry is a QAction whose
// objectName is the entry's name; triggering it runs the command of that name.
class MenuBar {
public:
    MenuBar(QMenuBar* bar, const CommandRegistry& commands);

    QAction* action(const QString& name) const { return actions_.value(name); }
    QMenu* menu(const QString& name) const { return menus_.value(name); }

private:
    QHash<QString, QAction*> actions_;
    QHash<QString, QMenu*> menus_;
};
