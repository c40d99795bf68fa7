/*
 * Collects one table cell's settings: its kind (heading TH or data TD, with TD preselected), six
 * number fields in a three-row grid, alignment, background colour and a no-wrap flag. The border
 * and padding fields are enabled only in CSS mode. result() reads the text fields through the
 * texts table, heading from Opt_TH, alignment from the frames and nowrap from its check box.
 */
#include "dialogs/forms/tabellenzelle.h"

#include "dialogs/kit/dialog_fields.h"
#include "dialogs/kit/form_controls.h"
#include "dialogs/kit/table_alignment_frames.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using K = KeyFilter::Kind;

constexpr OptionChoice cellKinds[] = {
    {"Opt_TH", "Überschriftszelle TH "},
    {"Opt_TD", "Datenzelle TD "},
};

// The small number fields, two a line: name, caption, filter.
struct NumberField {
    const char* name;
    const char* caption;
    K filter;
};
// Each row holds two fields. Side 0 goes to grid columns 0 and 1, side 1 to columns 2 and 3.
constexpr NumberField numberFields[][2] = {
    {{"TXT_Breite", "Zellen&breite", K::DigitPercent},
     {"TXT_Hoehe", "Zellen&höhe", K::DigitPercent}},
    {{"TXT_colspan", "&COLSPAN", K::Digit}, {"TXT_rowspan", "&ROWSPAN", K::Digit}},
    {{"TXT_border", "BOR&DER", K::Digit}, {"TXT_padding", "&PADDING", K::DigitPercent}},
};

constexpr TextMember<CellFields> texts[] = {
    {"TXT_Breite", &CellFields::width},    {"TXT_Hoehe", &CellFields::height},
    {"TXT_colspan", &CellFields::colspan}, {"TXT_rowspan", &CellFields::rowspan},
    {"TXT_border", &CellFields::border},   {"TXT_padding", &CellFields::padding},
    {"TXT_BGColor", &CellFields::bgColor},
};

} // namespace

Tabellenzelle::Tabellenzelle(const Input& input, QWidget* parent)
    : TessilorDialog(QStringLiteral("Tabellenzelle"), QStringLiteral("Tabellenzelle"), parent) {
    auto* column = new QVBoxLayout(this);
    column->setSpacing(6);
    QGroupBox* kind = optionFrame(this, QString(), cellKinds);
    kind->setObjectName(QStringLiteral("Zellenart"));
    kind->setAccessibleName(QStringLiteral("Zellenart"));
    // With TD preselected, heading stays false until the user picks TH.
    optionIn(kind, "Opt_TD")->setChecked(true);
    sideBySide(kind);
    column->addWidget(kind);

    auto* grid = new QGridLayout;
    for (int row = 0; row < 3; ++row) {
        for (int side = 0; side < 2; ++side) {
            const NumberField& field = numberFields[row][side];
            QLineEdit* box = filteredField(this, QLatin1String(field.name), field.filter, 4);
            // Labels go in column side * 2 and fields in side * 2 + 1. For example, PADDING (row
            // 2, side 1) has its label in column 2 and its field in column 3.
            grid->addWidget(labelFor(box, QString::fromUtf8(field.caption)), row, side * 2);
            grid->addWidget(box, row, side * 2 + 1);
        }
    }
    column->addLayout(grid);
    // The findChild result is used without a check, so both names must stay in numberFields.
    for (const char* cssOnly : {"TXT_border", "TXT_padding"})
        findChild<QLineEdit*>(QLatin1String(cssOnly))->setEnabled(input.css);

    column->addLayout(alignmentFrames(this));

    auto* colour = new QGridLayout;
    const ColourField field = backgroundColourField(this, input.chooseColour, 3700, 1250);
    addFieldRows(colour, {{QStringLiteral("Hintergrund&farbe"), field.text, field.button}});
    column->addLayout(colour);
    column->addWidget(checkBox(this, QStringLiteral("Kontr_nowrap"),
                               QStringLiteral("automatischen &Zeilenumbruch ausschalten ")));

    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
    column->addLayout(createOkCancelRow(ok, cancel));
    fixSizeTwips(5175, 5775);
}

// Number fields, colour and no-wrap come by object name. Kind and alignment come from the checked
// options.
Tabellenzelle::Result Tabellenzelle::result() const {
    Result r;
    readTexts<CellFields>(*this, texts, r);
    r.heading = checkedIn(*this, "Opt_TH");
    r.horizontal = horizontalChoice(*this);
    r.vertical = verticalChoice(*this);
    r.nowrap = checkedIn(*this, "Kontr_nowrap");
    return r;
}
