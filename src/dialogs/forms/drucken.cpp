/*
 * Builds the print dialog: a frame with whole-text and selection options, a copies field, an
 * optional colour box, and print, cancel and setup buttons. The dialog watches the copies field's
 * focus events, selecting its text on entry and restoring 1 when it is left below 1. Print gathers
 * the choices into result_ and accepts. Cancel leaves result_ at its defaults.
 */
#include "dialogs/forms/drucken.h"

#include "codec/blanks.h"
#include "dialogs/kit/dialog_form.h"
#include "insert/key_filter.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Blank, non-numeric or empty text converts to 0, which both callers raise to 1.
int copiesIn(const QLineEdit* box) {
    return trimBlanks(box->text()).toInt();
}

} // namespace

Drucken::Drucken(const Input& input, QWidget* parent)
    : TessilorDialog(QStringLiteral("Drucken"), QStringLiteral("Drucken"), parent) {
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setFrameShape(QFrame::StyledPanel);
    auto* options = new QVBoxLayout(frame);
    auto* whole = new QRadioButton(QStringLiteral(" gesamter Text "), frame);
    whole->setObjectName(QStringLiteral("Opt_gesamt"));
    selection_ = new QRadioButton(QStringLiteral(" markierter Text "), frame);
    selection_->setObjectName(QStringLiteral("Opt_markiert"));
    options->addWidget(whole);
    options->addWidget(selection_);
    auto* label = new QLabel(QStringLiteral("Kopien:"), this);
    label->setObjectName(QStringLiteral("Bezeichnung1"));
    copies_ = new QLineEdit(QStringLiteral("1"), this);
    copies_->setObjectName(QStringLiteral("TXT_Kopien"));
    // Four characters cap the count at 9999.
    copies_->setMaxLength(4);
    copies_->setMaximumWidth(60);
    label->setBuddy(copies_);
    KeyFilter::install(copies_, KeyFilter::Kind::Digit);
    copies_->installEventFilter(this);
    QPushButton* setup =
        createButton(QStringLiteral("Bef_Einrichten"), QStringLiteral("&Einrichten..."));
    QPushButton* printButton =
        createButton(QStringLiteral("Bef_Drucken"), QStringLiteral("&Drucken"));
    printButton->setDefault(true);
    QPushButton* cancel = createCancelButton();
    // The box exists only when a preset is given. Otherwise colour_ stays null, and print() then
    // reports colour as false.
    if (input.colour) {
        colour_ = checkBox(this, QStringLiteral("Kontr_Farbig"),
                           QStringLiteral("Farbig mit Zeilennummern"));
        colour_->setChecked(*input.colour);
    }

    auto* grid = new QGridLayout(this);
    grid->addWidget(frame, 0, 0, 3, 1);
    auto* copies = new QHBoxLayout;
    copies->addWidget(label);
    copies->addWidget(copies_);
    copies->addStretch();
    grid->addLayout(copies, 3, 0);
    if (colour_)
        grid->addWidget(colour_, 4, 0, 1, 2);
    grid->addWidget(printButton, 0, 1);
    grid->addWidget(cancel, 1, 1);
    grid->addWidget(setup, 2, 1);

    // Without a selection, its option is disabled and the whole text is checked, so selectionOnly
    // can only be true when a selection exists.
    if (input.hasSelection) {
        selection_->setChecked(true);
    } else {
        whole->setChecked(true);
        selection_->setEnabled(false);
    }
    connect(printButton, &QPushButton::clicked, this, &Drucken::print);
    // The setup callback is captured by value, so the lambda does not depend on input after
    // construction. Focus returns to the print button after setup.
    connect(setup, &QPushButton::clicked, this, [printButton, setupPrinter = input.printerSetup] {
        setupPrinter();
        printButton->setFocus();
    });
    setFixedSize(sizeHint());
}

bool Drucken::eventFilter(QObject* watched, QEvent* event) {
    if (watched == copies_ && event->type() == QEvent::FocusIn && !copies_->text().isEmpty())
        QTimer::singleShot(0, copies_, &QLineEdit::selectAll);
    // Leaving the field with a value below 1 resets it, so "0" or a blank field becomes "1".
    if (watched == copies_ && event->type() == QEvent::FocusOut && copiesIn(copies_) < 1)
        copies_->setText(QStringLiteral("1"));
    return TessilorDialog::eventFilter(watched, event);
}

void Drucken::print() {
    // The max covers print being pressed while the field still has focus and holds 0, before any
    // focus-out reset.
    result_ = {std::max(1, copiesIn(copies_)), selection_->isChecked(),
               colour_ && colour_->isChecked()};
    accept();
}
