/*
 * Declares the script dialog, whose result pairs the linked file with the chosen charset.
 */
#pragma once

#include "dialogs/kit/dialog_shape.h"
#include "dialogs/kit/field_rows.h"

class QComboBox;

struct ScriptFields {
    QString file;
    QString charset;
};

// A script element that loads an external script.
class Script1 : public ProtocolDialog<LinkedFileInput, ScriptFields, 2700, 2700> {
public:
    explicit Script1(const Input& input, QWidget* parent = nullptr);

    Result result() const;

private:
    QComboBox* Kombi_Zeichensatz;
};
