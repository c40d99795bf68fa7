#pragma once

#include "dialogs/kit/dialog_protocol.h"
#include "insert/form_markup.h"

class QCheckBox;
class QLineEdit;

// An entry of a selection list.
class Option1 : public TessilorDialog {
    Q_OBJECT

public:
    static constexpr double LeftTwips = 2700;
    static constexpr double TopTwips = 2600;

    struct Input {
        QString selection; // the visible text to start with
        bool umlaute = false;
    };
    using Result = OptionFields;

    explicit Option1(const Input& input, QWidget* parent = nullptr);

    Result result() const;

    QLineEdit* TXT_Value;
    QLineEdit* TXT_Text;
    QCheckBox* Kontr_selected;
    QCheckBox* Kontr_disabled;
};
