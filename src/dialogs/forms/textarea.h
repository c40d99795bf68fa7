#pragma once

#include "dialogs/kit/dialog_protocol.h"
#include "insert/form_markup.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;

// A multi-line text area; Enter in its value makes a line break, so OK is no
// default button here.
class Textarea : public TessilorDialog {
    Q_OBJECT

public:
    static constexpr double LeftTwips = 2700;
    static constexpr double TopTwips = 2500;

    struct Input {
        QString selection; // the text to start with
        bool umlaute = false;
    };
    using Result = TextareaFields;

    explicit Textarea(const Input& input, QWidget* parent = nullptr);

    Result result() const;

    QLineEdit* TXT_Name;
    QComboBox* Kombi_wrap;
    QPlainTextEdit* TXT_Value;
    QLineEdit* TXT_Placeholder;
    QLineEdit* TXT_Cols;
    QLineEdit* TXT_Rows;
    QLineEdit* TXT_Minlength;
    QLineEdit* TXT_Maxlength;
    QCheckBox* Kontr_readonly;
    QCheckBox* Kontr_disabled;
    QCheckBox* Kontr_required;
};
