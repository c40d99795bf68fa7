#include "dialogs/forms/hr.h"

#include "dialogs/kit/alignment_choices.h"
#include "dialogs/kit/dialog_form.h"
#include "insert/key_filter.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

HR::HR(const Input& input, QWidget* parent)
    : TessilorDialog(QStringLiteral("HR"), QStringLiteral("Horizontal Rule"), parent) {
    auto* column = new QVBoxLayout(this);
    column->setSizeConstraint(QLayout::SetFixedSize);
    auto* fields = new QGridLayout;
    TXT_Size = lineEdit(this, QStringLiteral("TXT_Size"), 4);
    KeyFilter::install(TXT_Size, KeyFilter::Kind::Digit);
    TXT_Width = lineEdit(this, QStringLiteral("TXT_Width"), 4);
    KeyFilter::install(TXT_Width, KeyFilter::Kind::DigitPercent);
    addFieldRows(fields, {{QStringLiteral("SIZE (Dicke)"), TXT_Size},
                          {QStringLiteral("WIDTH (Breite)"), TXT_Width}});
    Kontr_noshade =
        checkBox(this, QStringLiteral("Kontr_noshade"), QStringLiteral("NOSHADE (Linie ohne 3D) "));
    fields->addWidget(Kontr_noshade, fields->rowCount(), 1, 1, 2);
    TXT_Color = lineEdit(this, QStringLiteral("TXT_Color"));
    Bef_Color =
        pictureButton(this, QStringLiteral("Bef_Color"), QStringLiteral(":/icons/Font_Color.svg"),
                      QStringLiteral("Linienfarbe wählen"));
    connectPaletteButton(Bef_Color, TXT_Color, input.chooseColour, 2700, 500);
    addFieldRows(fields, {{QStringLiteral("COLOR (Linienfarbe)"), TXT_Color, Bef_Color}});
    column->addLayout(fields);

    Ausrichtung = optionFrame(this, QStringLiteral("Ausrichtung"), alignmentChoices);
    Opt_Standard = optionIn(Ausrichtung, "Opt_Standard");
    Opt_links = optionIn(Ausrichtung, "Opt_links");
    Opt_zentriert = optionIn(Ausrichtung, "Opt_zentriert");
    Opt_rechts = optionIn(Ausrichtung, "Opt_rechts");
    column->addWidget(Ausrichtung);

    column->addLayout(createOkCancelRow(Bef_OK, Bef_Abbrechen));
}

HR::Result HR::result() const {
    return {TXT_Size->text(), TXT_Width->text(), Kontr_noshade->isChecked(), TXT_Color->text(),
            alignmentAt(checkedIndex(Ausrichtung))};
}
