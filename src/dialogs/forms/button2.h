#pragma once

#include "dialogs/kit/dialog_shape.h"
#include "dialogs/kit/element_fields.h"
#include "insert/form_markup.h"

// A button element with content; the selection is its text to start with.
class Button2 : public ProtocolDialog<SelectionInput, ButtonElementFields, 2700, 2500> {
public:
    explicit Button2(const Input& input, QWidget* parent = nullptr);

    Result result() const;
    static std::span<const ElementField> elementFields();
};
