#pragma once

#include "dialogs/kit/dialog_shape.h"
#include "insert/form_markup.h"

// A submit or reset button as an input element.
class Submit_Reset : public ProtocolDialog<UmlauteInput, SubmitResetFields, 2800, 2700> {
    Q_OBJECT

public:
    explicit Submit_Reset(const Input& input, QWidget* parent = nullptr);

    Result result() const;
};
