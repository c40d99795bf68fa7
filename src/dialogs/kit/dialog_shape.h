#pragma once

#include "dialogs/kit/dialog_protocol.h"

#include <QString>

// What the dialog protocol asks of a dialog class (dialog_command.h) besides its
// constructor and result(): its input, its result and its place, in twips from the
// main window's corner.
template <typename InputType, typename ResultType, int Left, int Top>
class ProtocolDialog : public TessilorDialog {
public:
    using Input = InputType;
    using Result = ResultType;
    static constexpr double LeftTwips = Left;
    static constexpr double TopTwips = Top;

protected:
    using TessilorDialog::TessilorDialog;
};

// The inputs most dialogs take: the selection as the text to start with, and the
// switch that writes typed special letters as entities.
struct SelectionInput {
    QString selection;
    bool umlaute = false;
};

struct UmlauteInput {
    bool umlaute = false;
};

struct NoInput {};
