#pragma once

#include "dialogs/kit/dialog_protocol.h"
#include "dialogs/kit/field_rows.h"

class QComboBox;

// A script element that loads an external script.
class Script1 : public TessilorDialog {
    Q_OBJECT

public:
    static constexpr double LeftTwips = 2700;
    static constexpr double TopTwips = 2700;

    using Input = LinkedFileInput;
    struct Result {
        QString file;
        QString charset;
    };

    explicit Script1(const Input& input, QWidget* parent = nullptr);

    Result result() const;

private:
    QComboBox* Kombi_Zeichensatz;
};
