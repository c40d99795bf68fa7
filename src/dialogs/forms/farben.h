#pragma once

#include "dialogs/kit/dialog_protocol.h"

#include <QtGlobal>
#include <functional>
#include <optional>

class QCheckBox;

// The colour palette: sixteen named colours, or any colour of the system dialog
// ("Weitere..."). A colour button chooses and closes; there is no OK button. The
// palette does not place itself: the colour service does (colour_palette.h).
class Farben : public TessilorDialog {
    Q_OBJECT

public:
    struct Input {
        bool useNames = false;    // the check box as it was left last time
        bool namesAllowed = true; // false: the box is unchecked and disabled
        quint32 lastColour = 0;   // preset of the system colour dialog
        // The system colour dialog from a preset; nothing when cancelled.
        std::function<std::optional<quint32>(quint32 preset)> chooseSystemColour;
    };
    struct Result {
        QString colour;                      // a name or "#RRGGBB"; empty when none was chosen
        bool useNames = false;               // the check box when the palette closed
        std::optional<quint32> systemColour; // chosen through "Weitere..."
    };

    explicit Farben(const Input& input, QWidget* parent = nullptr);

    Result result() const;

private:
    void choose(const QString& colour);
    void chooseOther();

    QCheckBox* useNames_;
    Input input_;
    QString colour_;
    std::optional<quint32> systemColour_;
};
