#pragma once

#include "dialogs/kit/input_controls.h"

class QComboBox;

// A single-line text input, optionally with a datalist.
class Textfeld : public InputDialog {
    Q_OBJECT

public:
    using Input = SelectionInput; // the selection as the value to start with

    explicit Textfeld(const Input& input, QWidget* parent = nullptr);

    Result result() const;

private:
    QComboBox* type_;
};
