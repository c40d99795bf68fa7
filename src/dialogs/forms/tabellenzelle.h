#pragma once

#include "dialogs/kit/colour_palette.h"
#include "dialogs/kit/dialog_protocol.h"
#include "dialogs/kit/table_alignment_frames.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

// "Tabellenzelle": a heading or data cell around the selection.
class Tabellenzelle : public TessilorDialog {
    Q_OBJECT

public:
    static constexpr double LeftTwips = 2700;
    static constexpr double TopTwips = 2300;

    struct Input {
        bool css = false; // border and padding are written only in the CSS form
        ColourChooser chooseColour;
    };
    using Result = CellFields;

    explicit Tabellenzelle(const Input& input, QWidget* parent = nullptr);

    Result result() const;

    QGroupBox* Zellenart;
    QRadioButton* Opt_TH;
    QRadioButton* Opt_TD;
    QLineEdit* TXT_Breite;
    QLineEdit* TXT_Hoehe;
    QLineEdit* TXT_colspan;
    QLineEdit* TXT_rowspan;
    QLineEdit* TXT_border;
    QLineEdit* TXT_padding;
    AlignmentFrames Ausrichtung;
    QLineEdit* TXT_BGColor;
    QToolButton* Bef_waehlen_BGColor;
    QCheckBox* Kontr_nowrap;
    QPushButton* Bef_OK;
    QPushButton* Bef_Abbrechen;
};
