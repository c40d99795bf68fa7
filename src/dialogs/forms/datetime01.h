#pragma once

#include "dialogs/kit/dialog_protocol.h"
#include "insert/form_markup.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

// A date or time input, optionally with a datalist. Its value and range fields take
// the clipboard keys themselves, since their key filter drops control characters.
class DateTime01 : public TessilorDialog {
    Q_OBJECT

public:
    static constexpr double LeftTwips = 2700;
    static constexpr double TopTwips = 2500;

    struct Input {};
    using Result = InputFields;

    explicit DateTime01(const Input& input = Input(), QWidget* parent = nullptr);

    Result result() const;

    QComboBox* Kombi_Type;
    QLineEdit* TXT_Name;
    QLineEdit* TXT_Value;
    QLineEdit* TXT_Min;
    QLineEdit* TXT_Max;
    QLineEdit* TXT_Step;
    QLabel* Bezeichnung_Format;
    QCheckBox* Kontr_Kombi;
    QLineEdit* TXT_List;
    QCheckBox* Kontr_readonly;
    QCheckBox* Kontr_disabled;
    QCheckBox* Kontr_required;
};
