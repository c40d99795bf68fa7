#pragma once

#include "dialogs/kit/input_controls.h"

class QComboBox;

// A single-line text input, optionally with a datalist.
class Textfeld : public InputDialog {
    Q_OBJECT

public:
    struct Input {
        QString selection; // the value to start with
        bool umlaute = false;
    };

    explicit Textfeld(const Input& input, QWidget* parent = nullptr);

    Result result() const;

private:
    QComboBox* type_;
};
