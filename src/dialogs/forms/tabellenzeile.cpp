/*
 * Collects a table row's height, its horizontal and vertical alignment, and its background colour.
 * result() assembles RowFields from the TXT_Hoehe text, the two alignment frames and the
 * TXT_BGColor text.
 */
#include "dialogs/forms/tabellenzeile.h"

#include "dialogs/kit/dialog_fields.h"
#include "dialogs/kit/form_controls.h"
#include "dialogs/kit/table_alignment_frames.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

Tabellenzeile::Tabellenzeile(const Input& input, QWidget* parent)
    : TessilorDialog(QStringLiteral("Tabellenzeile"), QStringLiteral("Tabellenzeile"), parent) {
    auto* column = new QVBoxLayout(this);
    auto* height = new QGridLayout;
    addFieldRows(height, {{QStringLiteral("Zeilen&höhe:"),
                           filteredField(this, QStringLiteral("TXT_Hoehe"),
                                         KeyFilter::Kind::DigitPercent, 4)}});
    column->addLayout(height);
    // alignmentFrames adds the option groups that horizontalChoice and verticalChoice read back in
    // result().
    column->addLayout(alignmentFrames(this));
    auto* colour = new QGridLayout;
    const ColourField field = backgroundColourField(this, input.chooseColour, 3180, 500);
    addFieldRows(colour, {{QStringLiteral("Hintergrund&farbe:"), field.text, field.button}});
    column->addLayout(colour);
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
    column->addLayout(createOkCancelRow(ok, cancel));
    fixSizeTwips(5190, 3690);
}

Tabellenzeile::Result Tabellenzeile::result() const {
    // The brace order must follow the member order of RowFields: height, horizontal, vertical,
    // colour.
    return {textIn(*this, "TXT_Hoehe"), horizontalChoice(*this), verticalChoice(*this),
            textIn(*this, "TXT_BGColor")};
}
