#pragma once

#include "dialogs/kit/dialog_shape.h"
#include "insert/form_markup.h"

// A hidden field with its value.
class Hidden1 : public ProtocolDialog<SelectionInput, HiddenFields, 2700, 2700> {
    Q_OBJECT

public:
    explicit Hidden1(const Input& input, QWidget* parent = nullptr);

    Result result() const;
};
