#pragma once

#include "dialogs/kit/colour_palette.h"
#include "dialogs/kit/dialog_protocol.h"
#include "dialogs/kit/linked_file_browse.h"
#include "insert/page_markup.h"

// The body element: background picture, colours and page margins.
class Body : public TessilorDialog {
    Q_OBJECT

public:
    static constexpr double LeftTwips = 2700;
    static constexpr double TopTwips = 2300;

    struct Input {
        bool css = true;            // `Men_CSS`: which fields are enabled, "%" in margins
        ColourChooser chooseColour; // the palette, for the five colour buttons
        BrowseForFile browse;       // the browse step for the background picture
    };
    using Result = BodyFields;

    explicit Body(const Input& input, QWidget* parent = nullptr);

    Result result() const;
};
