/*
 * Builds the FRAMESET dialog with column and row lists, a border box and a spacing field tied to
 * that box, and returns them as FramesetFields. The spacing field is enabled only while the box is
 * checked. Clicking the box fills the field with 5 or clears it, and leaving the field normalises
 * its text through framespacingValue.
 */
#include "dialogs/forms/frameset.h"

#include "dialogs/kit/dialog_fields.h"
#include "dialogs/kit/dialog_form.h"
#include "dialogs/kit/text_rows.h"
#include "insert/key_filter.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

Frameset::Frameset(const Input&, QWidget* parent)
    : TessilorDialog(QStringLiteral("Frameset"), QStringLiteral("FRAMESET"), parent) {
    using K = KeyFilter::Kind;
    auto* column = new QVBoxLayout(this);
    auto* fields = new QGridLayout;
    QLineEdit* cols = lineEdit(this, QStringLiteral("TXT_Cols"));
    KeyFilter::install(cols, K::FrameList);
    QLineEdit* rows = lineEdit(this, QStringLiteral("TXT_Rows"));
    KeyFilter::install(rows, K::FrameList);
    addFieldRows(fields, {{QStringLiteral("&COLS - Spaltenbreite:"), cols},
                          {QStringLiteral("&ROWS - Zeilenhöhe:"), rows}});
    border_ = checkBox(this, QStringLiteral("Kontr_Frameborder"),
                       QStringLiteral("&Frame-Rahmen anzeigen "));
    // The box spans both grid columns in the next free row, below the label and field pairs.
    fields->addWidget(border_, fields->rowCount(), 0, 1, 2);
    spacing_ = lineEdit(this, QStringLiteral("TXT_Framespacing"), 4);
    KeyFilter::install(spacing_, K::Digit);
    spacing_->installEventFilter(this);
    // Starts disabled to match the unchecked box; the toggled connection keeps the two in step
    // afterwards.
    spacing_->setEnabled(false);
    addFieldRows(fields, {{QStringLiteral("&Breite des Rahmens:"), spacing_}});
    column->addLayout(fields);
    QPushButton* ok;
    QPushButton* cancel;
    column->addLayout(createOkCancelRow(ok, cancel));
    // The spacing follows the box also when it is filled from a frameset being edited.
    connect(border_, &QCheckBox::toggled, spacing_, &QLineEdit::setEnabled);
    // clicked fires only on user action, not on setChecked. So the default 5 is written only when
    // the user ticks the box, and spacing filled in from an existing frameset is kept.
    connect(border_, &QCheckBox::clicked, this, &Frameset::borderClicked);
    fixSizeTwips(3435, 2625);
}

// Ticking enters 5 and focuses the field for editing. Unticking empties it, so with no border
// result() returns an empty spacing.
void Frameset::borderClicked() {
    if (border_->isChecked()) {
        spacing_->setText(QStringLiteral("5"));
        spacing_->setFocus();
    } else {
        spacing_->clear();
    }
}

// Only when leaving the enabled spacing field is its text replaced by what framespacingValue makes
// of it. Every event is still handed on to the base filter.
bool Frameset::eventFilter(QObject* watched, QEvent* event) {
    if (watched == spacing_ && event->type() == QEvent::FocusOut && spacing_->isEnabled())
        spacing_->setText(framespacingValue(spacing_->text()));
    return TessilorDialog::eventFilter(watched, event);
}

// cols, rows, border and spacing fill FramesetFields by position, so this order must follow that
// struct.
Frameset::Result Frameset::result() const {
    return {textIn(*this, "TXT_Cols"), textIn(*this, "TXT_Rows"), border_->isChecked(),
            spacing_->text()};
}
