#pragma once

#include "dialogs/kit/colour_palette.h"
#include "dialogs/kit/dialog_form.h"
#include "dialogs/kit/linked_file_browse.h"

#include <optional>

// Field rows that several dialogs repeat, each with the button beside its field.

// A colour field with its palette button; the palette opens at the offsets (twips).
struct ColourRow {
    const char* field;
    const char* button;
    const char* caption;    // UTF-8
    const char* whatItDoes; // the button's accessible name, UTF-8
};
FieldRow colourRow(QWidget* parent, const ColourRow& row, const ColourChooser& chooser,
                   double paletteLeftTwips, double paletteTopTwips);

// What a dialog that links one file takes: "Dateiname:" `TXT_Datei` with its browse
// button `Bef_Suchen`.
struct LinkedFileInput {
    BrowseForFile browse;               // the browse step for `TXT_Datei`
    std::optional<BrowsedFile> dropped; // a dropped file: the text of `TXT_Datei`
};
FieldRow linkedFileRow(QWidget* parent, const LinkedFileInput& input);
