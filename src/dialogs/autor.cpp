/*
 * Dialog that edits a default page file in a plain text box and saves it as Windows-1252. The
 * constructor builds the controls, wires the three buttons and loads either the file or the
 * built-in skeleton. Loading and saving convert between the box's LF lines and the file's CR LF.
 * Save adds one trailing line end and load removes it, so a saved text reads back unchanged.
 */
#include "dialogs/autor.h"

#include "codec/windows1252.h"
#include "insert/key_filter.h"
#include "platform/file_io.h"
#include "platform/host.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>

namespace {

constexpr qint64 maxStandardFileSize = 60000;

} // namespace

Autor::Autor(Host& host, const QString& standardFile, const QString& builtInText,
             std::function<bool()> umlautsToEntities, QWidget* parent)
    : TessilorDialog(QStringLiteral("Autor"), QStringLiteral("Standardseite"), parent), host_(host),
      file_(standardFile) {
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
    KeyFilter::install(Text1, KeyFilter::Kind::Entity, std::move(umlautsToEntities));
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
    connect(Bef_Speichern, &QPushButton::clicked, this, &Autor::save);
    connect(Bef_zuruecksetzen, &QPushButton::clicked, this, &Autor::reset);
    connect(Bef_Abbrechen, &QPushButton::clicked, this, &QDialog::reject);
    load(builtInText);
    setFixedSize(sizeHint());
}

void Autor::keyPressEvent(QKeyEvent* event) {
    // Esc is consumed here, so the base dialog never sees it and the dialog stays open; every
    // other key goes on to the base class.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    TessilorDialog::keyPressEvent(event);
}

void Autor::load(const QString& builtInText) {
    BusyPointer busy(host_);
    const QFileInfo info(file_);
    // A missing file is no error: the built-in skeleton is shown instead.
    if (!info.exists()) {
        showText(builtInText);
        return;
    }
    // A file over maxStandardFileSize bytes is not read; the warning is shown and the skeleton
    // takes its place.
    if (info.size() > maxStandardFileSize) {
        host_.message(MessageIcon::Warning, MessageButtons::Ok, QStringLiteral("Fehler"),
                      QStringLiteral("Datei zu groß für den Editor."));
        showText(builtInText);
        return;
    }
    QByteArray bytes;
    if (const auto failure = readFileWhole(file_, bytes)) {
        showStandardError(host_, *failure);
        return;
    }
    // Drops the line end that save appends. The second check also removes a lone CR, so both "x\r"
    // and "x\r\r\n" end as "x".
    if (bytes.endsWith("\r\n"))
        bytes.chop(2);
    if (bytes.endsWith('\r'))
        bytes.chop(1);
    showText(windows1252::decode(bytes));
}

// The text box separates lines with LF; the file and the skeleton use CR LF.
void Autor::showText(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    Text1->setPlainText(text);
}

QString Autor::shownText() const {
    // The raw text keeps no-break spaces, which toPlainText() turns into blanks.
    QString text = Text1->document()->toRawText();
    // toRawText separates blocks with U+2029. Turning those into LF first lets the next replace
    // give CR LF for every line end. Example: blocks "a" and "b" give "a\r\nb".
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return text;
}

void Autor::save() {
    QByteArray bytes;
    {
        // The busy pointer covers the encoding only; the write and any error message come after it
        // is gone.
        BusyPointer busy(host_);
        // Characters outside Windows-1252 are written by encode as "&#" references.
        bytes = windows1252::encode(shownText() + QStringLiteral("\r\n"));
    }
    if (const auto failure = writeFileWhole(file_, bytes))
        showStandardError(host_, *failure);
    accept();
}

void Autor::reset() {
    const MessageAnswer answer = host_.message(
        MessageIcon::Information, MessageButtons::OkCancel, QStringLiteral("Tessilor"),
        QStringLiteral("Die Datei Standard.htm wird gelöscht."));
    // Cancel keeps the dialog open, with the focus back in the text box.
    if (answer != MessageAnswer::Ok) {
        Text1->setFocus();
        return;
    }
    // The dialog closes only once the file is gone; a failed removal is reported and the dialog
    // stays open.
    if (const auto failure = removeFileIfExists(file_)) {
        showStandardError(host_, *failure);
        Text1->setFocus();
        return;
    }
    accept();
}
