/*
 * Builds the horizontal rule dialog: size and width fields, a NOSHADE box, a colour row with a
 * palette button, and an alignment frame. result() returns them together as RuleFields.
 */
#include "dialogs/forms/hr.h"

#include "dialogs/kit/alignment_choices.h"
#include "dialogs/kit/dialog_fields.h"
#include "dialogs/kit/field_rows.h"
#include "insert/key_filter.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

HR::HR(const Input& input, QWidget* parent)
    : TessilorDialog(QStringLiteral("HR"), QStringLiteral("Horizontal Rule"), parent) {
    auto* column = new QVBoxLayout(this);
    column->setSizeConstraint(QLayout::SetFixedSize);
    auto* fields = new QGridLayout;
    QLineEdit* size = lineEdit(this, QStringLiteral("TXT_Size"), 4);
    KeyFilter::install(size, KeyFilter::Kind::Digit);
    QLineEdit* width = lineEdit(this, QStringLiteral("TXT_Width"), 4);
    // Width gets the DigitPercent filter, unlike size, which gets Digit.
    KeyFilter::install(width, KeyFilter::Kind::DigitPercent);
    addFieldRows(fields, {{QStringLiteral("SIZE (Dicke)"), size},
                          {QStringLiteral("WIDTH (Breite)"), width}});
    // Placed in the next free row, starting at grid column 1 and spanning two columns.
    fields->addWidget(
        checkBox(this, QStringLiteral("Kontr_noshade"), QStringLiteral("NOSHADE (Linie ohne 3D) ")),
        fields->rowCount(), 1, 1, 2);
    addFieldRows(
        fields,
        {colourRow(this, {"TXT_Color", "Bef_Color", "COLOR (Linienfarbe)", "Linienfarbe wählen"},
                   input.chooseColour, 2700, 500)});
    column->addLayout(fields);

    Ausrichtung = optionFrame(this, QStringLiteral("Ausrichtung"), alignmentChoices);
    column->addWidget(Ausrichtung);

    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
    column->addLayout(createOkCancelRow(ok, cancel));
}

HR::Result HR::result() const {
    // Values are passed by position in RuleFields order: size, width, noshade, colour, then the
    // alignment from the checked option.
    return {textIn(*this, "TXT_Size"), textIn(*this, "TXT_Width"),
            checkedIn(*this, "Kontr_noshade"), textIn(*this, "TXT_Color"),
            alignmentAt(checkedIndex(Ausrichtung))};
}
