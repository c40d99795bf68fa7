#pragma once

#include "dialogs/kit/input_controls.h"

class QComboBox;

// A date or time input, optionally with a datalist. Its value and range fields take
// the clipboard keys themselves, since their key filter drops control characters.
class DateTime01 : public InputDialog {
    Q_OBJECT

public:
    using Input = NoInput;

    explicit DateTime01(const Input& input = Input(), QWidget* parent = nullptr);

    Result result() const;

private:
    QComboBox* type_;
};
