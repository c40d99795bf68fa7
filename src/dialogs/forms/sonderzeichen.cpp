/*
 * Builds a grid of fixed-size buttons, one for each entry in the table below, each showing its
 * character in Arial at the entry's point size and weight. Clicking a button stores the entry's
 * entity text in the result and accepts the dialog. Grid positions come from a running index: row
 * is index / Columns and column is index % Columns. The 36 entries therefore fill rows 0 to 3
 * completely and columns 0 to 3 of row 4, which leaves the rest of row 4 free for the cancel
 * button.
 */
#include "dialogs/forms/sonderzeichen.h"

#include "platform/twips.h"

#include <QGridLayout>
#include <QPushButton>

namespace {

// One button's data: its object name, the single UTF-16 code unit it shows, the entity text used
// as tooltip, accessible name and result, and the font's point size and bold flag.
struct CharacterButton {
    const char* name;
    char16_t character;
    const char* entity;
    double points;
    bool bold;
};

// Buttons per grid row. For example, index 10 lands at row 1, column 2.
constexpr int Columns = 8;

// Five rows of up to eight buttons, left to right.
constexpr CharacterButton buttons[] = {
    {"Bef_Paragraph", u'\u00A7', "&sect;", 11.25, false},
    {"Bef_Grad", u'\u00B0', "&deg;", 11.25, false},
    {"Bef_hoch1", u'\u00B9', "&sup1;", 11.25, false},
    {"Bef_hoch2", u'\u00B2', "&sup2;", 11.25, false},
    {"Bef_hoch3", u'\u00B3', "&sup3;", 11.25, false},
    {"Bef_Copyright", u'\u00A9', "&copy;", 11.25, false},
    {"Bef_Registered", u'\u00AE', "&reg;", 11.25, false},
    {"Bef_Trademark", u'\u2122', "&trade;", 11.25, false},
    {"Bef_14", u'\u00BC', "&frac14;", 11.25, false},
    {"Bef_12", u'\u00BD', "&frac12;", 11.25, false},
    {"Bef_34", u'\u00BE', "&frac34;", 11.25, false},
    {"Bef_plusminus", u'\u00B1', "&plusmn;", 11.25, false},
    {"Bef_mal", u'\u00D7', "&times;", 11.25, false},
    {"Bef_geteilt", u'\u00F7', "&divide;", 11.25, false},
    {"Bef_Promill", u'\u2030', "&permil;", 11.25, false},
    {"Bef_micro", u'\u00B5', "&micro;", 11.25, false},
    {"Bef_laquo", u'\u00AB', "&laquo;", 11.25, false},
    {"Bef_raquo", u'\u00BB', "&raquo;", 11.25, false},
    {"Bef_sbquo", u'\u201A', "&sbquo;", 11.25, true},
    {"Bef_lsquo", u'\u2018', "&lsquo;", 11.25, true},
    {"Bef_rsquo", u'\u2019', "&rsquo;", 11.25, true},
    {"Bef_bdquo", u'\u201E', "&bdquo;", 11.25, true},
    {"Bef_ldquo", u'\u201C', "&ldquo;", 11.25, true},
    {"Bef_rdquo", u'\u201D', "&rdquo;", 11.25, true},
    {"Bef_lsaquo", u'\u2039', "&lsaquo;", 11.25, false},
    {"Bef_rsaquo", u'\u203A', "&rsaquo;", 11.25, false},
    {"Bef_Bullet", u'\u2022', "&bull;", 11.25, false},
    {"Bef_middot", u'\u00B7', "&middot;", 9, true},
    {"Bef_ndash", u'\u2013', "&ndash;", 11.25, false},
    {"Bef_mdash", u'\u2014', "&mdash;", 11.25, false},
    {"Bef_hellip", u'\u2026', "&hellip;", 11.25, false},
    {"Bef_Absatz", u'\u00B6', "&para;", 11.25, false},
    {"Bef_eacute", u'\u00E9', "&eacute;", 9.75, false},
    {"Bef_egrave", u'\u00E8', "&egrave;", 9.75, false},
    {"Bef_aacute", u'\u00E1', "&aacute;", 9.75, false},
    {"Bef_agrave", u'\u00E0', "&agrave;", 9.75, false},
};

} // namespace

Sonderzeichen::Sonderzeichen(const Input&, QWidget* parent)
    : TessilorDialog(QStringLiteral("Sonderzeichen"), QStringLiteral("Sonderzeichen"), parent) {
    const double dpi = logicalDpiX();
    // The button side is given in twips and converted at the horizontal logical DPI, so the button
    // size follows the screen's scaling.
    const int side = twipsToPixels(330, dpi);
    auto* grid = new QGridLayout(this);
    grid->setSpacing(2);
    int index = 0;
    for (const CharacterButton& b : buttons) {
        const QString character(QChar(b.character));
        auto* button = new QPushButton(character, this);
        button->setObjectName(QString::fromLatin1(b.name));
        // The accessible name pairs the glyph with its entity text, for example "§ &sect;".
        button->setAccessibleName(character + QLatin1Char(' ') + QString::fromLatin1(b.entity));
        button->setToolTip(QString::fromLatin1(b.entity));
        // With auto-default off, a character button does not become the default button when it has
        // focus, so Enter does not pick a character.
        button->setAutoDefault(false);
        QFont face(QStringLiteral("Arial"));
        face.setPointSizeF(b.points);
        face.setBold(b.bold);
        button->setFont(face);
        button->setFixedSize(side, side);
        // The entity is copied into a QString here and captured by value, so each lambda holds its
        // own text.
        const QString entity = QString::fromLatin1(b.entity);
        connect(button, &QPushButton::clicked, this, [this, entity] {
            // result_ is set only by a click. Cancelling leaves it default-constructed, with an
            // empty entity.
            result_.entity = entity;
            accept();
        });
        grid->addWidget(button, index / Columns, index % Columns);
        ++index;
    }
    QPushButton* cancel = createCancelButton(QStringLiteral("Abbrechen"));
    // Cancel spans columns 4 to 7 of row 4, aligned right, in the space after the last four
    // characters. More than 36 entries would overlap it.
    grid->addWidget(cancel, 4, 4, 1, 4, Qt::AlignRight);
    // Fixes the whole dialog's size, given in twips.
    fixSizeTwips(3615, 2970);
}
