/*
 * Builds the default-page editor: a no-wrap, fixed-pitch text box under a label, with Reset, Save
 * and Cancel buttons below it. Save stores the shown text and closes. Reset first runs the
 * caller's reset callback and closes only when that returns true, reporting save false and no
 * text. Cancel rejects. Text comes in with CR LF turned into LF and goes out through
 * standardFileText over the document's raw text.
 */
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
    text_ = new QPlainTextEdit(this);
    text_->setObjectName(QStringLiteral("Text1"));
    text_->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Tab is typed into the text instead of moving the focus to the buttons.
    text_->setTabChangesFocus(false);
    QFont mono(QStringLiteral("Courier New"));
    mono.setPointSizeF(9);
    text_->setFont(mono);
    text_->setMinimumSize(520, 360);
    label->setBuddy(text_);
    // The filter gets the callback itself, not its current value, so a change of the setting while
    // the dialog is open takes effect.
    KeyFilter::install(text_, KeyFilter::Kind::Entity, input.umlautsToEntities);
    // No button is the default: Enter starts a new line in the text box.
    QPushButton* reset =
        createButton(QStringLiteral("Bef_zuruecksetzen"), QStringLiteral("&Zurücksetzen..."));
    QPushButton* save = createButton(QStringLiteral("Bef_Speichern"), QStringLiteral("&Speichern"));
    QPushButton* cancel =
        createButton(QStringLiteral("Bef_Abbrechen"), QStringLiteral("&Abbrechen"));
    auto* grid = new QGridLayout(this);
    grid->addWidget(label, 0, 0);
    grid->addWidget(text_, 1, 0);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(reset);
    buttons->addStretch();
    buttons->addWidget(save);
    buttons->addWidget(cancel);
    grid->addLayout(buttons, 2, 0);
    connect(save, &QPushButton::clicked, this, [this] {
        result_ = {true, shownText()};
        accept();
    });
    connect(reset, &QPushButton::clicked, this, [this, resetPage = input.reset] {
        // When the reset is declined, the dialog stays open and the focus goes back to the text.
        if (!resetPage()) {
            text_->setFocus();
            return;
        }
        result_ = {false, {}};
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    showText(input.text);
    setFixedSize(sizeHint());
}

void Autor::keyPressEvent(QKeyEvent* event) {
    // Esc is swallowed so QDialog's default handling never rejects the dialog; only Cancel closes
    // it without a result.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    TessilorDialog::keyPressEvent(event);
}

// The text box separates lines with LF; the file and the skeleton use CR LF.
void Autor::showText(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text_->setPlainText(text);
}

QString Autor::shownText() const {
    // The raw text keeps no-break spaces, which toPlainText() turns into blanks.
    return standardFileText(text_->document()->toRawText());
}
