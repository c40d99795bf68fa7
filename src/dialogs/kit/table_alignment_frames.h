#pragma once

#include "dialogs/kit/dialog_form.h"
#include "insert/table_markup.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>

// The frames "Horizontale Ausrichtung" and "Vertikale Ausrichtung" of the row and cell
// dialogs, in the order of TableAlignment and VerticalAlignment.
inline constexpr OptionChoice horizontalChoices[] = {
    {"Opt_Standard_horizontal", "Standard "},
    {"Opt_links", "links "},
    {"Opt_zentriert", "zentriert "},
    {"Opt_rechts", "rechts "},
};

inline constexpr OptionChoice verticalChoices[] = {
    {"Opt_Standard_vertikal", "Standard "},
    {"Opt_oben", "oben "},
    {"Opt_mittig", "mittig "},
    {"Opt_unten", "unten "},
};

// The two frames side by side.
inline QHBoxLayout* alignmentFrames(QWidget* parent) {
    auto* frames = new QHBoxLayout;
    frames->addWidget(
        optionFrame(parent, QStringLiteral("Horizontale Ausrichtung"), horizontalChoices));
    frames->addWidget(
        optionFrame(parent, QStringLiteral("Vertikale Ausrichtung"), verticalChoices));
    return frames;
}

inline TableAlignment horizontalChoice(const QWidget& dialog) {
    return static_cast<TableAlignment>(checkedIndex(
        dialog.findChild<const QGroupBox*>(QStringLiteral("Horizontale_Ausrichtung"))));
}

inline VerticalAlignment verticalChoice(const QWidget& dialog) {
    return static_cast<VerticalAlignment>(
        checkedIndex(dialog.findChild<const QGroupBox*>(QStringLiteral("Vertikale_Ausrichtung"))));
}

// Lays the options of a frame side by side, in their order.
inline void sideBySide(QGroupBox* frame) {
    auto* row = new QHBoxLayout;
    for (QRadioButton* option : frame->findChildren<QRadioButton*>())
        row->addWidget(option);
    delete frame->layout();
    frame->setLayout(row);
    row->setContentsMargins(6, 2, 6, 2);
}
