#pragma once

#include "dialogs/kit/colour_palette.h"

#include <QString>
#include <span>
#include <type_traits>

class QLineEdit;
class QToolButton;
class QWidget;

// Controls that dialogs look up by their object name instead of keeping pointers.

// The text of the dialog's text box of that name.
QString textIn(const QWidget& dialog, const char* name);

// Whether the dialog's check box or option button of that name is checked.
bool checkedIn(const QWidget& dialog, const char* name);

// Checks the dialog's check box or option button of that name.
void checkIn(QWidget& dialog, const char* name);

// A control of the dialog and the member of the dialog's result its value goes to: a
// text box's text, or the state of a check box or option button.
template <typename Result, typename Value> struct ControlMember {
    const char* name;
    Value Result::*member;
};
template <typename Result> using TextMember = ControlMember<Result, QString>;
template <typename Result> using CheckMember = ControlMember<Result, bool>;

// Copies each listed control's value into its member of the result.
template <typename Result, typename Value>
void readMembers(const QWidget& dialog, std::span<const ControlMember<Result, Value>> rows,
                 Result& result) {
    for (const auto& row : rows) {
        if constexpr (std::is_same_v<Value, bool>)
            result.*row.member = checkedIn(dialog, row.name);
        else
            result.*row.member = textIn(dialog, row.name);
    }
}
template <typename Result>
void readTexts(const QWidget& dialog, std::span<const TextMember<Result>> rows, Result& result) {
    readMembers(dialog, rows, result);
}
template <typename Result>
void readChecks(const QWidget& dialog, std::span<const CheckMember<Result>> rows, Result& result) {
    readMembers(dialog, rows, result);
}

// `TXT_BGColor` with its palette button `Bef_waehlen_BGColor` ("Hintergrundfarbe
// wählen"): the palette opens at the dialog's corner plus the offsets, and a chosen
// colour replaces the text.
struct ColourField {
    QLineEdit* text;
    QToolButton* button;
};
ColourField backgroundColourField(QWidget* dialog, const ColourChooser& chooser, double leftTwips,
                                  double topTwips);
