#pragma once

#include "dialogs/kit/colour_palette.h"
#include "dialogs/kit/dialog_protocol.h"
#include "insert/text_markup.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

// A horizontal rule: thickness, width, shading, colour and alignment.
class HR : public TessilorDialog {
    Q_OBJECT

public:
    static constexpr double LeftTwips = 2700;
    static constexpr double TopTwips = 2500;

    struct Input {
        ColourChooser chooseColour; // the palette, for `Bef_Color`
    };
    using Result = RuleFields;

    explicit HR(const Input& input, QWidget* parent = nullptr);

    Result result() const;

    QLineEdit* TXT_Size;
    QLineEdit* TXT_Width;
    QCheckBox* Kontr_noshade;
    QLineEdit* TXT_Color;
    QToolButton* Bef_Color;
    QGroupBox* Ausrichtung;
    QRadioButton* Opt_Standard;
    QRadioButton* Opt_links;
    QRadioButton* Opt_zentriert;
    QRadioButton* Opt_rechts;
    QPushButton* Bef_OK;
    QPushButton* Bef_Abbrechen;
};
