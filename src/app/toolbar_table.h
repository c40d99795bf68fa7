#pragma once

#include <span>

// An entry of a drop-down button's list and the command it runs; text "-" is a
// separator line.
struct DropDownEntry {
    const char* text;
    const char* key;
    const char* command = nullptr;
};

// A toolbar button, by its key, and the command it runs; a row without a key is a
// separator. A button with entries is a drop-down button. Commands that only a
// toolbar runs are named after it ("Toolbar1_Suchen").
struct ToolButtonRow {
    const char* key;
    const char* tooltip = nullptr; // UTF-8
    const char* command = nullptr;
    std::span<const DropDownEntry> entries = {};
};

std::span<const ToolButtonRow> toolbar1Table();
std::span<const ToolButtonRow> toolbar2Table();
