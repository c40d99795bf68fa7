#pragma once

#include "dialogs/kit/colour_palette.h"
#include "dialogs/kit/dialog_protocol.h"
#include "insert/text_markup.h"

class QGroupBox;

// A horizontal rule: thickness, width, shading, colour and alignment.
class HR : public TessilorDialog {
    Q_OBJECT

public:
    static constexpr double LeftTwips = 2700;
    static constexpr double TopTwips = 2500;

    struct Input {
        ColourChooser chooseColour; // the palette, for `Bef_Color`
    };
    using Result = RuleFields;

    explicit HR(const Input& input, QWidget* parent = nullptr);

    Result result() const;

private:
    QGroupBox* Ausrichtung;
};
