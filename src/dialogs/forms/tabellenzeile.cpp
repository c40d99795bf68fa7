#include "dialogs/forms/tabellenzeile.h"

#include "insert/key_filter.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

Tabellenzeile::Tabellenzeile(const Input& input, QWidget* parent)
    : TessilorDialog(QStringLiteral("Tabellenzeile"), QStringLiteral("Tabellenzeile"), parent) {
    auto* column = new QVBoxLayout(this);
    auto* height = new QGridLayout;
    TXT_Hoehe = lineEdit(this, QStringLiteral("TXT_Hoehe"), 4);
    KeyFilter::install(TXT_Hoehe, KeyFilter::Kind::DigitPercent);
    addFieldRows(height, {{QStringLiteral("Zeilen&höhe:"), TXT_Hoehe}});
    column->addLayout(height);
    auto* frames = new QHBoxLayout;
    Ausrichtung = alignmentFrames(this);
    frames->addWidget(Ausrichtung.horizontal);
    frames->addWidget(Ausrichtung.vertical);
    column->addLayout(frames);
    auto* colour = new QGridLayout;
    TXT_BGColor = lineEdit(this, QStringLiteral("TXT_BGColor"));
    Bef_waehlen_BGColor = pictureButton(this, QStringLiteral("Bef_waehlen_BGColor"),
                                        QStringLiteral(":/icons/Font_Color.svg"),
                                        QStringLiteral("Hintergrundfarbe wählen"));
    addFieldRows(colour,
                 {{QStringLiteral("Hintergrund&farbe:"), TXT_BGColor, Bef_waehlen_BGColor}});
    column->addLayout(colour);
    column->addLayout(createOkCancelRow(Bef_OK, Bef_Abbrechen));
    connectPaletteButton(Bef_waehlen_BGColor, TXT_BGColor, input.chooseColour, 3180, 500);
    fixSizeTwips(5190, 3690);
}

Tabellenzeile::Result Tabellenzeile::result() const {
    return {TXT_Hoehe->text(), Ausrichtung.horizontalChoice(), Ausrichtung.verticalChoice(),
            TXT_BGColor->text()};
}
