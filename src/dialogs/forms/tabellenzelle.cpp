#include "dialogs/forms/tabellenzelle.h"

#include "insert/key_filter.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr OptionChoice cellKinds[] = {
    {"Opt_TH", "Überschriftszelle TH "},
    {"Opt_TD", "Datenzelle TD "},
};

QLineEdit* numberField(QWidget* parent, const char* name, KeyFilter::Kind filter) {
    QLineEdit* field = lineEdit(parent, QString::fromLatin1(name), 4);
    KeyFilter::install(field, filter);
    return field;
}

} // namespace

Tabellenzelle::Tabellenzelle(const Input& input, QWidget* parent)
    : TessilorDialog(QStringLiteral("Tabellenzelle"), QStringLiteral("Tabellenzelle"), parent) {
    using K = KeyFilter::Kind;
    auto* column = new QVBoxLayout(this);
    column->setSpacing(6);
    Zellenart = optionFrame(this, QString(), cellKinds);
    Zellenart->setObjectName(QStringLiteral("Zellenart"));
    Zellenart->setAccessibleName(QStringLiteral("Zellenart"));
    Opt_TH = findChild<QRadioButton*>(QStringLiteral("Opt_TH"));
    Opt_TD = findChild<QRadioButton*>(QStringLiteral("Opt_TD"));
    Opt_TD->setChecked(true);
    sideBySide(Zellenart);
    column->addWidget(Zellenart);

    auto* fields = new QGridLayout;
    TXT_Breite = numberField(this, "TXT_Breite", K::DigitPercent);
    TXT_Hoehe = numberField(this, "TXT_Hoehe", K::DigitPercent);
    TXT_colspan = numberField(this, "TXT_colspan", K::Digit);
    TXT_rowspan = numberField(this, "TXT_rowspan", K::Digit);
    TXT_border = numberField(this, "TXT_border", K::Digit);
    TXT_padding = numberField(this, "TXT_padding", K::DigitPercent);
    const FieldRow pairs[][2] = {
        {{QStringLiteral("Zellen&breite"), TXT_Breite}, {QStringLiteral("Zellen&höhe"), TXT_Hoehe}},
        {{QStringLiteral("&COLSPAN"), TXT_colspan}, {QStringLiteral("&ROWSPAN"), TXT_rowspan}},
        {{QStringLiteral("BOR&DER"), TXT_border}, {QStringLiteral("&PADDING"), TXT_padding}},
    };
    for (int row = 0; row < 3; ++row) {
        for (int side = 0; side < 2; ++side) {
            const FieldRow& field = pairs[row][side];
            fields->addWidget(labelFor(field.control, field.caption), row, side * 2);
            fields->addWidget(field.control, row, side * 2 + 1);
        }
    }
    column->addLayout(fields);
    TXT_border->setEnabled(input.css);
    TXT_padding->setEnabled(input.css);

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
    addFieldRows(colour, {{QStringLiteral("Hintergrund&farbe"), TXT_BGColor, Bef_waehlen_BGColor}});
    column->addLayout(colour);
    Kontr_nowrap = checkBox(this, QStringLiteral("Kontr_nowrap"),
                            QStringLiteral("automatischen &Zeilenumbruch ausschalten "));
    column->addWidget(Kontr_nowrap);

    column->addLayout(createOkCancelRow(Bef_OK, Bef_Abbrechen));
    connectPaletteButton(Bef_waehlen_BGColor, TXT_BGColor, input.chooseColour, 3700, 1250);
    fixSizeTwips(5175, 5775);
}

Tabellenzelle::Result Tabellenzelle::result() const {
    Result r;
    r.heading = Opt_TH->isChecked();
    r.width = TXT_Breite->text();
    r.height = TXT_Hoehe->text();
    r.colspan = TXT_colspan->text();
    r.rowspan = TXT_rowspan->text();
    r.border = TXT_border->text();
    r.padding = TXT_padding->text();
    r.horizontal = Ausrichtung.horizontalChoice();
    r.vertical = Ausrichtung.verticalChoice();
    r.bgColor = TXT_BGColor->text();
    r.nowrap = Kontr_nowrap->isChecked();
    return r;
}
