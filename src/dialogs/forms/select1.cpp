/*
 * Builds the select dialog: a pull-down or list-box choice, then a framed rows field and
 * multiple-choice box that are only usable for a list box, plus the disabled and required flags.
 * For editing, the fields table derives Opt_Auswahl and TXT_Size from the "size" attribute and
 * writes both back through writeSize. result() reads all controls through the texts and checks
 * tables. An event filter normalises the rows text through listBoxSize whenever it loses focus.
 */
#include "dialogs/forms/select1.h"

#include "codec/blanks.h"
#include "dialogs/kit/dialog_fields.h"
#include "dialogs/kit/dialog_form.h"
#include "dialogs/kit/element_fields.h"
#include "dialogs/kit/form_controls.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

using Shape = ElementField::Shape;

// The rows shown at start and restored whenever the pull-down is chosen again.
const QString defaultRows = QStringLiteral("4");

// The kind of list and its rows stand in "size": 1 a pull-down list, more a list box.
QString listBoxRows(const markup::Tag& start) {
    // Trimmed, then read as a number. For example, " 6 " gives "6", while "1", "0", a missing size
    // or a non-numeric value all give an empty string, meaning a pull-down.
    const QString size = trimBlanks(attributeValue(start, "size"));
    return size.toLongLong() < 2 ? QString() : size;
}

ShownValue listBoxOf(const markup::Tag& start) {
    // A list-box size checks Opt_Auswahl with "1"; otherwise the option is left unchecked.
    return listBoxRows(start).isEmpty() ? QString() : QStringLiteral("1");
}

ShownValue rowsOf(const markup::Tag& start) {
    const QString rows = listBoxRows(start);
    // Example: a tag without a size shows 4 rows; size="8" shows 8.
    return rows.isEmpty() ? defaultRows : rows;
}

// A pull-down list has no multiple choice (its box is disabled then, so its row writes
// nothing).
QList<markup::ElementChange> writeSize(const QWidget& dialog, const markup::Tag&, bool) {
    // Example: a list box with rows "6" writes size from listBoxSize("6"). A pull-down writes
    // size="1" and removes "multiple".
    const bool listBox = checkedIn(dialog, "Opt_Auswahl");
    QList<markup::ElementChange> changes{markup::ElementChange::setAttribute(
        QStringLiteral("size"),
        listBox ? listBoxSize(textIn(dialog, "TXT_Size")) : QStringLiteral("1"))};
    if (!listBox)
        changes << markup::ElementChange::removeAttribute(QStringLiteral("multiple"));
    return changes;
}

// Both custom entries read and write the one "size" attribute, from two different controls.
constexpr ElementField fields[] = {
    {"TXT_Name", Shape::Text, "name", "", {}, true},
    customField("Opt_Auswahl", listBoxOf, writeSize),
    customField("TXT_Size", rowsOf, writeSize),
    {"Kontr_multiple", Shape::Flag, "multiple"},
    {"Kontr_disabled", Shape::Flag, "disabled"},
    {"Kontr_required", Shape::Flag, "required"},
};

constexpr TextMember<SelectFields> texts[] = {{"TXT_Name", &SelectFields::name},
                                              {"TXT_Size", &SelectFields::size}};
constexpr CheckMember<SelectFields> checks[] = {
    {"Opt_Auswahl", &SelectFields::listBox},
    {"Kontr_multiple", &SelectFields::multiple},
    {"Kontr_disabled", &SelectFields::disabled},
    {"Kontr_required", &SelectFields::required},
};

} // namespace

Select1::Select1(const Input&, QWidget* parent)
    : ProtocolDialog(QStringLiteral("Select1"), QStringLiteral("SELECT"), parent) {
    QLineEdit* name = nameField(this);
    QRadioButton* pullDown = optionButton(this, QStringLiteral("Opt_Pull_Down"),
                                          QStringLiteral("Pull-Down-Listenfeld "));
    QRadioButton* listBox =
        optionButton(this, QStringLiteral("Opt_Auswahl"), QStringLiteral("Auswahl-Listenfeld "));
    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::StyledPanel);
    // Digits only, at most four characters, placed inside the frame together with the multiple
    // box.
    rows_ = filteredField(frame, QStringLiteral("TXT_Size"), KeyFilter::Kind::Digit, 4);
    QCheckBox* multiple = checkBox(frame, QStringLiteral("Kontr_multiple"),
                                   QStringLiteral("Mehrfachauswahl zulassen "));
    pullDown->setChecked(true);
    rows_->setText(defaultRows);
    // Disabled by hand because the toggle handler is connected later and does not run for this
    // initial state.
    rows_->setEnabled(false);
    multiple->setEnabled(false);
    rows_->installEventFilter(this);
    auto* inFrame = new QVBoxLayout(frame);
    inFrame->addLayout(fieldLine({{QStringLiteral("Anzahl der Zeilen:"), rows_}}));
    inFrame->addWidget(multiple);

    QVBoxLayout* column =
        formBody(this, {}, {{QStringLiteral("Objektname:"), name}},
                 {pullDown, listBox, frame,
                  checkBox(this, QStringLiteral("Kontr_disabled"), DisabledCaption),
                  checkBox(this, QStringLiteral("Kontr_required"), RequiredCaption)});
    QPushButton* ok = createOkButton();
    addButtonRow(column, ok, createCancelButton());

    connect(listBox, &QRadioButton::toggled, this, [this, multiple](bool on) {
        rows_->setEnabled(on);
        multiple->setEnabled(on);
        // Choosing the list box moves focus to the rows field. Leaving it resets the rows to "4"
        // and clears multiple, so a pull-down result never reports multiple choice.
        if (on) {
            rows_->setFocus();
        } else {
            rows_->setText(defaultRows);
            multiple->setChecked(false);
        }
    });
    fixSizeTwips(3615, 4155);
}

bool Select1::eventFilter(QObject* watched, QEvent* event) {
    // Rewrites whatever was typed in the rows field into the form listBoxSize returns, as soon as
    // focus leaves it.
    if (watched == rows_ && event->type() == QEvent::FocusOut)
        rows_->setText(listBoxSize(rows_->text()));
    // The event is passed on, so the focus change itself is not stopped.
    return TessilorDialog::eventFilter(watched, event);
}

Select1::Result Select1::result() const {
    Result r;
    readTexts<Result>(*this, texts, r);
    readChecks<Result>(*this, checks, r);
    return r;
}

std::span<const ElementField> Select1::elementFields() {
    return fields;
}
