#include "dialogs/forms/tabelle.h"

#include "dialogs/kit/dialog_form.h"
#include "dialogs/kit/table_alignment_frames.h"
#include "insert/key_filter.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr OptionChoice alignments[] = {
    {"Opt_Standard", "Standard "},
    {"Opt_links", "links "},
    {"Opt_zentriert", "zentriert "},
    {"Opt_rechts", "rechts "},
};

constexpr OptionChoice captionSides[] = {
    {"Opt_oben", "über der Tabelle "},
    {"Opt_unten", "unter der Tabelle "},
};

QLineEdit* numberField(QWidget* parent, const char* name, KeyFilter::Kind filter) {
    QLineEdit* field = lineEdit(parent, QString::fromLatin1(name), 4);
    KeyFilter::install(field, filter);
    return field;
}

} // namespace

Tabelle::Tabelle(const Input& input, QWidget* parent)
    : TessilorDialog(QStringLiteral("Tabelle"), QStringLiteral("Tabelle"), parent),
      css_(input.css) {
    using K = KeyFilter::Kind;
    auto* column = new QVBoxLayout(this);
    column->setSpacing(4);
    column->setContentsMargins(8, 6, 8, 6);
    auto* columns = new QHBoxLayout;
    auto* counts = new QGridLayout;
    counts->setVerticalSpacing(3);
    TXT_Spalten = numberField(this, "TXT_Spalten", K::Digit);
    TXT_Zeilen = numberField(this, "TXT_Zeilen", K::Digit);
    addFieldRows(counts, {{QStringLiteral("Anzahl &Spalten"), TXT_Spalten},
                          {QStringLiteral("Anzahl &Zeilen"), TXT_Zeilen}});
    Kontr_Border =
        checkBox(this, QStringLiteral("Kontr_Border"), QStringLiteral("&Rahmen/Gitternetz "));
    Kontr_Border->setChecked(true);
    counts->addWidget(Kontr_Border, counts->rowCount(), 0, 1, 2);
    TXT_Border = numberField(this, "TXT_Border", K::Digit);
    TXT_cellpadding = numberField(this, "TXT_cellpadding", K::Digit);
    TXT_cellspacing = numberField(this, "TXT_cellspacing", K::Digit);
    addFieldRows(counts, {{QStringLiteral("A&ußenrahmen"), TXT_Border},
                          {QStringLiteral("CELL&PADDING"), TXT_cellpadding},
                          {QStringLiteral("CELLSPA&CING"), TXT_cellspacing}});
    columns->addLayout(counts);

    auto* looks = new QGridLayout;
    looks->setVerticalSpacing(3);
    TXT_Breite = numberField(this, "TXT_Breite", K::DigitPercent);
    TXT_Hoehe = numberField(this, "TXT_Hoehe", K::DigitPercent);
    TXT_BGColor = lineEdit(this, QStringLiteral("TXT_BGColor"));
    Bef_waehlen_BGColor = pictureButton(this, QStringLiteral("Bef_waehlen_BGColor"),
                                        QStringLiteral(":/icons/Font_Color.svg"),
                                        QStringLiteral("Hintergrundfarbe wählen"));
    TXT_Dateiname = lineEdit(this, QStringLiteral("TXT_Dateiname"));
    Bef_Suchen = browseButton(this, QStringLiteral("Bef_Suchen"),
                              QStringLiteral("Hintergrundgrafik suchen"));
    addFieldRows(looks, {{QStringLiteral("Tabellen&breite"), TXT_Breite},
                         {QStringLiteral("Tabellen&höhe"), TXT_Hoehe},
                         {QStringLiteral("Hintergrund&farbe"), TXT_BGColor, Bef_waehlen_BGColor},
                         {QStringLiteral("Hintergrund&grafik"), TXT_Dateiname, Bef_Suchen}});
    looks->setRowStretch(looks->rowCount(), 1);
    columns->addLayout(looks);
    column->addLayout(columns);

    Ausrichtung = optionFrame(this, QStringLiteral("Ausrichtung der Tabelle"), alignments);
    Ausrichtung->setObjectName(QStringLiteral("Ausrichtung"));
    sideBySide(Ausrichtung);
    column->addWidget(Ausrichtung);
    Opt_Standard = findChild<QRadioButton*>(QStringLiteral("Opt_Standard"));
    Opt_links = findChild<QRadioButton*>(QStringLiteral("Opt_links"));
    Opt_zentriert = findChild<QRadioButton*>(QStringLiteral("Opt_zentriert"));
    Opt_rechts = findChild<QRadioButton*>(QStringLiteral("Opt_rechts"));

    auto* captionRow = new QGridLayout;
    TXT_caption = lineEdit(this, QStringLiteral("TXT_caption"));
    const bool umlaute = input.umlaute;
    KeyFilter::install(TXT_caption, K::Entity, [umlaute] { return umlaute; });
    addFieldRows(captionRow, {{QStringLiteral("Tabellen&titel"), TXT_caption}});
    Titelposition = optionFrame(this, QString(), captionSides);
    Titelposition->setObjectName(QStringLiteral("Titelposition"));
    Titelposition->setAccessibleName(QStringLiteral("Position des Tabellentitels"));
    Titelposition->setFlat(true);
    Titelposition->setStyleSheet(QStringLiteral("QGroupBox { border: 0; margin: 0; padding: 0; }"));
    sideBySide(Titelposition);
    captionRow->addWidget(Titelposition, 1, 1);
    column->addLayout(captionRow);
    Opt_oben = findChild<QRadioButton*>(QStringLiteral("Opt_oben"));
    Opt_unten = findChild<QRadioButton*>(QStringLiteral("Opt_unten"));

    column->addLayout(createOkCancelRow(Bef_OK, Bef_Abbrechen, false));
    connect(Bef_OK, &QPushButton::clicked, this, [this, fits = input.fits] {
        if (!fits || fits(result()))
            accept();
    });

    connectPaletteButton(Bef_waehlen_BGColor, TXT_BGColor, input.chooseColour, 3900, 520);
    connectBrowseButton(Bef_Suchen, TXT_Dateiname, input.browse);
    connect(Kontr_Border, &QCheckBox::clicked, this, &Tabelle::borderClicked);
    if (css_)
        TXT_cellpadding->setEnabled(false);
    else
        TXT_Border->setText(QStringLiteral("1"));
    fixSizeTwips(6765, 4335);
}

void Tabelle::borderClicked() {
    if (css_)
        return;
    const bool shown = Kontr_Border->isChecked();
    TXT_Border->setEnabled(shown);
    TXT_Border->setText(shown ? QStringLiteral("1") : QStringLiteral("0"));
}

Tabelle::Result Tabelle::result() const {
    Result r;
    r.columns = TXT_Spalten->text();
    r.rows = TXT_Zeilen->text();
    r.border = Kontr_Border->isChecked();
    r.borderWidth = TXT_Border->text();
    r.cellpadding = TXT_cellpadding->text();
    r.cellspacing = TXT_cellspacing->text();
    r.width = TXT_Breite->text();
    r.height = TXT_Hoehe->text();
    r.bgColor = TXT_BGColor->text();
    r.backgroundImage = TXT_Dateiname->text();
    r.alignment = static_cast<TableAlignment>(checkedIndex(Ausrichtung));
    r.caption = TXT_caption->text();
    r.captionBelow = Opt_unten->isChecked();
    return r;
}
