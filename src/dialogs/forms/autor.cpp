#include "dialogs/forms/autor.h"

#include "insert/default_page.h"
#include "insert/key_filter.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>

Autor::Autor(const Input& input, QWidget* parent)
    : TessilorDialog(QStringLiteral("Autor"), QStringLiteral("Standardseite"), parent) {
    auto* label =
        new QLabel(QStringLiteral("Vorgabetext für das Erstellen einer Standardseite:"), this);
    label->setObjectName(QStringLiteral("Bezeichnung1"));
    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Text1->setTabChangesFocus(false);
    QFont mono(QStringLiteral("Courier New"));
    mono.setPointSizeF(9);
    Text1->setFont(mono);
    Text1->setMinimumSize(520, 360);
    label->setBuddy(Text1);
    KeyFilter::install(Text1, KeyFilter::Kind::Entity, input.umlautsToEntities);
    // No button is the default: Enter starts a new line in the text box.
    Bef_zuruecksetzen =
        createButton(QStringLiteral("Bef_zuruecksetzen"), QStringLiteral("&Zurücksetzen..."));
    Bef_Speichern = createButton(QStringLiteral("Bef_Speichern"), QStringLiteral("&Speichern"));
    Bef_Abbrechen = createButton(QStringLiteral("Bef_Abbrechen"), QStringLiteral("&Abbrechen"));
    auto* grid = new QGridLayout(this);
    grid->addWidget(label, 0, 0);
    grid->addWidget(Text1, 1, 0);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Bef_zuruecksetzen);
    buttons->addStretch();
    buttons->addWidget(Bef_Speichern);
    buttons->addWidget(Bef_Abbrechen);
    grid->addLayout(buttons, 2, 0);
    connect(Bef_Speichern, &QPushButton::clicked, this, [this] {
        result_ = {true, shownText()};
        accept();
    });
    connect(Bef_zuruecksetzen, &QPushButton::clicked, this, [this, reset = input.reset] {
        if (!reset()) {
            Text1->setFocus();
            return;
        }
        result_ = {false, {}};
        accept();
    });
    connect(Bef_Abbrechen, &QPushButton::clicked, this, &QDialog::reject);
    showText(input.text);
    setFixedSize(sizeHint());
}

void Autor::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    TessilorDialog::keyPressEvent(event);
}

// The text box separates lines with LF; the file and the skeleton use CR LF.
void Autor::showText(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    Text1->setPlainText(text);
}

QString Autor::shownText() const {
    // The raw text keeps no-break spaces, which toPlainText() turns into blanks.
    return standardFileText(Text1->document()->toRawText());
}
