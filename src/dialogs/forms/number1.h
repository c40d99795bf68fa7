#pragma once

#include "dialogs/kit/input_controls.h"

// A number input or a slider, optionally with a datalist.
class Number1 : public InputDialog {
    Q_OBJECT

public:
    using Input = UmlauteInput;

    explicit Number1(const Input& input, QWidget* parent = nullptr);

    Result result() const;
};
