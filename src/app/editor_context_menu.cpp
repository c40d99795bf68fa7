#include "app/editor_context_menu.h"

#include "app/menu_bar.h"
#include "editor/editor_control.h"

#include <QAction>
#include <QMenu>

namespace {

// The entries, top to bottom; an empty name is a separator line.
constexpr const char* entryNames[] = {
    "Men_Ausschneiden",
    "Men_Kopieren",
    "Men_Einfuegen",
    "Men_Loeschen",
    "",
    "Men_Alles_markieren",
    "",
    "Men_Element_bearbeiten",
};

} // namespace

void attachEditorContextMenu(EditorControl& editor, const MenuBar& menus,
                             std::function<void()> prepare, ContextEntries addTop) {
    auto* menu = new QMenu(&editor);
    menu->setObjectName(QStringLiteral("Kontextmenue"));
    editor.setContextMenuPolicy(Qt::CustomContextMenu);
    // The position comes in the coordinates of the editor's viewport. The menu is made
    // afresh each time: its top depends on the point.
    QObject::connect(&editor, &QWidget::customContextMenuRequested, menu,
                     [&editor, &menus, menu, prepare = std::move(prepare),
                      addTop = std::move(addTop)](const QPoint& at) {
                         prepare();
                         menu->clear();
                         addTop(*menu, at);
                         for (const char* name : entryNames) {
                             if (*name == '\0')
                                 menu->addSeparator();
                             else if (QAction* entry = menus.action(QString::fromLatin1(name)))
                                 menu->addAction(entry);
                         }
                         menu->popup(editor.viewport()->mapToGlobal(at));
                     });
}
