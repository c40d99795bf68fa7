/*
 * Builds the input dialog for a number field or a slider, chosen by two radio buttons. The value,
 * MIN, MAX and STEP fields accept only decimal input. Toggling the number option turns the
 * placeholder, readonly and required controls on or off together. result() passes "range" or
 * "number" as the type to inputFieldsOf.
 */
#include "dialogs/forms/number1.h"

#include "dialogs/kit/dialog_form.h"
#include "dialogs/kit/form_controls.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// MIN, MAX and STEP pass a length limit of 8; the value field keeps the default.
QLineEdit* decimal(QWidget* parent, const char* name, int maxLength = 0) {
    return filteredField(parent, QString::fromLatin1(name), KeyFilter::Kind::Decimal, maxLength);
}

} // namespace

Number1::Number1(const Input& input, QWidget* parent)
    : InputDialog(QStringLiteral("Number1"), QStringLiteral("NUMBER / RANGE"), parent) {
    QRadioButton* number = optionButton(this, QStringLiteral("Opt_Number"),
                                        QStringLiteral("Eingabefeld für Zahlen erstellen "));
    QRadioButton* range =
        optionButton(this, QStringLiteral("Opt_Range"), QStringLiteral("Schieberegler erstellen "));
    QLineEdit* name = nameField(this);
    QLineEdit* value = decimal(this, "TXT_Value");
    QLineEdit* placeholder = entityField(this, QStringLiteral("TXT_Placeholder"), input.umlaute);
    // This is set before the connect below, so the lambda does not run for the initial state.
    number->setChecked(true);

    QVBoxLayout* column = formColumn(this);
    column->addWidget(number);
    column->addWidget(range);
    auto* grid = new QGridLayout;
    addFieldRows(grid, {{QStringLiteral("Objektname:"), name},
                        {QStringLiteral("Vorgabewert:"), value},
                        {QStringLiteral("Platzhalter:"), placeholder}});
    column->addLayout(grid);
    column->addLayout(fieldLine({{QStringLiteral("MIN"), decimal(this, "TXT_Min", 8)},
                                 {QStringLiteral("MAX"), decimal(this, "TXT_Max", 8)},
                                 {QStringLiteral("STEP"), decimal(this, "TXT_Step", 8)}}));
    finishInputForm(column);

    // These boxes are looked up only after finishInputForm, because this constructor creates
    // neither of them itself.
    auto* readonly = findChild<QCheckBox*>(QStringLiteral("Kontr_readonly"));
    auto* required = findChild<QCheckBox*>(QStringLiteral("Kontr_required"));
    // Only the number button is connected. Choosing the slider clears this exclusive button, and
    // the resulting toggled(false) disables the three controls.
    connect(number, &QRadioButton::toggled, this, [=](bool on) {
        enableField(placeholder, on);
        enableCheckBox(readonly, on);
        enableCheckBox(required, on);
    });
    fixSizeTwips(5535, 4170);
}

Number1::Result Number1::result() const {
    return inputFieldsOf(*this, checkedIn(*this, "Opt_Range") ? QStringLiteral("range")
                                                              : QStringLiteral("number"));
}
