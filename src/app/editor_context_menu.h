#pragma once

#include <functional>

class EditorControl;
class MenuBar;
class QMenu;
class QPoint;

// Gives the editor a context menu of the edit entries of "&Bearb.": the menu bar's own
// actions, so the captions, the enabling and the commands are the same. prepare sets
// the entries' states before the menu shows; addTop puts entries for the point clicked
// (in the viewport's coordinates) above them.
using ContextEntries = std::function<void(QMenu& menu, const QPoint& at)>;
void attachEditorContextMenu(EditorControl& editor, const MenuBar& menus,
                             std::function<void()> prepare, ContextEntries addTop);
