#include "dialogs/forms/hr.h"

#include "dialogs/kit/alignment_choices.h"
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
    TXT_Size = lineEdit(this, QStringLiteral("TXT_Size"), 4);
    KeyFilter::install(TXT_Size, KeyFilter::Kind::Digit);
    TXT_Width = lineEdit(this, QStringLiteral("TXT_Width"), 4);
    KeyFilter::install(TXT_Width, KeyFilter::Kind::DigitPercent);
    addFieldRows(fields, {{QStringLiteral("SIZE (Dicke)"), TXT_Size},
                          {QStringLiteral("WIDTH (Breite)"), TXT_Width}});
    Kontr_noshade =
        checkBox(this, QStringLiteral("Kontr_noshade"), QStringLiteral("NOSHADE (Linie ohne 3D) "));
    fields->addWidget(Kontr_noshade, fields->rowCount(), 1, 1, 2);
    const FieldRow colour =
        colourRow(this, {"TXT_Color", "Bef_Color", "COLOR (Linienfarbe)", "Linienfarbe wählen"},
                  input.chooseColour, 2700, 500);
    TXT_Color = static_cast<QLineEdit*>(colour.control);
    addFieldRows(fields, {colour});
    column->addLayout(fields);

    Ausrichtung = optionFrame(this, QStringLiteral("Ausrichtung"), alignmentChoices);
    column->addWidget(Ausrichtung);

    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
    column->addLayout(createOkCancelRow(ok, cancel));
}

HR::Result HR::result() const {
    return {TXT_Size->text(), TXT_Width->text(), Kontr_noshade->isChecked(), TXT_Color->text(),
            alignmentAt(checkedIndex(Ausrichtung))};
}
