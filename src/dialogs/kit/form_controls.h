#pragma once

#include "dialogs/kit/dialog_form.h"
#include "insert/key_filter.h"

#include <QString>
#include <initializer_list>

class QBoxLayout;
class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QLayout;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class QWidget;

// Controls that several form dialogs share, with their captions and behaviour.

inline const QString ReadonlyCaption = QStringLiteral("READONLY (schreibgeschützt) ");
inline const QString DisabledCaption = QStringLiteral("DISABLED (deaktiviert) ");
inline const QString RequiredCaption = QStringLiteral("REQUIRED (Eingabe erforderlich) ");

// `TXT_Name`.
QLineEdit* nameField(QWidget* parent);

// A text box whose typed special letters become entities while the switch is on.
QLineEdit* entityField(QWidget* parent, const QString& name, bool umlaute);

// A text box with a numeric key filter, at most maxLength characters (0: any).
QLineEdit* filteredField(QWidget* parent, const QString& name, KeyFilter::Kind kind, int maxLength);

// A list-only combo box with the items.
QComboBox* listCombo(QWidget* parent, const QString& name,
                     std::initializer_list<const char*> items);

// Empties and disables a text box, or enables it.
void enableField(QLineEdit* field, bool on);
// Unchecks and disables a check box, or enables it.
void enableCheckBox(QCheckBox* box, bool on);

// `Kontr_Kombi` and `TXT_List`: checking the box enables the list name and gives
// it the focus while the dialog is shown; unchecking empties and disables it.
struct DatalistControls {
    QCheckBox* box;
    QLineEdit* name;
};
DatalistControls datalistControls(QWidget* parent);
// The two on one line: the box, then the labelled list name.
QHBoxLayout* datalistLine(QCheckBox* box, QLineEdit* name);

// The dialog's main layout, its rows set close: the fixed sizes are small.
QVBoxLayout* formColumn(QWidget* dialog);

// The body of the small form dialogs, in a column: controls above, labelled fields in
// a grid, controls below. The buttons' row follows.
QVBoxLayout* formBody(QWidget* dialog, std::initializer_list<QWidget*> above,
                      std::initializer_list<FieldRow> rows,
                      std::initializer_list<QWidget*> below = {});

// Small labelled fields side by side: label, field, label, field...
QHBoxLayout* fieldLine(std::initializer_list<std::pair<QString, QWidget*>> fields);

// Adds the OK and cancel buttons as the last row, at the right; with controls
// beside them, those fill the row's left part and the buttons stand one above the
// other at its foot.
void addButtonRow(QBoxLayout* layout, QPushButton* ok, QPushButton* cancel,
                  QLayout* beside = nullptr);
// Controls stacked in a column.
QVBoxLayout* stacked(std::initializer_list<QWidget*> controls);
