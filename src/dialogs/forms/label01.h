#pragma once

#include "dialogs/kit/dialog_shape.h"
#include "dialogs/kit/element_fields.h"

// The id of the labelled element; the label's text is the selection it wraps, for
// which the dialog has no field.
struct Label01Result {
    QString forId;
};

// A label for the element of an id, wrapped around the selection.
class Label01 : public ProtocolDialog<NoInput, Label01Result, 2700, 2700> {
public:
    explicit Label01(const Input& input = Input(), QWidget* parent = nullptr);

    Result result() const;
    static std::span<const ElementField> elementFields();
};
