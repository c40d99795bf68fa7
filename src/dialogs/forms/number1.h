#pragma once

#include "dialogs/kit/dialog_protocol.h"
#include "insert/form_markup.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;

// A number input or a slider, optionally with a datalist.
class Number1 : public TessilorDialog {
    Q_OBJECT

public:
    static constexpr double LeftTwips = 2700;
    static constexpr double TopTwips = 2500;

    struct Input {
        bool umlaute = false;
    };
    using Result = InputFields;

    explicit Number1(const Input& input, QWidget* parent = nullptr);

    Result result() const;

    QRadioButton* Opt_Number;
    QRadioButton* Opt_Range;
    QLineEdit* TXT_Name;
    QLineEdit* TXT_Value;
    QLineEdit* TXT_Placeholder;
    QLineEdit* TXT_Min;
    QLineEdit* TXT_Max;
    QLineEdit* TXT_Step;
    QCheckBox* Kontr_Kombi;
    QLineEdit* TXT_List;
    QCheckBox* Kontr_readonly;
    QCheckBox* Kontr_disabled;
    QCheckBox* Kontr_required;
};
