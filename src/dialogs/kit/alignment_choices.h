#pragma once

#include "dialogs/kit/dialog_form.h"
#include "insert/text_markup.h"

// The frame "Ausrichtung" of the heading and rule dialogs, in the order of Alignment.
inline constexpr OptionChoice alignmentChoices[] = {
    {"Opt_Standard", "Standard "},
    {"Opt_links", "links "},
    {"Opt_zentriert", "zentriert "},
    {"Opt_rechts", "rechts "},
};

inline Alignment alignmentAt(int index) {
    return static_cast<Alignment>(index < 0 ? 0 : index);
}
