#pragma once

#include "dialogs/kit/colour_palette.h"
#include "dialogs/kit/dialog_protocol.h"
#include "dialogs/kit/table_alignment_frames.h"

class QLineEdit;
class QPushButton;
class QToolButton;

// "Tabellenzeile": a table row around the selection.
class Tabellenzeile : public TessilorDialog {
    Q_OBJECT

public:
    static constexpr double LeftTwips = 2700;
    static constexpr double TopTwips = 2400;

    struct Input {
        ColourChooser chooseColour;
    };
    using Result = RowFields;

    explicit Tabellenzeile(const Input& input, QWidget* parent = nullptr);

    Result result() const;

    QLineEdit* TXT_Hoehe;
    AlignmentFrames Ausrichtung;
    QLineEdit* TXT_BGColor;
    QToolButton* Bef_waehlen_BGColor;
    QPushButton* Bef_OK;
    QPushButton* Bef_Abbrechen;
};
