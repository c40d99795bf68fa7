/*
 * Builds the colour palette: a names check box, then one button per palette colour, two per row,
 * each beside a framed swatch, then Weitere and Abbrechen. A colour button, or a colour from the
 * system dialog, stores the colour text and accepts at once, so result() holds a colour only after
 * such a choice. The check box decides whether a palette button stores the colour's name or its
 * value.
 */
#include "dialogs/forms/farben.h"

#include "dialogs/kit/dialog_form.h"
#include "insert/palette_colours.h"
#include "platform/twips.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int Columns = 2;

// Fills the square and draws a dark gray border on its outer pixels. With side 16, the rectangle
// runs from 0 to 15.
QLabel* swatch(QWidget* parent, const QColor& colour, int side) {
    QPixmap square(side, side);
    square.fill(colour);
    QPainter frame(&square);
    frame.setPen(Qt::darkGray);
    frame.drawRect(0, 0, side - 1, side - 1);
    auto* label = new QLabel(parent);
    label->setPixmap(square);
    return label;
}

} // namespace

Farben::Farben(const Input& input, QWidget* parent)
    : TessilorDialog(QStringLiteral("Farben"), QStringLiteral("Farben"), parent), input_(input) {
    auto* column = new QVBoxLayout(this);
    useNames_ = checkBox(this, QStringLiteral("Kontr_Farbnamen"),
                         QStringLiteral("Farbnamen statt RGB-Werte benutzen "));
    // Checked only when names are both wanted and allowed. For example, useNames true with
    // namesAllowed false starts unchecked and disabled.
    useNames_->setChecked(input.useNames && input.namesAllowed);
    useNames_->setEnabled(input.namesAllowed);
    column->addWidget(useNames_);

    auto* grid = new QGridLayout;
    // 240 twips are a sixth of an inch, so at 96 dpi each swatch is 16 pixels square.
    const int side = twipsToPixels(240, logicalDpiX());
    int index = 0;
    for (const PaletteColour& colour : paletteColours()) {
        const QString caption = QString::fromLatin1(colour.caption);
        QPushButton* button =
            createButton(QLatin1String("Bef_") + QLatin1String(colour.name), caption);
        button->setAccessibleName(caption);
        button->setAutoDefault(true);
        connect(button, &QPushButton::clicked, this,
                [this, name = QString::fromLatin1(colour.name),
                 value = QString::fromLatin1(colour.value)] {
                    // The check box is read when the button is clicked, not when the button is
                    // built.
                    choose(useNames_->isChecked() ? name : value);
                });
        // With two columns, colour 5 lands in row 2, with its swatch in grid column 2 and its
        // button in column 3.
        const int row = index / Columns;
        const int left = (index % Columns) * 2;
        grid->addWidget(swatch(this, QColor(QLatin1String(colour.value)), side), row, left);
        grid->addWidget(button, row, left + 1);
        ++index;
    }
    column->addLayout(grid);

    auto* buttons = new QHBoxLayout;
    QPushButton* other = createButton(QStringLiteral("Bef_Weitere"), QStringLiteral("Weitere..."));
    other->setAutoDefault(true);
    connect(other, &QPushButton::clicked, this, &Farben::chooseOther);
    buttons->addWidget(other);
    buttons->addWidget(createCancelButton(QStringLiteral("Abbrechen")));
    column->addLayout(buttons);
    fixSizeTwips(3540, 4230);
}

Farben::Result Farben::result() const {
    return {colour_, useNames_->isChecked(), systemColour_};
}

void Farben::choose(const QString& colour) {
    colour_ = colour;
    accept();
}

void Farben::chooseOther() {
    // Without a system dialog, or when that dialog is cancelled, the palette stays open and
    // nothing is stored.
    if (!input_.chooseSystemColour)
        return;
    const std::optional<quint32> chosen = input_.chooseSystemColour(input_.lastColour);
    if (!chosen)
        return;
    systemColour_ = chosen;
    // A system colour is always stored as hex text, whatever the check box says. The raw value is
    // also returned in Result.systemColour.
    choose(hexColour(*chosen));
}
