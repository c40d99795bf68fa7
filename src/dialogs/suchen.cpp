/*
 * Runs the search dialog. It prefills the search field, then on OK either finds the next
 * occurrence or confirms that the text occurs before accepting a replace run. On a miss it reports
 * the failure and stays open. The lowercased search text is kept in the shared Global, where later
 * searches reuse it. After acceptance the caller reads replaceRequested(), replacement() and
 * replaceWithoutQuestions().
 */
#include "dialogs/suchen.h"

#include "editor/global.h"
#include "platform/host.h"
#include "tools/search_engine.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

Suchen::Suchen(Global& global, SearchDocument& document, Host& host, const QString& selectedText,
               QWidget* parent)
    : TessilorDialog(QStringLiteral("Suchen"), QStringLiteral("Suchen"), parent), global_(global),
      document_(document), host_(host) {
    auto* grid = new QGridLayout(this);
    auto* label1 = new QLabel(QStringLiteral("Zu suchender Text:"), this);
    label1->setObjectName(QStringLiteral("Bezeichnung1"));
    TXT_Suchen = new QLineEdit(this);
    TXT_Suchen->setObjectName(QStringLiteral("TXT_Suchen"));
    TXT_Suchen->setMinimumWidth(300);
    label1->setBuddy(TXT_Suchen);
    auto* label2 = new QLabel(QStringLiteral("Ersetzen durch:"), this);
    label2->setObjectName(QStringLiteral("Bezeichnung2"));
    TXT_Ersetzen = new QLineEdit(this);
    TXT_Ersetzen->setObjectName(QStringLiteral("TXT_Ersetzen"));
    label2->setBuddy(TXT_Ersetzen);
    Kontr_Alles_ersetzen =
        new QCheckBox(QStringLiteral("Alle Fundstellen ohne Nachfrage ersetzen "), this);
    Kontr_Alles_ersetzen->setObjectName(QStringLiteral("Kontr_Alles_ersetzen"));
    // Replacing all without asking needs replacement text, so the box starts disabled. The
    // textChanged connection below enables it while TXT_Ersetzen is non-empty.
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

    // Order matters: the editor's selection is set second, so it overrides the remembered text.
    if (!global_.Suchtext.isEmpty())
        TXT_Suchen->setText(global_.Suchtext);
    if (!selectedText.isEmpty())
        TXT_Suchen->setText(selectedText);
    connect(TXT_Ersetzen, &QLineEdit::textChanged, this,
            [this](const QString& text) { Kontr_Alles_ersetzen->setEnabled(!text.isEmpty()); });
    connect(Bef_OK, &QPushButton::clicked, this, &Suchen::ok);
    setFixedSize(sizeHint());
}

QString Suchen::replacement() const {
    return TXT_Ersetzen->text();
}

bool Suchen::replaceWithoutQuestions() const {
    return Kontr_Alles_ersetzen->isChecked();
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

void Suchen::notFound() {
    host_.message(MessageIcon::Information, MessageButtons::Ok, QStringLiteral("Tessilor"),
                  QStringLiteral("Suchtext nicht gefunden."));
    // Focus goes back to the search field with its text selected, so the user can retype at once.
    focusSearchText();
}

void Suchen::ok() {
    if (TXT_Suchen->text().isEmpty()) {
        TXT_Suchen->setFocus();
        return;
    }
    // The text is stored lowercased, so the next dialog prefills the lowercase form rather than
    // what was typed.
    global_.Suchtext = TXT_Suchen->text().toLower();
    if (!TXT_Ersetzen->text().isEmpty()) {
        // A replace run only needs document_.find to succeed. The dialog is then accepted with
        // replaceRequested_ set, and the caller does the replacing.
        if (!document_.find(global_.Suchtext, 0)) {
            notFound();
            return;
        }
        replaceRequested_ = true;
        accept();
        return;
    }
    if (findNext(document_, global_.Suchtext))
        accept();
    else
        notFound();
}
