#pragma once

#include "dialogs/kit/dialog_protocol.h"

class QLineEdit;

// A label for the element of an id, wrapped around the selection.
class Label01 : public TessilorDialog {
    Q_OBJECT

public:
    static constexpr double LeftTwips = 2700;
    static constexpr double TopTwips = 2700;

    struct Input {};
    struct Result {
        QString forId;
    };

    explicit Label01(const Input& input = Input(), QWidget* parent = nullptr);

    Result result() const;

    QLineEdit* TXT_For;
};
