#pragma once

#include "editor/window_texts.h"

#include <QString>
#include <span>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QToolButton;
class QWidget;

// Declares each control of a dialog in one place: its name (the member name and
// objectName), its label or caption, and from that its accessible name. Controls
// are created in reading order, top to bottom and left to right, which makes their
// tab order.

// Names a control and gives it an accessible name.
template <typename Control>
Control* named(Control* control, const QString& name, const QString& accessibleName) {
    control->setObjectName(name);
    control->setAccessibleName(accessibleText(accessibleName));
    return control;
}

// A label whose buddy is the control; the control takes the label as its accessible
// name, and the label's access key focuses it.
QLabel* labelFor(QWidget* control, const QString& caption);

// A text box of at most maxLength characters; 0 takes any length.
QLineEdit* lineEdit(QWidget* parent, const QString& name, int maxLength = 0);
// Lifts the line edit's default limit of 32,767 characters.
void takeAnyLength(QLineEdit* box);
// An editable combo box keeps what is typed as typed: no completion from its list, no
// entry added on Enter, any length.
void takeTypedText(QComboBox* combo);
QCheckBox* checkBox(QWidget* parent, const QString& name, const QString& caption);
// A drop-down list, or with free text a combo box; its text field and list carry the
// caption too.
QComboBox* comboBox(QWidget* parent, const QString& name, const QString& caption,
                    const QStringList& entries, bool freeText);
QRadioButton* optionButton(QWidget* parent, const QString& name, const QString& caption);
// A picture button (palette, browse, font): named by what it does.
QToolButton* pictureButton(QWidget* parent, const QString& name, const QString& iconPath,
                           const QString& whatItDoes);

// The picture button beside a path field that opens a file dialog: the picture of
// "Öffnen", named by what it does.
QToolButton* browseButton(QWidget* parent, const QString& name, const QString& whatItDoes);

// A row of a labelled field: the label, the control, optionally a button beside it.
struct FieldRow {
    QString caption;
    QWidget* control;
    QWidget* beside = nullptr;
};
// Adds the rows to the grid from its current last row down: labels in column 0,
// controls in column 1, buttons in column 2.
void addFieldRows(QGridLayout* grid, std::initializer_list<FieldRow> rows);

// A frame's object name: its caption without access key, blanks and signs as '_'.
QString frameName(const QString& caption);

// A framed group of option buttons, one per name and caption; the first is checked.
// The frame is named after its caption.
struct OptionChoice {
    const char* name;
    const char* caption; // UTF-8
};
QGroupBox* optionFrame(QWidget* parent, const QString& caption,
                       std::span<const OptionChoice> choices);
// The checked button's index in its frame.
int checkedIndex(const QGroupBox* frame);
void checkIndex(QGroupBox* frame, int index);
// The frame's option button of that name.
QRadioButton* optionIn(const QGroupBox* frame, const char* name);
