/*
 * Gathers an input element's attributes from whatever controls a dialog has, and builds the
 * closing rows those dialogs share. inputFieldsOf walks two tables that pair object names with
 * pointers to InputFields members, so adding an attribute takes one table entry. Each lookup copes
 * with a missing control. finishInputForm appends the datalist line and then the button row to the
 * column, after the dialog's own fields.
 */
#include "dialogs/kit/input_controls.h"

#include "dialogs/kit/dialog_form.h"
#include "dialogs/kit/form_controls.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Pointers to members let one loop fill every text attribute by looking up its box by name.
constexpr TextMember<InputFields> textRows[] = {
    {"TXT_Name", &InputFields::name},
    {"TXT_Value", &InputFields::value},
    {"TXT_Size", &InputFields::size},
    {"TXT_Minlength", &InputFields::minlength},
    {"TXT_Maxlength", &InputFields::maxlength},
    {"TXT_Min", &InputFields::min},
    {"TXT_Max", &InputFields::max},
    {"TXT_Step", &InputFields::step},
    {"TXT_Placeholder", &InputFields::placeholder},
};

constexpr struct {
    const char* name;
    bool InputFields::*member;
} flagRows[] = {
    {"Kontr_readonly", &InputFields::readonly},
    {"Kontr_disabled", &InputFields::disabled},
    {"Kontr_required", &InputFields::required},
};

// The text of the dialog's text box of that name; empty when it has none.
QString textIfAny(const QWidget& dialog, const char* name) {
    const auto* box = dialog.findChild<const QLineEdit*>(QLatin1String(name));
    // A missing box yields a null QString, so the attribute reads as empty, just like an empty
    // box.
    return box ? box->text() : QString();
}

// Whether the dialog has a check box of that name, checked.
bool checkedIfAny(const QWidget& dialog, const char* name) {
    const auto* button = dialog.findChild<const QAbstractButton*>(QLatin1String(name));
    // Matches any QAbstractButton of that name, not just a check box; a missing one counts as
    // unchecked.
    return button && button->isChecked();
}

} // namespace

InputFields inputFieldsOf(const QWidget& dialog, const QString& type) {
    InputFields fields;
    fields.type = type;
    for (const auto& row : textRows)
        fields.*row.member = textIfAny(dialog, row.name);
    for (const auto& row : flagRows)
        fields.*row.member = checkedIfAny(dialog, row.name);
    fields.list = {checkedIfAny(dialog, "Kontr_Kombi"), textIfAny(dialog, "TXT_List")};
    return fields;
}

QCheckBox* InputDialog::finishInputForm(QVBoxLayout* column) {
    const DatalistControls list = datalistControls(this);
    QCheckBox* readonly = checkBox(this, QStringLiteral("Kontr_readonly"), ReadonlyCaption);
    QCheckBox* disabled = checkBox(this, QStringLiteral("Kontr_disabled"), DisabledCaption);
    QCheckBox* required = checkBox(this, QStringLiteral("Kontr_required"), RequiredCaption);
    column->addLayout(datalistLine(list.box, list.name));
    QPushButton* ok = createOkButton();
    addButtonRow(column, ok, createCancelButton(), stacked({readonly, disabled, required}));
    // Only the box is returned; the list name stays reachable by its object name TXT_List.
    return list.box;
}
