#pragma once

#include "dialogs/kit/dialog_protocol.h"
#include "dialogs/kit/linked_file_browse.h"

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

// A path box with the browse button `Bef_Suchen` beside it, below the grid's last row: a
// picked file goes into the box, then to the follow-up.
QLineEdit* addBrowseRow(QWidget* dialog, QGridLayout* grid, const TextRow& row,
                        const QString& whatItDoes, const BrowseForFile& browse,
                        std::function<void(const BrowsedFile&)> followUp = {});

// The dialog's text box of that name.
QLineEdit* textBox(const QWidget* dialog, const char* name);

// Labelled text boxes over OK and Abbrechen, one of them showing the editor's selection:
// the form of `Anker` and `Mailto`.
class TextRowsDialog : public TessilorDialog {
public:
    struct Input {
        QString selectedText;  // shown in the visible text's box
        bool entities = false; // Men_Umlaute
    };

protected:
    struct Form {
        const char* name;
        const char* caption; // UTF-8
        std::span<const TextRow> rows;
        const char* visibleText; // the box that shows the selection
        int minimumWidth;        // of the first box, in pixels
    };
    TextRowsDialog(const Form& form, const Input& input, QWidget* parent);
};
