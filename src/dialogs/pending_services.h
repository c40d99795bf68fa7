/*
 * Wires a button to a colour chooser so that the chosen colour lands in a line edit.
 * PaletteRequest carries the window to place against, a twip position and the namesAllowed flag.
 */
#pragma once

#include <QAbstractButton>
#include <QLineEdit>
#include <QString>
#include <functional>
#include <optional>

struct PaletteRequest {
    QWidget* caller = nullptr;
    double leftTwips = 0;
    double topTwips = 0;
    bool namesAllowed = true;
};
using ColourChooser = std::function<std::optional<QString>(const PaletteRequest&)>;

inline void connectPaletteButton(QAbstractButton* button, QLineEdit* target,
                                 const ColourChooser& chooser, double leftTwips, double topTwips,
                                 bool namesAllowed = true) {
    QObject::connect(
        button, &QAbstractButton::clicked, target,
        [button, target, chooser, leftTwips, topTwips, namesAllowed] {
            if (!chooser)
                return;
            /* A cancelled choice leaves the text as it was. Focus returns to the edit either way,
               but an empty chooser makes the click do nothing. */
            if (const auto colour = chooser({button->window(), leftTwips, topTwips, namesAllowed}))
                target->setText(*colour);
            target->setFocus();
        });
}
