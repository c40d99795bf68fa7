#pragma once

#include "dialogs/kit/dialog_shape.h"
#include "dialogs/kit/element_fields.h"
#include "insert/form_markup.h"

// A multi-line text area, its value starting as the selection; Enter in its value
// makes a line break, so OK is no default button here.
class Textarea : public ProtocolDialog<SelectionInput, TextareaFields, 2700, 2500> {
public:
    explicit Textarea(const Input& input, QWidget* parent = nullptr);

    Result result() const;
    static std::span<const ElementField> elementFields();
};
