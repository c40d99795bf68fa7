#pragma once

#include <span>

// An entry of a drop-down button's list; text "-" is a separator line.
struct DropDownEntry {
    const char* text;
    const char* key;
};

// A toolbar button, by the key its handler recognises; a row without a key is a
// separator. A button with entries is a drop-down button.
struct ToolButtonRow {
    const char* key;
    const char* tooltip = nullptr; // UTF-8
    std::span<const DropDownEntry> entries = {};
};

std::span<const ToolButtonRow> toolbar1Table();
std::span<const ToolButtonRow> toolbar2Table();
