/*
 * Builds a QToolBar from a table of ToolButtonRow values and keeps its buttons, drop-down lists
 * and list entries by key. Each row becomes an action whose tool button is named and looked up by
 * the row's key; a row without a key becomes a separator. A row with entries also gets a QMenu,
 * which makeDropDownButton attaches to the button as its list. Every trigger first calls
 * beforeCommand and then runs the row's or entry's command through the CommandRegistry, which must
 * outlive the toolbar because it is captured by reference.
 */
#include "app/tool_bar.h"

#include "editor/command_registry.h"

#include <QAction>
#include <QIcon>
#include <QKeyEvent>
#include <QMenu>
#include <QToolButton>

namespace {

// Alt+Down or F4 on a focused drop-down button opens its list, as in a combo box.
class DropDownKeys : public QObject {
public:
    using QObject::QObject;

protected:
    // The key must come with exactly the modifier shown, so Shift+Alt+Down or Ctrl+F4 pass through
    // to the button unchanged.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool altDown = key->key() == Qt::Key_Down && key->modifiers() == Qt::AltModifier;
        const bool f4 = key->key() == Qt::Key_F4 && key->modifiers() == Qt::NoModifier;
        if (!altDown && !f4)
            return false;
        // makeDropDownButton installs this filter only on tool buttons, which is what the cast
        // relies on.
        static_cast<QToolButton*>(watched)->showMenu();
        // Returning true consumes the key, so the button does not also act on it.
        return true;
    }
};

} // namespace

ToolBar::ToolBar(const QString& name, std::span<const ToolButtonRow> rows,
                 const CommandRegistry& commands, std::function<void()> beforeCommand,
                 QWidget* parent)
    : QToolBar(parent) {
    // Builds one slot per command; the command text comes from the static tables and stays valid.
    // A null command still calls beforeCommand, so a button such as "Logische_Formate" only moves
    // the focus when its main part is clicked.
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
        // A row whose key is null is a separator and has no button, so nothing is stored for it.
        if (!row.key) {
            addSeparator();
            continue;
        }
        const QString key = QString::fromLatin1(row.key);
        const QString tooltip = QString::fromUtf8(row.tooltip);
        // The icon is loaded from the resource ":/icons/<key>.svg", so every keyed row needs an
        // icon under its own key.
        auto* action = new QAction(QIcon(QStringLiteral(":/icons/%1.svg").arg(key)), tooltip, this);
        action->setObjectName(key);
        action->setToolTip(tooltip);
        connect(action, &QAction::triggered, this, runs(row.command));
        addAction(action);
        // The toolbar creates the button for the action during addAction, so it can only be
        // fetched after that call.
        auto* button = qobject_cast<QToolButton*>(widgetForAction(action));
        button->setObjectName(key);
        button->setAccessibleName(tooltip);
        // Plain buttons stay out of the tab order; makeDropDownButton gives drop-down buttons tab
        // focus again.
        button->setFocusPolicy(Qt::NoFocus);
        // QHash::insert replaces an earlier value, so a key used twice keeps only its last button.
        buttons_.insert(key, button);
        if (row.entries.empty())
            continue;
        auto* menu = new QMenu(button);
        menu->setObjectName(key + QStringLiteral("_Liste"));
        for (const DropDownEntry& entry : row.entries) {
            const QString text = QString::fromUtf8(entry.text);
            // The entry key of a separator is never read.
            if (text == QLatin1String("-")) {
                menu->addSeparator();
                continue;
            }
            const QString entryKey = QString::fromLatin1(entry.key);
            QAction* item = menu->addAction(text);
            item->setObjectName(entryKey);
            connect(item, &QAction::triggered, this, runs(entry.command));
            // The entries of every list share one hash, so an entry key used in two lists finds
            // only the later entry.
            entries_.insert(entryKey, item);
        }
        dropDowns_.insert(key, menu);
        makeDropDownButton(button, menu);
    }
    // The button that shows what does not fit.
    if (auto* more = findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button")))
        more->setAccessibleName(QStringLiteral("Weitere Schaltflächen"));
}

// The list is the button's own menu (not its action's), where accessibility clients
// look for it; the keyboard reaches the button and opens the list.
void ToolBar::makeDropDownButton(QToolButton* button, QMenu* list) {
    // The main part of the button triggers its action and runs the row's command, while the arrow
    // part opens the list.
    button->setPopupMode(QToolButton::MenuButtonPopup);
    button->setMenu(list);
    button->setFocusPolicy(Qt::TabFocus);
    // The filter is parented to the button and is deleted along with it.
    button->installEventFilter(new DropDownKeys(button));
}
