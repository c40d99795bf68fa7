#pragma once

#include "dialogs/kit/dialog_protocol.h"
#include "dialogs/kit/element_fields.h"
#include "insert/form_markup.h"

// A button element with content.
class Button2 : public TessilorDialog {
    Q_OBJECT

public:
    static constexpr double LeftTwips = 2700;
    static constexpr double TopTwips = 2500;

    struct Input {
        QString selection; // the button text to start with
        bool umlaute = false;
    };
    using Result = ButtonElementFields;

    explicit Button2(const Input& input, QWidget* parent = nullptr);

    Result result() const;
    static std::span<const ElementField> elementFields();
};
