/*
 * Builds dialog controls so that each carries an object name and an accessible name taken from its
 * caption, and lays labelled rows into a grid. Each factory creates the control under its parent,
 * passes it through named(), and then applies settings for its kind. labelFor pairs a caption
 * label with a control and fills in the control's accessible name only when it has none. Option
 * frames hold radio buttons that are found again with findChildren, so checkedIndex and checkIndex
 * count buttons in the order findChildren returns them.
 */
#include "dialogs/kit/dialog_form.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <limits>

namespace {

// A combo box's list, and its text box when editable, take the focus themselves.
void nameInnerParts(QComboBox* combo) {
    // This copies the combo's own accessible name, so it must run after the combo has been named;
    // labelFor and comboBox both call it after naming.
    combo->view()->setAccessibleName(combo->accessibleName());
    // Only an editable combo box has a line edit.
    if (combo->lineEdit())
        combo->lineEdit()->setAccessibleName(combo->accessibleName());
}

} // namespace

QLabel* labelFor(QWidget* control, const QString& caption) {
    // The label gets the control's parent, so the control needs a parent already; otherwise the
    // label has no parent and no owner.
    auto* label = new QLabel(caption, control->parentWidget());
    label->setBuddy(control);
    // An accessible name set earlier, for example by named(), takes precedence over the label's
    // caption.
    if (control->accessibleName().isEmpty())
        control->setAccessibleName(accessibleText(caption));
    if (auto* combo = qobject_cast<QComboBox*>(control))
        nameInnerParts(combo);
    return label;
}

QLineEdit* lineEdit(QWidget* parent, const QString& name, int maxLength) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    // Zero and negative lengths both mean no limit.
    if (maxLength > 0)
        box->setMaxLength(maxLength);
    else
        takeAnyLength(box);
    return box;
}

void takeAnyLength(QLineEdit* box) {
    // The largest value an int can hold, which is the highest limit setMaxLength can take.
    box->setMaxLength(std::numeric_limits<int>::max());
}

void takeTypedText(QComboBox* combo) {
    combo->setEditable(true);
    // With no completer, typing the start of an entry does not complete it to that entry.
    combo->setCompleter(nullptr);
    combo->setInsertPolicy(QComboBox::NoInsert);
    // lineEdit() exists only once the combo is editable, so this call must follow
    // setEditable(true).
    takeAnyLength(combo->lineEdit());
}

QCheckBox* checkBox(QWidget* parent, const QString& name, const QString& caption) {
    return named(new QCheckBox(caption, parent), name, caption);
}

QComboBox* comboBox(QWidget* parent, const QString& name, const QString& caption,
                    const QStringList& entries, bool freeText) {
    auto* box = named(new QComboBox(parent), name, caption);
    if (freeText)
        takeTypedText(box);
    box->addItems(entries);
    // Naming runs after takeTypedText so that a line edit it created gets the caption too.
    nameInnerParts(box);
    return box;
}

QRadioButton* optionButton(QWidget* parent, const QString& name, const QString& caption) {
    return named(new QRadioButton(caption, parent), name, caption);
}

QToolButton* pictureButton(QWidget* parent, const QString& name, const QString& iconPath,
                           const QString& whatItDoes) {
    // The button shows only an icon, so its accessible name and tool tip both say what it does.
    auto* button = named(new QToolButton(parent), name, whatItDoes);
    button->setIcon(QIcon(iconPath));
    button->setToolTip(whatItDoes);
    // Strong focus takes the focus by both Tab and click, which lets Enter on the focused button
    // reach TessilorDialog's key handling.
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

QToolButton* browseButton(QWidget* parent, const QString& name, const QString& whatItDoes) {
    return pictureButton(parent, name, QStringLiteral(":/icons/Oeffnen.svg"), whatItDoes);
}

void addFieldRows(QGridLayout* grid, std::initializer_list<FieldRow> rows) {
    // An empty grid starts at row 0; a grid that already holds widgets continues below its last
    // row.
    int row = grid->count() == 0 ? 0 : grid->rowCount();
    for (const FieldRow& field : rows) {
        // labelFor names the control and makes it the label's buddy; the control must already have
        // a parent.
        grid->addWidget(labelFor(field.control, field.caption), row, 0);
        grid->addWidget(field.control, row, 1);
        if (field.beside)
            grid->addWidget(field.beside, row, 2);
        ++row;
    }
}

QString frameName(const QString& caption) {
    QString name;
    // Letters and digits of any script are kept, and everything else becomes '_'; for example, an
    // accessible text of "Text style" gives "Text_style".
    for (const QChar ch : accessibleText(caption))
        name += ch.isLetterOrNumber() ? ch : u'_';
    return name;
}

QGroupBox* optionFrame(QWidget* parent, const QString& caption,
                       std::span<const OptionChoice> choices) {
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(frameName(caption));
    frame->setAccessibleName(accessibleText(caption));
    auto* column = new QVBoxLayout(frame);
    for (const OptionChoice& choice : choices)
        column->addWidget(optionButton(frame, QString::fromLatin1(choice.name),
                                       QString::fromUtf8(choice.caption)));
    // With no choices, checkIndex does nothing and no button is checked.
    checkIndex(frame, 0);
    return frame;
}

int checkedIndex(const QGroupBox* frame) {
    // Radio buttons that share a parent are auto-exclusive, so at most one is checked.
    const QList<QRadioButton*> buttons = frame->findChildren<QRadioButton*>();
    for (qsizetype i = 0; i < buttons.size(); ++i) {
        if (buttons[i]->isChecked())
            return static_cast<int>(i);
    }
    // The result is -1 when no button is checked, as in an empty frame.
    return -1;
}

void checkIndex(QGroupBox* frame, int index) {
    const QList<QRadioButton*> buttons = frame->findChildren<QRadioButton*>();
    // An index out of range leaves the checked button as it is.
    if (index >= 0 && index < buttons.size())
        buttons[index]->setChecked(true);
}

QRadioButton* optionIn(const QGroupBox* frame, const char* name) {
    // The result is null when the frame has no button of that name.
    return frame->findChild<QRadioButton*>(QLatin1String(name));
}
