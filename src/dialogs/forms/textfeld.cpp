#include "dialogs/forms/textfeld.h"

#include "dialogs/kit/dialog_form.h"
#include "dialogs/kit/form_controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

Textfeld::Textfeld(const Input& input, QWidget* parent)
    : TessilorDialog(QStringLiteral("Textfeld"), QStringLiteral("TEXT"), parent),
      Kombi_Type(listCombo(this, QStringLiteral("Kombi_Type"),
                           {"Text", "Password", "Search", "Tel", "Url", "Email"})),
      TXT_Name(nameField(this)),
      TXT_Value(entityField(this, QStringLiteral("TXT_Value"), input.umlaute)),
      TXT_Placeholder(entityField(this, QStringLiteral("TXT_Placeholder"), input.umlaute)),
      TXT_Size(filteredField(this, QStringLiteral("TXT_Size"), KeyFilter::Kind::Digit, 4)),
      TXT_Maxlength(
          filteredField(this, QStringLiteral("TXT_Maxlength"), KeyFilter::Kind::Digit, 4)),
      TXT_Minlength(
          filteredField(this, QStringLiteral("TXT_Minlength"), KeyFilter::Kind::Digit, 4)) {
    const DatalistControls list = datalistControls(this);
    Kontr_Kombi = list.box;
    TXT_List = list.name;
    Kontr_readonly = checkBox(this, QStringLiteral("Kontr_readonly"), ReadonlyCaption);
    Kontr_disabled = checkBox(this, QStringLiteral("Kontr_disabled"), DisabledCaption);
    Kontr_required = checkBox(this, QStringLiteral("Kontr_required"), RequiredCaption);
    TXT_Value->setText(input.selection);

    QVBoxLayout* column = formColumn(this);
    auto* grid = new QGridLayout;
    addFieldRows(grid, {{QStringLiteral("INPUT TYPE"), Kombi_Type},
                        {QStringLiteral("Objektname:"), TXT_Name},
                        {QStringLiteral("Vorgabewert:"), TXT_Value},
                        {QStringLiteral("Platzhalter:"), TXT_Placeholder}});
    column->addLayout(grid);
    column->addLayout(fieldLine({{QStringLiteral("SIZE"), TXT_Size},
                                 {QStringLiteral("MAXLENGTH"), TXT_Maxlength},
                                 {QStringLiteral("MINLENGTH"), TXT_Minlength}}));
    column->addLayout(datalistLine(Kontr_Kombi, TXT_List));
    QPushButton* ok = createOkButton();
    addButtonRow(column, ok, createCancelButton(),
                 stacked({Kontr_readonly, Kontr_disabled, Kontr_required}));

    connect(Kombi_Type, &QComboBox::currentTextChanged, this, [this](const QString& type) {
        const bool password = type.toLower() == QLatin1StringView("password");
        enableCheckBox(Kontr_Kombi, !password);
    });
    fixSizeTwips(5970, 3990);
}

Textfeld::Result Textfeld::result() const {
    Result r;
    r.type = Kombi_Type->currentText().toLower();
    r.name = TXT_Name->text();
    r.value = TXT_Value->text();
    r.size = TXT_Size->text();
    r.minlength = TXT_Minlength->text();
    r.maxlength = TXT_Maxlength->text();
    r.placeholder = TXT_Placeholder->text();
    r.list = {Kontr_Kombi->isChecked(), TXT_List->text()};
    r.readonly = Kontr_readonly->isChecked();
    r.disabled = Kontr_disabled->isChecked();
    r.required = Kontr_required->isChecked();
    return r;
}
