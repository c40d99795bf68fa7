#pragma once

#include <QString>
#include <functional>
#include <optional>

class QAbstractButton;
class QLineEdit;
class QWidget;
struct CommandContext;

// The colour palette as a service. A dialog with a colour button gets a
// ColourChooser in its Input from its opener (paletteChooser), and the form stays
// free of shared state; the main window's colour commands call choosePaletteColour.

// Where the palette appears and what it may return.
struct PaletteRequest {
    QWidget* caller = nullptr; // the palette is placed at its corner; null: the main window
    double leftTwips = 0;      // offsets from the caller's top-left corner
    double topTwips = 0;
    bool namesAllowed = true; // false: the names box is unchecked and disabled ("#" values only)
};

// Shows the palette; the chosen colour (`Farbwahl`), nothing when none was chosen.
using ColourChooser = std::function<std::optional<QString>(const PaletteRequest&)>;

// Runs the palette protocol: clears `Farbwahl`, shows `Farben` modally at the
// requested place, and keeps `Farbwahl`, `Letzte_Farbe` and `Farbnamen_benutzen`.
std::optional<QString> choosePaletteColour(const CommandContext& c, const PaletteRequest& request);

// The service as an opener hands it to a dialog.
ColourChooser paletteChooser(const CommandContext& c);

// Wires a dialog's colour button: the palette at the button's window plus the
// offsets; a chosen colour replaces the field's text; the field takes the focus.
void connectPaletteButton(QAbstractButton* button, QLineEdit* target, const ColourChooser& chooser,
                          double leftTwips, double topTwips, bool namesAllowed = true);
