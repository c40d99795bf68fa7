/*
 * Declares the stylesheet-link dialog and the single-field result it hands back.
 */
#pragma once

#include "dialogs/kit/dialog_shape.h"
#include "dialogs/kit/field_rows.h"

struct StylesheetFields {
    // The file field's text, exactly as typed.
    QString file;
};

// A link to an external stylesheet.
class Stylesheet1 : public ProtocolDialog<LinkedFileInput, StylesheetFields, 2700, 2700> {
public:
    explicit Stylesheet1(const Input& input, QWidget* parent = nullptr);

    Result result() const;
};
