#pragma once

#include "dialogs/kit/dialog_protocol.h"
#include "insert/form_markup.h"

// A radio button or check box with its visible text: the form that `Auswahlfelder`
// and `Kontrollfelder` share.
class ChoiceField : public TessilorDialog {
    Q_OBJECT

public:
    static constexpr double LeftTwips = 2700;
    static constexpr double TopTwips = 2500;

    struct Input {
        QString selection; // the visible text to start with
        bool umlaute = false;
    };
    using Result = ChoiceFields;

    Result result() const;

protected:
    struct Kind {
        const char* name;
        const char* caption;
        const char* nameLabel; // UTF-8
        const char* type;
    };
    ChoiceField(const Kind& kind, const Input& input, QWidget* parent);

private:
    QString type_;
};
