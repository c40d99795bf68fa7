#pragma once

#include "dialogs/kit/choice_field.h"

// A radio button of a group.
class Auswahlfelder : public ChoiceField {
public:
    explicit Auswahlfelder(const Input& input, QWidget* parent = nullptr)
        : ChoiceField({"Auswahlfelder", "RADIO", "Gruppenname:", "radio"}, input, parent) {}
};
