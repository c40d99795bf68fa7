#pragma once

#include "dialogs/kit/dialog_shape.h"
#include "insert/form_markup.h"

// A radio button or check box with its visible text: the form that `Auswahlfelder`
// and `Kontrollfelder` share. The selection is the visible text to start with.
class ChoiceField : public ProtocolDialog<SelectionInput, ChoiceFields, 2700, 2500> {
    Q_OBJECT

public:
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
