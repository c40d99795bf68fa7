#include "dialogs/kit/choice_field.h"

#include "dialogs/kit/dialog_form.h"
#include "dialogs/kit/form_controls.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

ChoiceField::ChoiceField(const Kind& kind, const Input& input, QWidget* parent)
    : TessilorDialog(QString::fromLatin1(kind.name), QString::fromLatin1(kind.caption), parent),
      TXT_Name(nameField(this)),
      TXT_Value(entityField(this, QStringLiteral("TXT_Value"), input.umlaute)),
      TXT_Text(entityField(this, QStringLiteral("TXT_Text"), input.umlaute)),
      Kontr_checked(checkBox(this, QStringLiteral("Kontr_checked"),
                             QStringLiteral("CHECKED  (Feld ist bereits ausgewählt) "))),
      Kontr_disabled(checkBox(this, QStringLiteral("Kontr_disabled"), DisabledCaption)),
      Kontr_required(checkBox(this, QStringLiteral("Kontr_required"), RequiredCaption)),
      type_(QString::fromLatin1(kind.type)) {
    TXT_Text->setText(input.selection);
    QVBoxLayout* column = formColumn(this);
    auto* grid = new QGridLayout;
    addFieldRows(grid, {{QString::fromUtf8(kind.nameLabel), TXT_Name},
                        {QStringLiteral("Rückgabewert:"), TXT_Value},
                        {QStringLiteral("Sichtbarer Text:"), TXT_Text}});
    column->addLayout(grid);
    column->addWidget(Kontr_checked);
    column->addWidget(Kontr_disabled);
    column->addWidget(Kontr_required);
    QPushButton* ok = createOkButton();
    addButtonRow(column, ok, createCancelButton());
    fixSizeTwips(4155, 3180);
}

ChoiceField::Result ChoiceField::result() const {
    Result r;
    r.type = type_;
    r.name = TXT_Name->text();
    r.value = TXT_Value->text();
    r.text = TXT_Text->text();
    r.checked = Kontr_checked->isChecked();
    r.disabled = Kontr_disabled->isChecked();
    r.required = Kontr_required->isChecked();
    return r;
}
