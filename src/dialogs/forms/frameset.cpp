#include "dialogs/forms/frameset.h"

#include "dialogs/kit/dialog_form.h"
#include "insert/key_filter.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

Frameset::Frameset(const Input&, QWidget* parent)
    : TessilorDialog(QStringLiteral("Frameset"), QStringLiteral("FRAMESET"), parent) {
    using K = KeyFilter::Kind;
    auto* column = new QVBoxLayout(this);
    auto* fields = new QGridLayout;
    TXT_Cols = lineEdit(this, QStringLiteral("TXT_Cols"));
    KeyFilter::install(TXT_Cols, K::FrameList);
    TXT_Rows = lineEdit(this, QStringLiteral("TXT_Rows"));
    KeyFilter::install(TXT_Rows, K::FrameList);
    addFieldRows(fields, {{QStringLiteral("&COLS - Spaltenbreite:"), TXT_Cols},
                          {QStringLiteral("&ROWS - Zeilenhöhe:"), TXT_Rows}});
    Kontr_Frameborder = checkBox(this, QStringLiteral("Kontr_Frameborder"),
                                 QStringLiteral("&Frame-Rahmen anzeigen "));
    fields->addWidget(Kontr_Frameborder, fields->rowCount(), 0, 1, 2);
    TXT_Framespacing = lineEdit(this, QStringLiteral("TXT_Framespacing"), 4);
    KeyFilter::install(TXT_Framespacing, K::Digit);
    TXT_Framespacing->installEventFilter(this);
    TXT_Framespacing->setEnabled(false);
    addFieldRows(fields, {{QStringLiteral("&Breite des Rahmens:"), TXT_Framespacing}});
    column->addLayout(fields);
    column->addLayout(createOkCancelRow(Bef_OK, Bef_Abbrechen));
    connect(Kontr_Frameborder, &QCheckBox::clicked, this, &Frameset::borderClicked);
    fixSizeTwips(3435, 2625);
}

void Frameset::borderClicked() {
    const bool shown = Kontr_Frameborder->isChecked();
    TXT_Framespacing->setEnabled(shown);
    if (shown) {
        TXT_Framespacing->setText(QStringLiteral("5"));
        TXT_Framespacing->setFocus();
    } else {
        TXT_Framespacing->clear();
    }
}

bool Frameset::eventFilter(QObject* watched, QEvent* event) {
    if (watched == TXT_Framespacing && event->type() == QEvent::FocusOut &&
        TXT_Framespacing->isEnabled())
        TXT_Framespacing->setText(framespacingValue(TXT_Framespacing->text()));
    return TessilorDialog::eventFilter(watched, event);
}

Frameset::Result Frameset::result() const {
    return {TXT_Cols->text(), TXT_Rows->text(), Kontr_Frameborder->isChecked(),
            TXT_Framespacing->text()};
}
