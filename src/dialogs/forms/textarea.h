#pragma once

#include "dialogs/kit/dialog_protocol.h"
#include "dialogs/kit/element_fields.h"
#include "insert/form_markup.h"

// A multi-line text area; Enter in its value makes a line break, so OK is no
// default button here.
class Textarea : public TessilorDialog {
    Q_OBJECT

public:
    static constexpr double LeftTwips = 2700;
    static constexpr double TopTwips = 2500;

    struct Input {
        QString selection; // the text to start with
        bool umlaute = false;
    };
    using Result = TextareaFields;

    explicit Textarea(const Input& input, QWidget* parent = nullptr);

    Result result() const;
    static std::span<const ElementField> elementFields();
};
