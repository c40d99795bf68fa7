#pragma once

#include "dialogs/kit/dialog_protocol.h"
#include "insert/form_markup.h"

class QCheckBox;
class QLineEdit;

// A labelled group of list entries, wrapped around the selected entries.
class OptGroup1 : public TessilorDialog {
    Q_OBJECT

public:
    static constexpr double LeftTwips = 2700;
    static constexpr double TopTwips = 2700;

    struct Input {
        bool umlaute = false;
    };
    using Result = OptGroupFields;

    explicit OptGroup1(const Input& input, QWidget* parent = nullptr);

    Result result() const;

    QLineEdit* TXT_Label;
    QCheckBox* Kontr_disabled;
};
