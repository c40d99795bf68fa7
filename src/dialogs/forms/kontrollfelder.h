/*
 * Check-box dialog: a ChoiceField set up with four fixed strings for the CHECKBOX element; it adds
 * no behaviour of its own.
 */
#pragma once

#include "dialogs/kit/choice_field.h"

// A check box.
class Kontrollfelder : public ChoiceField {
public:
    explicit Kontrollfelder(const Input& input, QWidget* parent = nullptr)
        : ChoiceField({"Kontrollfelder", "CHECKBOX", "Objekt/Gruppe:", "checkbox"}, input, parent) {
    }
};
