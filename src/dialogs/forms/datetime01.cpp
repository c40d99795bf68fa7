/*
 * Builds the date and time input dialog: a type list, name and value fields, min, max and step
 * fields, and a line showing an example of the chosen type's format. The value, min and max fields
 * each get two event filters: the date-time key filter first, then a clipboard filter. The
 * clipboard filter runs first because Qt calls the most recently installed filter first. result()
 * lowercases the chosen type for the input's type attribute, so Datetime-local becomes
 * datetime-local.
 */
#include "dialogs/forms/datetime01.h"

#include "dialogs/kit/dialog_form.h"
#include "dialogs/kit/form_controls.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// The example format of each entry of `Kombi_Type`.
constexpr const char* examples[] = {"2024-01-15", "16:05", "2024-01-15T16:05", "2024-W05",
                                    "2024-01"};

// Ctrl+C, Ctrl+X and Ctrl+V on a line edit, done here and consumed.
class ClipboardKeys : public QObject {
public:
    explicit ClipboardKeys(QLineEdit* box) : QObject(box) { box->installEventFilter(this); }

protected:
    // Only a key press with Control alone is handled. The keypad flag is masked off so keypad keys
    // still count, while Shift or Alt together with Control pass the event on.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
        if (mods != Qt::ControlModifier)
            return false;
        auto* box = static_cast<QLineEdit*>(watched);
        QClipboard* clipboard = QGuiApplication::clipboard();
        switch (key->key()) {
        case Qt::Key_C:
        case Qt::Key_X:
            // Copy and cut both write the current selection, even an empty one, so copying with
            // nothing selected leaves empty text on the clipboard.
            clipboard->clear();
            clipboard->setText(box->selectedText());
            // Cut deletes only when text is selected, since del() without a selection would remove
            // the next character.
            if (key->key() == Qt::Key_X && box->hasSelectedText())
                box->del();
            // Returning true consumes the key, so neither the line edit nor the key filter sees
            // it.
            return true;
        case Qt::Key_V:
            // Paste inserts the clipboard text directly, without passing each character through
            // the key filter.
            box->insert(clipboard->text());
            return true;
        default:
            return false;
        }
    }
};

QLineEdit* dateTimeField(QWidget* parent, const char* name) {
    QLineEdit* field =
        filteredField(parent, QString::fromLatin1(name), KeyFilter::Kind::DateTime, 0);
    new ClipboardKeys(field); // after the key filter, so it sees the keys first
    return field;
}

} // namespace

// The combo is built in the initializer list, so type_ exists before the grid and the signal
// connection use it.
DateTime01::DateTime01(const Input&, QWidget* parent)
    : InputDialog(QStringLiteral("DateTime01"), QStringLiteral("DATE / TIME"), parent),
      type_(listCombo(this, QStringLiteral("Kombi_Type"),
                      {"Date", "Time", "Datetime-local", "Week", "Month"})) {
    QLineEdit* name = nameField(this);
    QLineEdit* value = dateTimeField(this, "TXT_Value");
    QVBoxLayout* column = formColumn(this);
    auto* grid = new QGridLayout;
    addFieldRows(grid, {{QStringLiteral("INPUT TYPE"), type_},
                        {QStringLiteral("Objektname:"), name},
                        {QStringLiteral("Vorgabewert:"), value}});
    column->addLayout(grid);
    column->addLayout(
        fieldLine({{QStringLiteral("MIN"), dateTimeField(this, "TXT_Min")},
                   {QStringLiteral("MAX"), dateTimeField(this, "TXT_Max")},
                   {QStringLiteral("STEP"),
                    filteredField(this, QStringLiteral("TXT_Step"), KeyFilter::Kind::Digit, 0)}}));
    auto* format = new QLabel(QString::fromLatin1(examples[0]), this);
    format->setObjectName(QStringLiteral("Bezeichnung_Format"));
    format->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    format->setStyleSheet(QStringLiteral("color: blue"));
    auto* example = new QHBoxLayout;
    example->addWidget(new QLabel(QStringLiteral("Format für Value, Min und Max..."), this));
    example->addWidget(new QLabel(QStringLiteral("Beispiel:"), this));
    example->addWidget(format);
    example->addStretch();
    column->addLayout(example);
    finishInputForm(column);

    // Each combo index selects the matching example. The lambda captures the label, which the
    // dialog owns.
    connect(type_, &QComboBox::currentIndexChanged, this,
            [format](int index) { format->setText(QString::fromLatin1(examples[index])); });
    fixSizeTwips(6435, 4260);
}

DateTime01::Result DateTime01::result() const {
    return inputFieldsOf(*this, type_->currentText().toLower());
}
