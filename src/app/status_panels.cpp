/*
 * Builds the status bar. A hidden note label comes first; it is shown for ten seconds by showNote.
 * Five sunken permanent panels follow, taken from panelRows. All labels are stored by key in
 * panels_, so text and setText address them by name. Only the permanent panels carry the event
 * filter, which turns a double click and a left-button release into signals carrying the panel's
 * key.
 */
#include "app/status_panels.h"

#include "platform/twips.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QStatusBar>
#include <QTimer>

namespace {

struct PanelRow {
    const char* key;
    const char* accessibleName;
    double widthTwips;
    int stretch;
};

// Only the first row has stretch 1, so it takes the extra width. The others keep their minimum
// widths.
constexpr PanelRow panelRows[] = {
    {"Pfad", "Ordner", 7056, 1},
    {"Byte", "Dateigröße", 2469, 0},
    {"Einfuegen", "Eingabemodus", 2822, 0},
    {"Zurueck", "Rückgängig", 3528, 0},
    {"Zeichensatz", "Zeichensatz", 1600, 0},
};

// 10000 ms is ten seconds.
constexpr int noteMilliseconds = 10000;

} // namespace

StatusPanels::StatusPanels(QStatusBar* bar, double dpi)
    : QObject(bar), note_(new QLabel(bar)), noteTimer_(new QTimer(this)) {
    bar->setSizeGripEnabled(true);
    note_->setObjectName(QStringLiteral("Hinweis"));
    note_->setAccessibleName(QStringLiteral("Hinweis"));
    note_->setTextFormat(Qt::PlainText);
    note_->hide();
    bar->addWidget(note_);
    // Registered like a panel, so setText reaches it under the key "Hinweis".
    panels_.insert(note_->objectName(), note_);
    noteTimer_->setSingleShot(true);
    noteTimer_->setInterval(noteMilliseconds);
    // Single-shot and restarted on each showNote, so a newer note gets the full ten seconds.
    connect(noteTimer_, &QTimer::timeout, note_, &QLabel::hide);
    for (const PanelRow& row : panelRows) {
        auto* label = new QLabel(bar);
        const QString key = QString::fromLatin1(row.key);
        label->setObjectName(key);
        label->setAccessibleName(QString::fromUtf8(row.accessibleName));
        label->setFrameShape(QFrame::StyledPanel);
        label->setFrameShadow(QFrame::Sunken);
        // A twip is 1/1440 inch, so 7056 twips at 96 dpi comes to about 470 pixels.
        label->setMinimumWidth(twipsToPixels(row.widthTwips, dpi));
        label->setTextFormat(Qt::PlainText);
        label->setTextInteractionFlags(Qt::NoTextInteraction);
        label->installEventFilter(this);
        bar->addPermanentWidget(label, row.stretch);
        panels_.insert(key, label);
    }
    const QString undo = QStringLiteral("Strg+Z = Rückgängig");
    setText(QStringLiteral("Zurueck"), undo);
    panels_.value(QStringLiteral("Zurueck"))->setToolTip(undo);
    panels_.value(QStringLiteral("Zeichensatz"))
        ->setToolTip(QStringLiteral("Zeichensatz beim Speichern; ein Klick wechselt ihn"));
}

void StatusPanels::showNote(const QString& text) {
    // Goes through setText, so the accessible description follows the text.
    setText(note_->objectName(), text);
    note_->show();
    noteTimer_->start();
}

QString StatusPanels::text(const QString& key) const {
    const QLabel* label = panels_.value(key);
    // An unknown key yields an empty string.
    return label ? label->text() : QString();
}

void StatusPanels::setText(const QString& key, const QString& text) {
    // An unknown key is ignored.
    if (QLabel* label = panels_.value(key)) {
        label->setText(text);
        label->setAccessibleDescription(text);
    }
}

bool StatusPanels::eventFilter(QObject* watched, QEvent* event) {
    // Qt delivers a release before the double-click event and another one after it, so a double
    // click also emits panelClicked twice.
    if (event->type() == QEvent::MouseButtonDblClick)
        emit panelDoubleClicked(watched->objectName());
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        emit panelClicked(watched->objectName());
    // Forwarded rather than consumed, so the label still receives the event.
    return QObject::eventFilter(watched, event);
}
