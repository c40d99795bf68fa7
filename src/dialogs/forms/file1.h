/*
 * Declares the file upload dialog, which takes no input and returns InputFields.
 */
#pragma once

#include "dialogs/kit/dialog_shape.h"
#include "insert/form_markup.h"

// A file upload input.
class File1 : public ProtocolDialog<NoInput, InputFields, 2700, 2700> {
    Q_OBJECT

public:
    explicit File1(const Input& input = Input(), QWidget* parent = nullptr);

    Result result() const;
};
