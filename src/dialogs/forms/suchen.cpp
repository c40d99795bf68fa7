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
    TXT_Suchen = lineEdit(this, QStringLiteral("TXT_Suchen"));
    TXT_Suchen->setMinimumWidth(300);
    label1->setBuddy(TXT_Suchen);
    auto* label2 = new QLabel(QStringLiteral("Ersetzen durch:"), this);
    label2->setObjectName(QStringLiteral("Bezeichnung2"));
    TXT_Ersetzen = lineEdit(this, QStringLiteral("TXT_Ersetzen"));
    label2->setBuddy(TXT_Ersetzen);
    Kontr_Alles_ersetzen =
        new QCheckBox(QStringLiteral("Alle Fundstellen ohne Nachfrage ersetzen "), this);
    Kontr_Alles_ersetzen->setObjectName(QStringLiteral("Kontr_Alles_ersetzen"));
    Kontr_Alles_ersetzen->setEnabled(false);
    Bef_OK = createOkButton(false);
    Bef_Abbrechen = createCancelButton();
    grid->addWidget(label1, 0, 0);
    grid->addWidget(TXT_Suchen, 1, 0);
    grid->addWidget(label2, 2, 0);
    grid->addWidget(TXT_Ersetzen, 3, 0);
    grid->addWidget(Kontr_Alles_ersetzen, 4, 0);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(Bef_OK);
    buttons->addWidget(Bef_Abbrechen);
    buttons->addStretch();
    grid->addLayout(buttons, 0, 1, 5, 1);

    if (!input.rememberedText.isEmpty())
        TXT_Suchen->setText(input.rememberedText);
    if (!input.selectedText.isEmpty())
        TXT_Suchen->setText(input.selectedText);
    connect(TXT_Ersetzen, &QLineEdit::textChanged, this,
            [this](const QString& text) { Kontr_Alles_ersetzen->setEnabled(!text.isEmpty()); });
    connect(Bef_OK, &QPushButton::clicked, this, &Suchen::ok);
    setFixedSize(sizeHint());
}

void Suchen::showEvent(QShowEvent* event) {
    TessilorDialog::showEvent(event);
    focusSearchText();
}

void Suchen::focusSearchText() {
    TXT_Suchen->setFocus();
    if (!TXT_Suchen->text().isEmpty())
        TXT_Suchen->selectAll();
}

void Suchen::ok() {
    if (TXT_Suchen->text().isEmpty()) {
        TXT_Suchen->setFocus();
        return;
    }
    const Result request{TXT_Suchen->text(), TXT_Ersetzen->text(),
                         Kontr_Alles_ersetzen->isChecked()};
    if (!found_(request)) {
        focusSearchText();
        return;
    }
    result_ = request;
    accept();
}
