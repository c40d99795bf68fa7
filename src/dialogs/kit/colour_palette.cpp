/*
 * Runs the shared colour palette. choosePaletteColour shows Farben modally and keeps the chosen
 * colour, the last system colour and the names setting in Global. paletteChooser wraps that call
 * as a ColourChooser for dialogs. connectPaletteButton wires a button so that a chosen colour
 * fills a text box.
 */
#include "dialogs/kit/colour_palette.h"

#include "dialogs/forms/farben.h"
#include "editor/command_context.h"
#include "editor/global.h"
#include "platform/host.h"

#include <QAbstractButton>
#include <QLineEdit>

std::optional<QString> choosePaletteColour(const CommandContext& c, const PaletteRequest& request) {
    Global& global = c.global;
    // Farbwahl is cleared first, so it stays empty when the palette is cancelled or returns no
    // colour.
    global.Farbwahl.clear();
    QWidget& anchor = request.caller ? *request.caller : c.window;
    Host& host = c.host;
    // The names setting is stored as the text "true" or "false", and any other text counts as off.
    // The callback lets the palette open the host's colour chooser with a preset.
    Farben palette({global.Farbnamen_benutzen == QLatin1String("true"), request.namesAllowed,
                    global.Letzte_Farbe,
                    [&host](quint32 preset) { return host.chooseColour(preset); }},
                   &anchor);
    placeDialog(palette, anchor, request.leftTwips, request.topTwips);
    const bool chosen = host.showModal(palette);
    const Farben::Result result = palette.result();
    // The names choice is saved even when the palette was cancelled.
    global.Farbnamen_benutzen = result.useNames ? QStringLiteral("true") : QStringLiteral("false");
    if (!chosen || result.colour.isEmpty())
        return std::nullopt;
    global.Farbwahl = result.colour;
    // Letzte_Farbe changes only when a system colour came back.
    if (result.systemColour)
        global.Letzte_Farbe = *result.systemColour;
    return global.Farbwahl;
}

ColourChooser paletteChooser(const CommandContext& c) {
    return [c](const PaletteRequest& request) { return choosePaletteColour(c, request); };
}

void connectPaletteButton(QAbstractButton* button, QLineEdit* target, const ColourChooser& chooser,
                          double leftTwips, double topTwips, bool namesAllowed) {
    QObject::connect(
        button, &QAbstractButton::clicked, target,
        [button, target, chooser, leftTwips, topTwips, namesAllowed] {
            // An empty chooser does nothing, and the focus is not moved.
            if (!chooser)
                return;
            if (const auto colour = chooser({button->window(), leftTwips, topTwips, namesAllowed}))
                target->setText(*colour);
            // The field takes the focus whether or not a colour was chosen.
            target->setFocus();
        });
}
