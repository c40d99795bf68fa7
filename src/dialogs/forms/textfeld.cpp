/*
 * Builds the single-line text input dialog. It has a type combo, name, value and placeholder
 * boxes, three digit-filtered size boxes, and the tail that finishInputForm adds, which returns a
 * datalist check box. The type combo enables or disables that check box. result() hands the dialog
 * to inputFieldsOf together with the chosen type in lower case.
 */
#include "dialogs/forms/textfeld.h"

#include "dialogs/kit/dialog_form.h"
#include "dialogs/kit/form_controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

QLineEdit* digits(QWidget* parent, const char* name) {
    return filteredField(parent, QString::fromLatin1(name), KeyFilter::Kind::Digit, 4);
}

} // namespace

Textfeld::Textfeld(const Input& input, QWidget* parent)
    : InputDialog(QStringLiteral("Textfeld"), QStringLiteral("TEXT"), parent),
      type_(listCombo(this, QStringLiteral("Kombi_Type"),
                      {"Text", "Password", "Search", "Tel", "Url", "Email"})) {
    QLineEdit* name = nameField(this);
    QLineEdit* value = entityField(this, QStringLiteral("TXT_Value"), input.umlaute);
    QLineEdit* placeholder = entityField(this, QStringLiteral("TXT_Placeholder"), input.umlaute);
    // The selection becomes the starting value, not the placeholder.
    value->setText(input.selection);

    QVBoxLayout* column = formColumn(this);
    auto* grid = new QGridLayout;
    addFieldRows(grid, {{QStringLiteral("INPUT TYPE"), type_},
                        {QStringLiteral("Objektname:"), name},
                        {QStringLiteral("Vorgabewert:"), value},
                        {QStringLiteral("Platzhalter:"), placeholder}});
    column->addLayout(grid);
    column->addLayout(fieldLine({{QStringLiteral("SIZE"), digits(this, "TXT_Size")},
                                 {QStringLiteral("MAXLENGTH"), digits(this, "TXT_Maxlength")},
                                 {QStringLiteral("MINLENGTH"), digits(this, "TXT_Minlength")}}));
    QCheckBox* datalist = finishInputForm(column);

    // The datalist box is enabled for every type except Password; the text is lowered first, so
    // the list's "Password" turns it off. The signal fires only on a change, so the starting state
    // stays as finishInputForm left it.
    connect(type_, &QComboBox::currentTextChanged, this, [datalist](const QString& type) {
        enableCheckBox(datalist, type.toLower() != QLatin1StringView("password"));
    });
    fixSizeTwips(5970, 3990);
}

Textfeld::Result Textfeld::result() const {
    // The combo shows capitalised names, so for example "Email" is passed on as "email".
    return inputFieldsOf(*this, type_->currentText().toLower());
}
