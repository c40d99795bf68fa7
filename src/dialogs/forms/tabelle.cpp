/*
 * Collects a table's settings in two columns. The left column holds counts and border spacing; the
 * right holds width, height, background colour and background image. Below them come the table
 * alignment and a caption with its position above or below the table. OK builds result() and
 * accepts only when the caller's fits callback is missing or returns true. In CSS mode cellpadding
 * is disabled and the border check box does not touch the border width. In HTML mode the border
 * width starts at "1" and follows the check box.
 */
#include "dialogs/forms/tabelle.h"

#include "dialogs/kit/dialog_fields.h"
#include "dialogs/kit/dialog_form.h"
#include "dialogs/kit/form_controls.h"
#include "dialogs/kit/table_alignment_frames.h"
#include "insert/key_filter.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using K = KeyFilter::Kind;

// result() casts the checked index to TableAlignment, so this order decides each value: Standard
// 0, links 1, zentriert 2, rechts 3.
constexpr OptionChoice alignments[] = {
    {"Opt_Standard", "Standard "},
    {"Opt_links", "links "},
    {"Opt_zentriert", "zentriert "},
    {"Opt_rechts", "rechts "},
};

// Only Opt_unten is read back. Any other state means the caption goes above the table.
constexpr OptionChoice captionSides[] = {
    {"Opt_oben", "über der Tabelle "},
    {"Opt_unten", "unter der Tabelle "},
};

// Maps each object name to the TableFields member that readTexts fills. TXT_BGColor is not created
// under that name in this file, so it relies on the field built by backgroundColourField.
constexpr TextMember<TableFields> texts[] = {
    {"TXT_Spalten", &TableFields::columns},
    {"TXT_Zeilen", &TableFields::rows},
    {"TXT_Border", &TableFields::borderWidth},
    {"TXT_cellpadding", &TableFields::cellpadding},
    {"TXT_cellspacing", &TableFields::cellspacing},
    {"TXT_Breite", &TableFields::width},
    {"TXT_Hoehe", &TableFields::height},
    {"TXT_BGColor", &TableFields::bgColor},
    {"TXT_Dateiname", &TableFields::backgroundImage},
    {"TXT_caption", &TableFields::caption},
};

// Number field with the given filter: Digit for counts and border sizes, DigitPercent for width
// and height.
QLineEdit* numberField(QWidget* parent, const char* name, K filter) {
    return filteredField(parent, QLatin1String(name), filter, 4);
}

} // namespace

Tabelle::Tabelle(const Input& input, QWidget* parent)
    : TessilorDialog(QStringLiteral("Tabelle"), QStringLiteral("Tabelle"), parent),
      css_(input.css) {
    auto* column = new QVBoxLayout(this);
    column->setSpacing(4);
    column->setContentsMargins(8, 6, 8, 6);
    auto* columns = new QHBoxLayout;
    auto* counts = new QGridLayout;
    counts->setVerticalSpacing(3);
    addFieldRows(counts,
                 {{QStringLiteral("Anzahl &Spalten"), numberField(this, "TXT_Spalten", K::Digit)},
                  {QStringLiteral("Anzahl &Zeilen"), numberField(this, "TXT_Zeilen", K::Digit)}});
    border_ = checkBox(this, QStringLiteral("Kontr_Border"), QStringLiteral("&Rahmen/Gitternetz "));
    border_->setChecked(true);
    // The check box takes the next free row after the two count rows and spans both columns.
    counts->addWidget(border_, counts->rowCount(), 0, 1, 2);
    borderWidth_ = numberField(this, "TXT_Border", K::Digit);
    QLineEdit* cellpadding = numberField(this, "TXT_cellpadding", K::Digit);
    addFieldRows(
        counts, {{QStringLiteral("A&ußenrahmen"), borderWidth_},
                 {QStringLiteral("CELL&PADDING"), cellpadding},
                 {QStringLiteral("CELLSPA&CING"), numberField(this, "TXT_cellspacing", K::Digit)}});
    columns->addLayout(counts);

    auto* looks = new QGridLayout;
    looks->setVerticalSpacing(3);
    QLineEdit* width = numberField(this, "TXT_Breite", K::DigitPercent);
    QLineEdit* height = numberField(this, "TXT_Hoehe", K::DigitPercent);
    const ColourField colour = backgroundColourField(this, input.chooseColour, 3900, 520);
    QLineEdit* picture = lineEdit(this, QStringLiteral("TXT_Dateiname"));
    QToolButton* browse = browseButton(this, QStringLiteral("Bef_Suchen"),
                                       QStringLiteral("Hintergrundgrafik suchen"));
    addFieldRows(looks, {{QStringLiteral("Tabellen&breite"), width},
                         {QStringLiteral("Tabellen&höhe"), height},
                         {QStringLiteral("Hintergrund&farbe"), colour.text, colour.button},
                         {QStringLiteral("Hintergrund&grafik"), picture, browse}});
    // A stretch on an empty row below the last field keeps the right column's rows packed at the
    // top.
    looks->setRowStretch(looks->rowCount(), 1);
    columns->addLayout(looks);
    column->addLayout(columns);

    QGroupBox* alignment = optionFrame(this, QStringLiteral("Ausrichtung der Tabelle"), alignments);
    // result() finds this group by the object name set here.
    alignment->setObjectName(QStringLiteral("Ausrichtung"));
    sideBySide(alignment);
    column->addWidget(alignment);

    auto* captionRow = new QGridLayout;
    QLineEdit* caption = lineEdit(this, QStringLiteral("TXT_caption"));
    const bool umlaute = input.umlaute;
    // The caption's entity filter reads a captured copy of the umlaute flag.
    KeyFilter::install(caption, K::Entity, [umlaute] { return umlaute; });
    addFieldRows(captionRow, {{QStringLiteral("Tabellen&titel"), caption}});
    // An untitled, borderless option group placed at row 1, column 1 of the caption grid, under
    // the caption row.
    QGroupBox* captionSide = optionFrame(this, QString(), captionSides);
    captionSide->setObjectName(QStringLiteral("Titelposition"));
    captionSide->setAccessibleName(QStringLiteral("Position des Tabellentitels"));
    captionSide->setFlat(true);
    captionSide->setStyleSheet(QStringLiteral("QGroupBox { border: 0; margin: 0; padding: 0; }"));
    sideBySide(captionSide);
    captionRow->addWidget(captionSide, 1, 1);
    column->addLayout(captionRow);

    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
    column->addLayout(createOkCancelRow(ok, cancel, false));
    // fits is copied into the handler. result() is rebuilt on every OK click, and an empty fits
    // always accepts.
    connect(ok, &QPushButton::clicked, this, [this, fits = input.fits] {
        if (!fits || fits(result()))
            accept();
    });

    connectBrowseButton(browse, picture, input.browse);
    connect(border_, &QCheckBox::toggled, this, &Tabelle::borderToggled);
    // CSS mode disables cellpadding and leaves the border width empty and enabled. HTML mode
    // prefills the border width with "1" to match the checked border box.
    if (css_)
        cellpadding->setEnabled(false);
    else
        borderWidth_->setText(QStringLiteral("1"));
    fixSizeTwips(6765, 4335);
}

void Tabelle::borderToggled(bool shown) {
    // In CSS mode toggling the box leaves the border width exactly as typed.
    if (css_)
        return;
    borderWidth_->setEnabled(shown);
    // Unchecking writes "0" and disables the field. Checking again writes "1" and overwrites any
    // value the user typed.
    borderWidth_->setText(shown ? QStringLiteral("1") : QStringLiteral("0"));
}

Tabelle::Result Tabelle::result() const {
    Result r;
    readTexts<TableFields>(*this, texts, r);
    // The border flag comes from the check box itself, whatever the border width text says.
    r.border = border_->isChecked();
    r.alignment = static_cast<TableAlignment>(
        checkedIndex(findChild<const QGroupBox*>(QStringLiteral("Ausrichtung"))));
    // True only when the "unter der Tabelle" option is checked.
    r.captionBelow = checkedIn(*this, "Opt_unten");
    return r;
}
