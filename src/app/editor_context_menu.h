#pragma once

#include <functional>

class EditorControl;
class MenuBar;

// Gives the editor a context menu of the edit entries of "&Bearb.": the menu bar's own
// actions, so the captions, the enabling and the commands are the same. prepare sets
// the entries' states before the menu shows.
void attachEditorContextMenu(EditorControl& editor, const MenuBar& menus,
                             std::function<void()> prepare);
