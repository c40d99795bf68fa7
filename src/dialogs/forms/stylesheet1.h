#pragma once

#include "dialogs/kit/dialog_protocol.h"
#include "dialogs/kit/field_rows.h"

// A link to an external stylesheet.
class Stylesheet1 : public TessilorDialog {
    Q_OBJECT

public:
    static constexpr double LeftTwips = 2700;
    static constexpr double TopTwips = 2700;

    using Input = LinkedFileInput;
    struct Result {
        QString file;
    };

    explicit Stylesheet1(const Input& input, QWidget* parent = nullptr);

    Result result() const;
};
