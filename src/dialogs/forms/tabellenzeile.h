/*
 * Declares the table-row dialog, its colour-chooser input, and RowFields as its result.
 */
#pragma once

#include "dialogs/kit/colour_palette.h"
#include "dialogs/kit/dialog_protocol.h"
#include "insert/table_markup.h"

// "Tabellenzeile": a table row around the selection.
class Tabellenzeile : public TessilorDialog {
    Q_OBJECT

public:
    static constexpr double LeftTwips = 2700;
    static constexpr double TopTwips = 2400;

    struct Input {
        // Handed to backgroundColourField for the colour button beside the background-colour
        // field.
        ColourChooser chooseColour;
    };
    using Result = RowFields;

    explicit Tabellenzeile(const Input& input, QWidget* parent = nullptr);

    // Reads the current widget state on each call; nothing is cached.
    Result result() const;
};
