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
    Opt_gesamt = new QRadioButton(QStringLiteral(" gesamter Text "), frame);
    Opt_gesamt->setObjectName(QStringLiteral("Opt_gesamt"));
    Opt_markiert = new QRadioButton(QStringLiteral(" markierter Text "), frame);
    Opt_markiert->setObjectName(QStringLiteral("Opt_markiert"));
    options->addWidget(Opt_gesamt);
    options->addWidget(Opt_markiert);
    auto* label = new QLabel(QStringLiteral("Kopien:"), this);
    label->setObjectName(QStringLiteral("Bezeichnung1"));
    TXT_Kopien = new QLineEdit(QStringLiteral("1"), this);
    TXT_Kopien->setObjectName(QStringLiteral("TXT_Kopien"));
    TXT_Kopien->setMaxLength(4);
    TXT_Kopien->setMaximumWidth(60);
    label->setBuddy(TXT_Kopien);
    KeyFilter::install(TXT_Kopien, KeyFilter::Kind::Digit);
    TXT_Kopien->installEventFilter(this);
    Bef_Einrichten =
        createButton(QStringLiteral("Bef_Einrichten"), QStringLiteral("&Einrichten..."));
    Bef_Drucken = createButton(QStringLiteral("Bef_Drucken"), QStringLiteral("&Drucken"));
    Bef_Drucken->setDefault(true);
    Bef_Abbrechen = createCancelButton();
    if (input.colour) {
        Kontr_Farbig = checkBox(this, QStringLiteral("Kontr_Farbig"),
                                QStringLiteral("Farbig mit Zeilennummern"));
        Kontr_Farbig->setChecked(*input.colour);
    }

    auto* grid = new QGridLayout(this);
    grid->addWidget(frame, 0, 0, 3, 1);
    auto* copies = new QHBoxLayout;
    copies->addWidget(label);
    copies->addWidget(TXT_Kopien);
    copies->addStretch();
    grid->addLayout(copies, 3, 0);
    if (Kontr_Farbig)
        grid->addWidget(Kontr_Farbig, 4, 0, 1, 2);
    grid->addWidget(Bef_Drucken, 0, 1);
    grid->addWidget(Bef_Abbrechen, 1, 1);
    grid->addWidget(Bef_Einrichten, 2, 1);

    if (input.hasSelection) {
        Opt_markiert->setChecked(true);
    } else {
        Opt_gesamt->setChecked(true);
        Opt_markiert->setEnabled(false);
    }
    connect(Bef_Drucken, &QPushButton::clicked, this, &Drucken::print);
    connect(Bef_Einrichten, &QPushButton::clicked, this, [this, setup = input.printerSetup] {
        setup();
        Bef_Drucken->setFocus();
    });
    setFixedSize(sizeHint());
}

bool Drucken::eventFilter(QObject* watched, QEvent* event) {
    if (watched == TXT_Kopien && event->type() == QEvent::FocusIn && !TXT_Kopien->text().isEmpty())
        QTimer::singleShot(0, TXT_Kopien, &QLineEdit::selectAll);
    if (watched == TXT_Kopien && event->type() == QEvent::FocusOut && copiesIn(TXT_Kopien) < 1)
        TXT_Kopien->setText(QStringLiteral("1"));
    return TessilorDialog::eventFilter(watched, event);
}

void Drucken::print() {
    result_ = {std::max(1, copiesIn(TXT_Kopien)), Opt_markiert->isChecked(),
               Kontr_Farbig && Kontr_Farbig->isChecked()};
    accept();
}
