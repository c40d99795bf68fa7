#include "app/tool_bar.h"

#include "editor/command_registry.h"

#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QToolButton>

ToolBar::ToolBar(const QString& name, std::span<const ToolButtonRow> rows,
                 const CommandRegistry& commands, std::function<void()> beforeCommand,
                 QWidget* parent)
    : QToolBar(parent) {
    const auto runs = [&commands, beforeCommand](const char* command) {
        return [&commands, beforeCommand, command] {
            beforeCommand();
            if (command)
                commands.run(QString::fromLatin1(command));
        };
    };
    setObjectName(name);
    setWindowTitle(name);
    setAccessibleName(name);
    setMovable(false);
    setIconSize(QSize(20, 20));
    for (const ToolButtonRow& row : rows) {
        if (!row.key) {
            addSeparator();
            continue;
        }
        const QString key = QString::fromLatin1(row.key);
        const QString tooltip = QString::fromUtf8(row.tooltip);
        auto* action = new QAction(QIcon(QStringLiteral(":/icons/%1.svg").arg(key)), tooltip, this);
        action->setObjectName(key);
        action->setToolTip(tooltip);
        connect(action, &QAction::triggered, this, runs(row.command));
        if (!row.entries.empty()) {
            auto* menu = new QMenu(this);
            menu->setObjectName(key + QStringLiteral("_Liste"));
            for (const DropDownEntry& entry : row.entries) {
                const QString text = QString::fromUtf8(entry.text);
                if (text == QLatin1String("-")) {
                    menu->addSeparator();
                    continue;
                }
                const QString entryKey = QString::fromLatin1(entry.key);
                QAction* item = menu->addAction(text);
                item->setObjectName(entryKey);
                connect(item, &QAction::triggered, this, runs(entry.command));
                entries_.insert(entryKey, item);
            }
            action->setMenu(menu);
            dropDowns_.insert(key, menu);
        }
        addAction(action);
        auto* button = qobject_cast<QToolButton*>(widgetForAction(action));
        button->setObjectName(key);
        button->setAccessibleName(tooltip);
        button->setFocusPolicy(Qt::NoFocus);
        if (!row.entries.empty())
            button->setPopupMode(QToolButton::MenuButtonPopup);
        buttons_.insert(key, button);
    }
    // The button that shows what does not fit.
    if (auto* more = findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button")))
        more->setAccessibleName(QStringLiteral("Weitere Schaltflächen"));
}
