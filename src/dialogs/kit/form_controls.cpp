/*
 * Factory helpers that create the widgets and layouts shared by the small form dialogs, giving
 * each control an object name so code elsewhere can find it later. formColumn makes the dialog's
 * main column. fieldLine, datalistLine and formBody build the rows and grid that go into it, and
 * addButtonRow closes it with OK and cancel. datalistControls ties its check box to its text box,
 * so toggling the box drives enableField.
 */
#include "dialogs/kit/form_controls.h"

#include "dialogs/kit/dialog_form.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

QLineEdit* nameField(QWidget* parent) {
    return lineEdit(parent, QStringLiteral("TXT_Name"));
}

QLineEdit* entityField(QWidget* parent, const QString& name, bool umlaute) {
    QLineEdit* field = lineEdit(parent, name);
    // The lambda captures the flag by value, so the filter's switch stays as it was when the field
    // was made.
    KeyFilter::install(field, KeyFilter::Kind::Entity, [umlaute] { return umlaute; });
    return field;
}

QLineEdit* filteredField(QWidget* parent, const QString& name, KeyFilter::Kind kind,
                         int maxLength) {
    QLineEdit* field = lineEdit(parent, name, maxLength);
    KeyFilter::install(field, kind);
    return field;
}

QComboBox* listCombo(QWidget* parent, const QString& name,
                     std::initializer_list<const char*> items) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    for (const char* item : items)
        combo->addItem(QString::fromUtf8(item));
    return combo;
}

void enableField(QLineEdit* field, bool on) {
    // inputFieldsOf reads text whether or not a box is enabled, so clearing here keeps a
    // switched-off field from contributing a value.
    if (!on)
        field->clear();
    field->setEnabled(on);
}

void enableCheckBox(QCheckBox* box, bool on) {
    // Likewise unchecked first, since checkedIfAny looks only at the checked state.
    if (!on)
        box->setChecked(false);
    box->setEnabled(on);
}

DatalistControls datalistControls(QWidget* parent) {
    DatalistControls controls{
        checkBox(parent, QStringLiteral("Kontr_Kombi"),
                 QStringLiteral("Kombi-Listenfeld erstellen ")),
        lineEdit(parent, QStringLiteral("TXT_List")),
    };
    // The list name starts disabled to match the unchecked box; toggled fires only on a change, so
    // nothing else would disable it.
    controls.name->setEnabled(false);
    QObject::connect(controls.box, &QCheckBox::toggled, controls.name,
                     [name = controls.name](bool on) {
                         enableField(name, on);
                         // Checked by the user, not by F2 filling the dialog.
                         if (on && name->isVisible())
                             name->setFocus();
                     });
    return controls;
}

QVBoxLayout* formColumn(QWidget* dialog) {
    auto* column = new QVBoxLayout(dialog);
    column->setContentsMargins(8, 8, 8, 8);
    column->setSpacing(4);
    return column;
}

QHBoxLayout* datalistLine(QCheckBox* box, QLineEdit* name) {
    QHBoxLayout* line = fieldLine({{QStringLiteral("Listenname:"), name}});
    // Inserted at index 0 so the box comes before the label and field that fieldLine added.
    line->insertWidget(0, box);
    return line;
}

QHBoxLayout* fieldLine(std::initializer_list<std::pair<QString, QWidget*>> fields) {
    auto* line = new QHBoxLayout;
    for (const auto& [caption, field] : fields) {
        line->addWidget(labelFor(field, caption));
        line->addWidget(field);
    }
    return line;
}

void addButtonRow(QBoxLayout* layout, QPushButton* ok, QPushButton* cancel, QLayout* beside) {
    auto* row = new QHBoxLayout;
    // With controls beside, the stretch between pushes the buttons to the right and the stretch
    // above them drops them to the row's bottom.
    if (beside) {
        row->addLayout(beside);
        row->addStretch();
        auto* buttons = new QVBoxLayout;
        buttons->addStretch();
        buttons->addWidget(ok);
        buttons->addWidget(cancel);
        row->addLayout(buttons);
    } else {
        row->addStretch();
        row->addWidget(ok);
        row->addWidget(cancel);
    }
    // The stretch before the row pushes the buttons to the foot of the column.
    layout->addStretch();
    layout->addLayout(row);
}

QVBoxLayout* stacked(std::initializer_list<QWidget*> controls) {
    auto* column = new QVBoxLayout;
    for (QWidget* control : controls)
        column->addWidget(control);
    return column;
}

QVBoxLayout* formBody(QWidget* dialog, std::initializer_list<QWidget*> above,
                      std::initializer_list<FieldRow> rows, std::initializer_list<QWidget*> below) {
    QVBoxLayout* column = formColumn(dialog);
    for (QWidget* control : above)
        column->addWidget(control);
    // The grid is created without a parent; adding it to the column makes the column its owner.
    auto* grid = new QGridLayout;
    addFieldRows(grid, rows);
    column->addLayout(grid);
    for (QWidget* control : below)
        column->addWidget(control);
    return column;
}
