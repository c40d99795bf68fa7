#include "dialogs/kit/input_controls.h"

#include "dialogs/kit/dialog_form.h"
#include "dialogs/kit/form_controls.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// An attribute of InputFields and the control it is read from.
template <typename Value> struct Row {
    const char* control;
    Value InputFields::*attribute;
};

constexpr Row<QString> textRows[] = {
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

constexpr Row<bool> flagRows[] = {
    {"Kontr_readonly", &InputFields::readonly},
    {"Kontr_disabled", &InputFields::disabled},
    {"Kontr_required", &InputFields::required},
};

} // namespace

QString textIn(const QWidget& dialog, const char* name) {
    const auto* box = dialog.findChild<const QLineEdit*>(QLatin1String(name));
    return box ? box->text() : QString();
}

bool checkedIn(const QWidget& dialog, const char* name) {
    const auto* button = dialog.findChild<const QAbstractButton*>(QLatin1String(name));
    return button && button->isChecked();
}

InputFields inputFieldsOf(const QWidget& dialog, const QString& type) {
    InputFields fields;
    fields.type = type;
    for (const auto& row : textRows)
        fields.*row.attribute = textIn(dialog, row.control);
    for (const auto& row : flagRows)
        fields.*row.attribute = checkedIn(dialog, row.control);
    fields.list = {checkedIn(dialog, "Kontr_Kombi"), textIn(dialog, "TXT_List")};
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
    return list.box;
}
