#pragma once

#include "dialogs/kit/colour_palette.h"
#include "dialogs/kit/dialog_protocol.h"
#include "dialogs/kit/linked_file_browse.h"
#include "insert/table_markup.h"

#include <functional>

class QCheckBox;
class QLineEdit;

// "Tabelle": a table skeleton of columns and rows, or a table around the selection.
class Tabelle : public TessilorDialog {
    Q_OBJECT

public:
    static constexpr double LeftTwips = 2700;
    static constexpr double TopTwips = 2400;

    struct Input {
        bool css = false;
        bool umlaute = false; // the caption's entity filter
        ColourChooser chooseColour;
        BrowseForFile browse;
        // Whether the table may be built; false after the user has been told why not,
        // and the dialog stays open.
        std::function<bool(const TableFields&)> fits;
    };
    using Result = TableFields;

    explicit Tabelle(const Input& input, QWidget* parent = nullptr);

    Result result() const;

private:
    // In the HTML form the border width follows the check box: "1", or "0" and disabled.
    void borderToggled(bool shown);

    bool css_;
    QCheckBox* border_;
    QLineEdit* borderWidth_;
};
