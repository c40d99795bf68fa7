#pragma once

#include "dialogs/kit/colour_palette.h"
#include "dialogs/kit/dialog_protocol.h"
#include "insert/table_markup.h"

// "Tabellenzelle": a heading or data cell around the selection.
class Tabellenzelle : public TessilorDialog {
    Q_OBJECT

public:
    static constexpr double LeftTwips = 2700;
    static constexpr double TopTwips = 2300;

    struct Input {
        bool css = false; // border and padding are written only in the CSS form
        ColourChooser chooseColour;
    };
    using Result = CellFields;

    explicit Tabellenzelle(const Input& input, QWidget* parent = nullptr);

    Result result() const;
};
