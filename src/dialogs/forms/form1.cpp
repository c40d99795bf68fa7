#include "dialogs/forms/form1.h"

#include "dialogs/kit/dialog_form.h"
#include "dialogs/kit/form_controls.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr OptionChoice encodings[] = {
    {"Opt_text_plain", "text/plain "},
    {"Opt_urlencoded", "application/x-www-form-urlencoded "},
    {"Opt_multipart", "multipart/form-data "},
};
constexpr OptionChoice methods[] = {
    {"Opt_get", "get "},
    {"Opt_post", "post "},
};

const QString forEmail = QStringLiteral("Geeignet für den Versand per eMail.");
const QString standard = QStringLiteral("Standardversand als speziell codierter Text.");

QRadioButton* option(QGroupBox* frame, const char* name, const QString& tip) {
    auto* button = frame->findChild<QRadioButton*>(QString::fromLatin1(name));
    button->setToolTip(tip);
    return button;
}

// A combo box that takes typed text too, as typed.
QComboBox* editableCombo(QWidget* parent, const QString& name,
                         std::initializer_list<const char*> items) {
    QComboBox* combo = listCombo(parent, name, items);
    takeTypedText(combo);
    return combo;
}

} // namespace

Form1::Form1(const Input& input, QWidget* parent)
    : TessilorDialog(QStringLiteral("Form1"), QStringLiteral("FORM"), parent),
      Opt_eMail(optionButton(this, QStringLiteral("Opt_eMail"),
                             QStringLiteral("Formular-Versand an eine eMail-Adresse "))),
      Opt_URL(optionButton(this, QStringLiteral("Opt_URL"),
                           QStringLiteral("Übergabe an eine URL (Script-Programm) "))),
      TXT_eMail(named(lineEdit(this, QStringLiteral("TXT_eMail")), QStringLiteral("TXT_eMail"),
                      QStringLiteral("eMail-Adresse oder URL"))),
      TXT_Betreff(lineEdit(this, QStringLiteral("TXT_Betreff"))),
      Codierung(optionFrame(this, QStringLiteral("Codierung"), encodings)),
      Opt_text_plain(option(Codierung, "Opt_text_plain", forEmail)),
      Opt_urlencoded(option(Codierung, "Opt_urlencoded", standard)),
      Opt_multipart(option(Codierung, "Opt_multipart",
                           QStringLiteral("Geeignet auch für den Upload von Dateien."))),
      Uebertragung(optionFrame(this, QStringLiteral("Übertragung"), methods)),
      Opt_get(option(Uebertragung, "Opt_get", forEmail)),
      Opt_post(option(Uebertragung, "Opt_post", standard)),
      Kombi_Zeichensatz(editableCombo(this, QStringLiteral("Kombi_Zeichensatz"),
                                      {"Windows-1252", "ISO-8859-1", "ISO-8859-15", "UTF-8"})),
      Kombi_Target(editableCombo(this, QStringLiteral("Kombi_Target"),
                                 {"_self", "_top", "_blank", "_parent"})) {
    Opt_post->setChecked(true);
    Kombi_Zeichensatz->setCurrentText(input.utf8 ? QStringLiteral("UTF-8")
                                                 : QStringLiteral("Windows-1252"));
    Kombi_Target->setCurrentIndex(-1);

    QVBoxLayout* column = formColumn(this);
    column->addWidget(Opt_eMail);
    column->addWidget(Opt_URL);
    column->addWidget(TXT_eMail);
    auto* grid = new QGridLayout;
    addFieldRows(grid, {{QStringLiteral("Betreff der eMail:"), TXT_Betreff}});
    column->addLayout(grid);
    column->addWidget(Codierung);
    auto* combos = new QGridLayout;
    addFieldRows(combos, {{QStringLiteral("Zeichensatz:"), Kombi_Zeichensatz},
                          {QStringLiteral("Target:"), Kombi_Target}});
    auto* lower = new QHBoxLayout;
    lower->addLayout(combos);
    lower->addWidget(Uebertragung);
    column->addLayout(lower);
    QPushButton* ok = createOkButton();
    addButtonRow(column, ok, createCancelButton());

    connect(Opt_eMail, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            sendTo(false);
    });
    connect(Opt_URL, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            sendTo(true);
    });
    Opt_eMail->setChecked(true);
    fixSizeTwips(5325, 5400);
}

void Form1::sendTo(bool url) {
    enableField(TXT_Betreff, !url);
    (url ? Opt_multipart : Opt_text_plain)->setChecked(true);
    TXT_eMail->setText(url ? QStringLiteral("https://") : QStringLiteral("mailto:"));
    TXT_eMail->setFocus();
    TXT_eMail->end(false);
}

void Form1::showEvent(QShowEvent* event) {
    TessilorDialog::showEvent(event);
    // Showing focuses the address as if tabbed to, which selects it; the caret
    // belongs behind the prefix instead.
    QTimer::singleShot(0, TXT_eMail, [this] { TXT_eMail->end(false); });
}

Form1::Result Form1::result() const {
    Result r;
    r.toUrl = Opt_URL->isChecked();
    r.address = TXT_eMail->text();
    r.subject = TXT_Betreff->text();
    r.encoding = static_cast<FormEncoding>(checkedIndex(Codierung));
    r.get = Opt_get->isChecked();
    r.charset = Kombi_Zeichensatz->currentText();
    r.target = Kombi_Target->currentText();
    return r;
}
