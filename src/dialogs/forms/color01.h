#pragma once

#include "dialogs/kit/colour_palette.h"
#include "dialogs/kit/dialog_protocol.h"
#include "insert/form_markup.h"

// A colour input, optionally with a datalist; its button picks the value from the
// colour palette.
class Color01 : public TessilorDialog {
    Q_OBJECT

public:
    static constexpr double LeftTwips = 2700;
    static constexpr double TopTwips = 2500;

    struct Input {
        ColourChooser chooseColour;
    };
    using Result = InputFields;

    explicit Color01(const Input& input, QWidget* parent = nullptr);

    Result result() const;
};
