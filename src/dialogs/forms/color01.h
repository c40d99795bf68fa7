#pragma once

#include "dialogs/kit/colour_palette.h"
#include "dialogs/kit/dialog_shape.h"
#include "insert/form_markup.h"

struct ColourInput {
    ColourChooser chooseColour;
};

// A colour input, optionally with a datalist; its button picks the value from the
// colour palette.
class Color01 : public ProtocolDialog<ColourInput, InputFields, 2700, 2500> {
    Q_OBJECT

public:
    explicit Color01(const Input& input, QWidget* parent = nullptr);

    Result result() const;
};
