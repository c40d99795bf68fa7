#pragma once

#include <span>

// One row of the menu bar: a top-level menu (level 0), an entry (level 1) or an
// entry of the submenu above it (level 2). A row without a name is a separator.
struct MenuRow {
    enum Flag : unsigned {
        None = 0,
        Checkable = 1,
        Checked = 2,
        Disabled = 4,
        Hidden = 8,
    };
    int level;
    const char* name;
    const char* caption; // UTF-8, exact, with "&" access keys
    const char* shortcut = nullptr;
    unsigned flags = None;
};

std::span<const MenuRow> menuTable();
