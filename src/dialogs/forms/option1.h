#pragma once

#include "dialogs/kit/dialog_shape.h"
#include "dialogs/kit/element_fields.h"
#include "insert/form_markup.h"

// An entry of a selection list; the selection is its visible text to start with.
class Option1 : public ProtocolDialog<SelectionInput, OptionFields, 2700, 2600> {
public:
    explicit Option1(const Input& input, QWidget* parent = nullptr);

    Result result() const;
    static std::span<const ElementField> elementFields();
};
