#pragma once

#include <QString>
#include <span>

class QGridLayout;
class QLineEdit;
class QWidget;

// The labelled text boxes of a dialog, declared as a table.
struct TextRow {
    const char* name;
    const char* caption;   // UTF-8
    bool entities = false; // typed special letters become entities while the switch is on
};

// Adds a box per row below the grid's last row: labels in column 0, boxes in column 1.
void addTextRows(QWidget* dialog, QGridLayout* grid, std::span<const TextRow> rows, bool umlaute);

// The dialog's text box of that name.
QLineEdit* textBox(const QWidget* dialog, const char* name);
QString textIn(const QWidget* dialog, const char* name);
