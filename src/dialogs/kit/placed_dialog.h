#pragma once

#include "dialogs/kit/dialog_protocol.h"
#include "dialogs/kit/element_fields.h"

#include <QString>

// A dialog that its opener shows at the main window's corner plus the offsets (twips),
// opened with an Input and giving a Result.
template <typename In, typename Out, int Left, int Top> class PlacedDialog : public TessilorDialog {
public:
    using Input = In;
    using Result = Out;
    static constexpr double LeftTwips = Left;
    static constexpr double TopTwips = Top;

    using TessilorDialog::TessilorDialog;
};

// The input of dialogs that open with nothing to start from.
struct NoInput {};

// The input of dialogs whose text starts as the selection, with the entity switch
// (`Men_Umlaute`) for their filtered fields.
struct SelectionInput {
    QString selection;
    bool umlaute = false;
};

// The entity switch alone.
struct EntityInput {
    bool umlaute = false;
};
