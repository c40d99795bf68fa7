#include "dialogs/forms/number1.h"

#include "dialogs/kit/dialog_form.h"
#include "dialogs/kit/form_controls.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

QLineEdit* decimal(QWidget* parent, const char* name, int maxLength = 0) {
    return filteredField(parent, QString::fromLatin1(name), KeyFilter::Kind::Decimal, maxLength);
}

} // namespace

Number1::Number1(const Input& input, QWidget* parent)
    : TessilorDialog(QStringLiteral("Number1"), QStringLiteral("NUMBER / RANGE"), parent),
      Opt_Number(optionButton(this, QStringLiteral("Opt_Number"),
                              QStringLiteral("Eingabefeld für Zahlen erstellen "))),
      Opt_Range(optionButton(this, QStringLiteral("Opt_Range"),
                             QStringLiteral("Schieberegler erstellen "))),
      TXT_Name(nameField(this)), TXT_Value(decimal(this, "TXT_Value")),
      TXT_Placeholder(entityField(this, QStringLiteral("TXT_Placeholder"), input.umlaute)),
      TXT_Min(decimal(this, "TXT_Min", 8)), TXT_Max(decimal(this, "TXT_Max", 8)),
      TXT_Step(decimal(this, "TXT_Step", 8)) {
    const DatalistControls list = datalistControls(this);
    Kontr_Kombi = list.box;
    TXT_List = list.name;
    Kontr_readonly = checkBox(this, QStringLiteral("Kontr_readonly"), ReadonlyCaption);
    Kontr_disabled = checkBox(this, QStringLiteral("Kontr_disabled"), DisabledCaption);
    Kontr_required = checkBox(this, QStringLiteral("Kontr_required"), RequiredCaption);
    Opt_Number->setChecked(true);

    QVBoxLayout* column = formColumn(this);
    column->addWidget(Opt_Number);
    column->addWidget(Opt_Range);
    auto* grid = new QGridLayout;
    addFieldRows(grid, {{QStringLiteral("Objektname:"), TXT_Name},
                        {QStringLiteral("Vorgabewert:"), TXT_Value},
                        {QStringLiteral("Platzhalter:"), TXT_Placeholder}});
    column->addLayout(grid);
    column->addLayout(fieldLine({{QStringLiteral("MIN"), TXT_Min},
                                 {QStringLiteral("MAX"), TXT_Max},
                                 {QStringLiteral("STEP"), TXT_Step}}));
    column->addLayout(datalistLine(Kontr_Kombi, TXT_List));
    QPushButton* ok = createOkButton();
    addButtonRow(column, ok, createCancelButton(),
                 stacked({Kontr_readonly, Kontr_disabled, Kontr_required}));

    connect(Opt_Number, &QRadioButton::toggled, this, [this](bool number) {
        enableField(TXT_Placeholder, number);
        enableCheckBox(Kontr_readonly, number);
        enableCheckBox(Kontr_required, number);
    });
    fixSizeTwips(5535, 4170);
}

Number1::Result Number1::result() const {
    Result r;
    r.type = Opt_Range->isChecked() ? QStringLiteral("range") : QStringLiteral("number");
    r.name = TXT_Name->text();
    r.value = TXT_Value->text();
    r.min = TXT_Min->text();
    r.max = TXT_Max->text();
    r.step = TXT_Step->text();
    r.placeholder = TXT_Placeholder->text();
    r.list = {Kontr_Kombi->isChecked(), TXT_List->text()};
    r.readonly = Kontr_readonly->isChecked();
    r.disabled = Kontr_disabled->isChecked();
    r.required = Kontr_required->isChecked();
    return r;
}
