/*
 * Builds the menu bar from the flat menu table in a single pass, keeping the menu that receives
 * entries and any open submenu. A level-0 row opens a new top-level menu. Level-1 rows go into
 * that menu, and level-2 rows go into the submenu that the level-1 row just above them opened.
 * Each named action and menu is stored by name. Each action runs the command of that name through
 * a lambda that holds the registry by reference, so the registry must outlive the actions.
 */
#include "app/menu_bar.h"

#include "app/menu_table.h"
#include "editor/command_registry.h"
#include "editor/window_texts.h"

#include <QMenu>
#include <QMenuBar>

MenuBar::MenuBar(QMenuBar* bar, const CommandRegistry& commands) {
    QMenu* top = nullptr;
    QMenu* current = nullptr; // the menu that takes level-1 rows
    QMenu* sub = nullptr;     // the submenu that takes level-2 rows
    for (const MenuRow& row : menuTable()) {
        const QString caption = QString::fromUtf8(row.caption);
        // A row with a null name gets an empty name, so it is never stored in the hashes below.
        const QString name = row.name ? QString::fromLatin1(row.name) : QString();
        if (row.level == 0) {
            top = bar->addMenu(caption);
            top->setObjectName(name);
            top->menuAction()->setObjectName(name);
            top->setAccessibleName(accessibleText(caption));
            // QHash::insert replaces, so a later entry with the same name wins.
            menus_.insert(name, top);
            current = top;
            sub = nullptr;
            continue;
        }
        // A level-2 row with no open submenu falls back to the current menu.
        QMenu* parent = row.level == 2 && sub ? sub : current;
        // A level-1 row ends the previous submenu. Later level-2 rows go only into a submenu that
        // this row opens itself, at the end of the loop.
        if (row.level == 1)
            sub = nullptr;
        QAction* action = nullptr;
        // A row counts as a separator when it has no name or its caption is "-". A named "-" row
        // is still stored under its name below.
        if (!row.name || caption == QLatin1String("-")) {
            action = parent->addSeparator();
        } else {
            action = parent->addAction(caption);
            if (row.shortcut)
                action->setShortcut(QKeySequence(QString::fromLatin1(row.shortcut)));
            action->setCheckable(row.flags & MenuRow::Checkable);
            action->setChecked(row.flags & MenuRow::Checked);
            // The name is captured by value and the registry by reference.
            QObject::connect(action, &QAction::triggered,
                             [&commands, name] { commands.run(name); });
        }
        // The Disabled and Hidden flags apply to separators as well.
        action->setEnabled(!(row.flags & MenuRow::Disabled));
        action->setVisible(!(row.flags & MenuRow::Hidden));
        if (!name.isEmpty()) {
            action->setObjectName(name);
            actions_.insert(name, action);
        }
        // A level-1 row followed by level-2 rows becomes a submenu.
        if (row.level == 1 && action && !action->isSeparator()) {
            const auto rows = menuTable();
            const auto next = &row + 1;
            // For example, with rows A (level 1), B (level 2), C (level 2) and D (level 1), A gets
            // a submenu holding B and C, and D goes back into the top-level menu.
            if (next != rows.data() + rows.size() && next->level == 2) {
                sub = new QMenu(caption, parent);
                sub->setObjectName(name + QStringLiteral("_Menu"));
                sub->setAccessibleName(accessibleText(caption));
                action->setMenu(sub);
                // Stored under the same name as the action, replacing any top-level menu of that
                // name.
                menus_.insert(name, sub);
            }
        }
    }
}
