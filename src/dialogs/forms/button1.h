#pragma once

#include "dialogs/kit/dialog_protocol.h"
#include "insert/form_markup.h"

// A push button as an input element.
class Button1 : public TessilorDialog {
    Q_OBJECT

public:
    static constexpr double LeftTwips = 2700;
    static constexpr double TopTwips = 2700;

    struct Input {
        bool umlaute = false;
    };
    using Result = PushButtonFields;

    explicit Button1(const Input& input, QWidget* parent = nullptr);

    Result result() const;
};
