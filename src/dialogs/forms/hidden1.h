#pragma once

#include "dialogs/kit/dialog_protocol.h"
#include "insert/form_markup.h"

// A hidden field with its value.
class Hidden1 : public TessilorDialog {
    Q_OBJECT

public:
    static constexpr double LeftTwips = 2700;
    static constexpr double TopTwips = 2700;

    struct Input {
        QString selection; // the value to start with
        bool umlaute = false;
    };
    using Result = HiddenFields;

    explicit Hidden1(const Input& input, QWidget* parent = nullptr);

    Result result() const;
};
