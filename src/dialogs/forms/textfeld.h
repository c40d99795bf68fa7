#pragma once

#include "dialogs/kit/dialog_protocol.h"
#include "insert/form_markup.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

// A single-line text input, optionally with a datalist.
class Textfeld : public TessilorDialog {
    Q_OBJECT

public:
    static constexpr double LeftTwips = 2700;
    static constexpr double TopTwips = 2500;

    struct Input {
        QString selection; // the value to start with
        bool umlaute = false;
    };
    using Result = InputFields;

    explicit Textfeld(const Input& input, QWidget* parent = nullptr);

    Result result() const;

    QComboBox* Kombi_Type;
    QLineEdit* TXT_Name;
    QLineEdit* TXT_Value;
    QLineEdit* TXT_Placeholder;
    QLineEdit* TXT_Size;
    QLineEdit* TXT_Maxlength;
    QLineEdit* TXT_Minlength;
    QCheckBox* Kontr_Kombi;
    QLineEdit* TXT_List;
    QCheckBox* Kontr_readonly;
    QCheckBox* Kontr_disabled;
    QCheckBox* Kontr_required;
};
