#pragma once

#include "dialogs/kit/dialog_shape.h"
#include "insert/form_markup.h"

// A push button as an input element.
class Button1 : public ProtocolDialog<UmlauteInput, PushButtonFields, 2700, 2700> {
    Q_OBJECT

public:
    explicit Button1(const Input& input, QWidget* parent = nullptr);

    Result result() const;
};
