#pragma once

#include "dialogs/kit/colour_palette.h"

#include <QString>
#include <span>

class QLineEdit;
class QToolButton;
class QWidget;

// Controls that dialogs look up by their object name instead of keeping pointers.

// The text of the dialog's text box of that name.
QString textIn(const QWidget& dialog, const char* name);

// Whether the dialog's check box or option button of that name is checked.
bool checkedIn(const QWidget& dialog, const char* name);

// A text box of the dialog and the member of the dialog's result its text goes to.
template <typename Result> struct TextMember {
    const char* name;
    QString Result::*member;
};

// Copies each listed text box's text into its member of the result.
template <typename Result>
void readTexts(const QWidget& dialog, std::span<const TextMember<Result>> rows, Result& result) {
    for (const TextMember<Result>& row : rows)
        result.*row.member = textIn(dialog, row.name);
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
