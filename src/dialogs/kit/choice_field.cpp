/*
 * Builds the form shared by radio buttons and check boxes. It has name, return value and visible
 * text boxes, three check boxes, and OK and Cancel. A subclass passes a Kind giving the object
 * name, caption, name label and type. The type is kept in type_ and copied into the result, while
 * every other value is read back from its control by object name.
 */
#include "dialogs/kit/choice_field.h"

#include "dialogs/kit/dialog_form.h"
#include "dialogs/kit/form_controls.h"
#include "dialogs/kit/input_controls.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

ChoiceField::ChoiceField(const Kind& kind, const Input& input, QWidget* parent)
    : ProtocolDialog(QString::fromLatin1(kind.name), QString::fromLatin1(kind.caption), parent),
      type_(QString::fromLatin1(kind.type)) {
    QLineEdit* name = nameField(this);
    QLineEdit* value = entityField(this, QStringLiteral("TXT_Value"), input.umlaute);
    QLineEdit* text = entityField(this, QStringLiteral("TXT_Text"), input.umlaute);
    // The selection fills the visible text, not the return value.
    text->setText(input.selection);
    QVBoxLayout* column = formColumn(this);
    auto* grid = new QGridLayout;
    // nameLabel is decoded as UTF-8, as Kind documents, while the name and caption are read as
    // Latin-1.
    addFieldRows(grid, {{QString::fromUtf8(kind.nameLabel), name},
                        {QStringLiteral("Rückgabewert:"), value},
                        {QStringLiteral("Sichtbarer Text:"), text}});
    column->addLayout(grid);
    column->addWidget(checkBox(this, QStringLiteral("Kontr_checked"),
                               QStringLiteral("CHECKED  (Feld ist bereits ausgewählt) ")));
    column->addWidget(checkBox(this, QStringLiteral("Kontr_disabled"), DisabledCaption));
    column->addWidget(checkBox(this, QStringLiteral("Kontr_required"), RequiredCaption));
    QPushButton* ok = createOkButton();
    addButtonRow(column, ok, createCancelButton());
    fixSizeTwips(4155, 3180);
}

ChoiceField::Result ChoiceField::result() const {
    Result r;
    r.type = type_;
    // These names must match the controls created above, since textIn asserts that each one
    // exists.
    r.name = textIn(*this, "TXT_Name");
    r.value = textIn(*this, "TXT_Value");
    r.text = textIn(*this, "TXT_Text");
    r.checked = checkedIn(*this, "Kontr_checked");
    r.disabled = checkedIn(*this, "Kontr_disabled");
    r.required = checkedIn(*this, "Kontr_required");
    return r;
}
