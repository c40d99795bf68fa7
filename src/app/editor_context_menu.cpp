#include "app/editor_context_menu.h"

#include "app/menu_bar.h"
#include "editor/editor_control.h"

#include <QAction>
#include <QKeyEvent>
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

// Shift+F10 opens the menu at the caret, as the Menu key does.
class ContextMenuKey : public QObject {
public:
    ContextMenuKey(EditorControl& editor, std::function<void(const QPoint&)> open)
        : QObject(&editor), editor_(editor), open_(std::move(open)) {
        editor.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_F10 || key->modifiers() != Qt::ShiftModifier)
            return false;
        open_(caretPoint());
        return true;
    }

private:
    // The foot of the caret's line at the caret, in the viewport's coordinates.
    QPoint caretPoint() const {
        const long caret = editor_.SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS);
        const long line = editor_.SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, caret);
        const int x =
            int(editor_.SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0UL, caret));
        const int y =
            int(editor_.SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0UL, caret));
        const int height = int(editor_.SendScintilla(QsciScintillaBase::SCI_TEXTHEIGHT, line));
        return QPoint(x, y + height - 1);
    }

    EditorControl& editor_;
    std::function<void(const QPoint&)> open_;
};

} // namespace

void attachEditorContextMenu(EditorControl& editor, const MenuBar& menus,
                             std::function<void()> prepare, ContextEntries addTop) {
    auto* menu = new QMenu(&editor);
    menu->setObjectName(QStringLiteral("Kontextmenue"));
    // The position comes in the coordinates of the editor's viewport. The menu is made
    // afresh each time: its top depends on the point.
    const auto open = [&editor, &menus, menu, prepare = std::move(prepare),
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
    };
    editor.setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(&editor, &QWidget::customContextMenuRequested, menu, open);
    new ContextMenuKey(editor, open);
}
