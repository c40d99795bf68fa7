#pragma once

#include "dialogs/kit/dialog_protocol.h"
#include "insert/form_markup.h"

// A submit or reset button as an input element.
class Submit_Reset : public TessilorDialog {
    Q_OBJECT

public:
    static constexpr double LeftTwips = 2800;
    static constexpr double TopTwips = 2700;

    struct Input {
        bool umlaute = false;
    };
    using Result = SubmitResetFields;

    explicit Submit_Reset(const Input& input, QWidget* parent = nullptr);

    Result result() const;
};
