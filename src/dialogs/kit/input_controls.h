#pragma once

#include "dialogs/kit/dialog_fields.h"
#include "dialogs/kit/dialog_shape.h"
#include "insert/form_markup.h"

#include <QString>

class QCheckBox;
class QVBoxLayout;

// What the dialogs of input elements share. Their controls are found by object name.

// The input's attributes from the controls the dialog has of these names: TXT_Name,
// TXT_Value, TXT_Size, TXT_Minlength, TXT_Maxlength, TXT_Min, TXT_Max, TXT_Step,
// TXT_Placeholder, Kontr_Kombi with TXT_List, Kontr_readonly, Kontr_disabled and
// Kontr_required. A control it lacks leaves its attribute out.
InputFields inputFieldsOf(const QWidget& dialog, const QString& type);

// The dialogs of a text, number or date input: below the fields each lays out stand
// the datalist line, then OK and cancel beside the boxes READONLY, DISABLED, REQUIRED.
class InputDialog : public TessilorDialog {
    Q_OBJECT

public:
    static constexpr double LeftTwips = 2700;
    static constexpr double TopTwips = 2500;

    using Result = InputFields;

protected:
    using TessilorDialog::TessilorDialog;

    // Adds the shared rows to the column; gives the datalist box.
    QCheckBox* finishInputForm(QVBoxLayout* column);
};
