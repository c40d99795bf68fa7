/*
 * Asks for a search text and an optional replacement. OK runs ok() instead of accepting directly.
 * An empty search text only refocuses the field. Otherwise the request goes to the caller's found
 * callback, and the dialog accepts only when the callback returns true. The replace-all check box
 * is enabled only while the replacement text is not empty. Each time the dialog is shown, the
 * search field gets focus and its text is selected.
 */
#include "dialogs/forms/suchen.h"

#include "dialogs/kit/dialog_form.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

Suchen::Suchen(const Input& input, QWidget* parent)
    : TessilorDialog(QStringLiteral("Suchen"), QStringLiteral("Suchen"), parent),
      found_(input.found) {
    auto* grid = new QGridLayout(this);
    auto* label1 = new QLabel(QStringLiteral("Zu suchender Text:"), this);
    label1->setObjectName(QStringLiteral("Bezeichnung1"));
    search_ = lineEdit(this, QStringLiteral("TXT_Suchen"));
    search_->setMinimumWidth(300);
    label1->setBuddy(search_);
    auto* label2 = new QLabel(QStringLiteral("Ersetzen durch:"), this);
    label2->setObjectName(QStringLiteral("Bezeichnung2"));
    replacement_ = lineEdit(this, QStringLiteral("TXT_Ersetzen"));
    label2->setBuddy(replacement_);
    replaceAll_ = new QCheckBox(QStringLiteral("Alle Fundstellen ohne Nachfrage ersetzen "), this);
    replaceAll_->setObjectName(QStringLiteral("Kontr_Alles_ersetzen"));
    // The check box starts disabled because the replacement starts empty. The textChanged
    // connection below keeps the two in step.
    replaceAll_->setEnabled(false);
    QPushButton* ok = createOkButton(false);
    QPushButton* cancel = createCancelButton();
    grid->addWidget(label1, 0, 0);
    grid->addWidget(search_, 1, 0);
    grid->addWidget(label2, 2, 0);
    grid->addWidget(replacement_, 3, 0);
    grid->addWidget(replaceAll_, 4, 0);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addStretch();
    // The OK and Cancel column spans all five rows, in grid column 1.
    grid->addLayout(buttons, 0, 1, 5, 1);

    // The selection is applied after the remembered text, so it wins when both exist. For example,
    // remembered "foo" and selection "bar" leave "bar".
    if (!input.rememberedText.isEmpty())
        search_->setText(input.rememberedText);
    if (!input.selectedText.isEmpty())
        search_->setText(input.selectedText);
    connect(replacement_, &QLineEdit::textChanged, this,
            [this](const QString& text) { replaceAll_->setEnabled(!text.isEmpty()); });
    connect(ok, &QPushButton::clicked, this, &Suchen::ok);
    // The dialog is fixed at the size its layout asks for.
    setFixedSize(sizeHint());
}

void Suchen::showEvent(QShowEvent* event) {
    TessilorDialog::showEvent(event);
    // Focus is set after the base class's showEvent, so it is set again on every showing.
    focusSearchText();
}

void Suchen::focusSearchText() {
    search_->setFocus();
    // Selecting a prefilled text lets the first keystroke replace it.
    if (!search_->text().isEmpty())
        search_->selectAll();
}

void Suchen::ok() {
    // An empty search text never reaches found_.
    if (search_->text().isEmpty()) {
        search_->setFocus();
        return;
    }
    const Result request{search_->text(), replacement_->text(), replaceAll_->isChecked()};
    // found_ is called every time, so the input must supply a callback. A false return leaves the
    // dialog open with the search text focused and selected.
    if (!found_(request)) {
        focusSearchText();
        return;
    }
    // result_ changes only here, so the stored result is always a request the callback accepted.
    result_ = request;
    accept();
}
