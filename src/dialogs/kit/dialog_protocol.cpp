/*
 * Provides the base class of the modal dialogs and the functions that place, show and close them.
 * TessilorDialog's constructor sets the window flags, modality, font and disabled-field colour.
 * Subclasses make their buttons through the create functions and call fixSizeTwips after laying
 * out their controls, because the minimum size hint depends on that layout. runDialog and
 * runCentredDialog position the dialog, show it through the Host, and then move the focus to a
 * given widget whether or not the dialog was accepted.
 */
#include "dialogs/kit/dialog_protocol.h"

#include "editor/editor_control.h"
#include "platform/host.h"
#include "platform/twips.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>

// The flags leave out the minimise and maximise buttons; the fixed-size hint keeps the border from
// offering resizing on Windows.
TessilorDialog::TessilorDialog(const QString& name, const QString& caption, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(name);
    setWindowTitle(caption);
    setAccessibleName(caption);
    setModal(true);
    QFont dialogFont(QStringLiteral("Tahoma"));
    dialogFont.setPointSizeF(8.25);
    setFont(dialogFont);
    // A disabled field shows the button face, in every dialog alike.
    QPalette colours = palette();
    colours.setColor(QPalette::Disabled, QPalette::Base, colours.color(QPalette::Button));
    setPalette(colours);
}

void TessilorDialog::fixSizeTwips(double width, double height) {
    // The horizontal logical DPI converts both the width and the height.
    const double dpi = logicalDpiX();
    // Never smaller than the controls need where the screen's fonts are wider.
    setFixedSize(
        QSize(twipsToPixels(width, dpi), twipsToPixels(height, dpi)).expandedTo(minimumSizeHint()));
}

QPushButton* TessilorDialog::createButton(const QString& name, const QString& caption) {
    auto* button = new QPushButton(caption, this);
    button->setObjectName(name);
    // With autoDefault off, a focused push button does not become the default; keyPressEvent
    // handles Enter on it instead.
    button->setAutoDefault(false);
    return button;
}

void TessilorDialog::keyPressEvent(QKeyEvent* event) {
    // Both the main Return key and the keypad Enter key count.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    QWidget* focused = focusWidget();
    const bool onButton =
        qobject_cast<QPushButton*>(focused) != nullptr || qobject_cast<QToolButton*>(focused);
    // Keypad Enter carries KeypadModifier, which is masked out; any other modifier, such as Shift
    // or Ctrl, leaves the key to QDialog.
    if (enter && onButton && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        // Both button classes derive from QAbstractButton, so the cast holds; returning here keeps
        // the default button from being pressed as well.
        static_cast<QAbstractButton*>(focused)->click();
        return;
    }
    // In every other case QDialog presses the default button on Enter and rejects on Esc.
    QDialog::keyPressEvent(event);
}

QPushButton* TessilorDialog::createOkButton(bool accepts) {
    QPushButton* button = createButton(QStringLiteral("Bef_OK"), QStringLiteral("&OK"));
    // Being the default, OK is pressed by Enter whenever the focus is not on a button.
    button->setDefault(true);
    // When accepts is false, clicking OK does nothing until the caller connects a handler.
    if (accepts)
        connect(button, &QPushButton::clicked, this, &QDialog::accept);
    return button;
}

QHBoxLayout* TessilorDialog::createOkCancelRow(QPushButton*& ok, QPushButton*& cancel,
                                               bool okAccepts) {
    auto* row = new QHBoxLayout;
    // The stretch pushes both buttons to the right edge.
    row->addStretch();
    // OK is created first, so it comes before cancel in the tab order.
    ok = createOkButton(okAccepts);
    cancel = createCancelButton();
    row->addWidget(ok);
    row->addWidget(cancel);
    return row;
}

QPushButton* TessilorDialog::createCancelButton(const QString& caption) {
    QPushButton* button = createButton(QStringLiteral("Bef_Abbrechen"), caption);
    // QDialog also calls reject on Esc, so this button and Esc end the dialog the same way.
    connect(button, &QPushButton::clicked, this, &QDialog::reject);
    return button;
}

void placeDialog(QDialog& dialog, const QWidget& anchor, double leftTwips, double topTwips) {
    const double dpi = anchor.logicalDpiX();
    // The offsets are measured from the anchor's outer frame corner, so the title bar is included.
    dialog.move(anchor.frameGeometry().topLeft() +
                QPoint(twipsToPixels(leftTwips, dpi), twipsToPixels(topTwips, dpi)));
}

bool runDialog(Host& host, QDialog& dialog, const QWidget& mainWindow, double leftTwips,
               double topTwips, EditorControl& editor) {
    placeDialog(dialog, mainWindow, leftTwips, topTwips);
    const bool accepted = host.showModal(dialog);
    // The focus goes back to the editor whether or not the dialog was accepted.
    editor.setFocus();
    return accepted;
}

bool runCentredDialog(Host& host, QDialog& dialog, QWidget& focusAfter) {
    // A widget with no screen leaves the dialog where it is.
    if (const QScreen* screen = focusAfter.screen()) {
        QRect frame = dialog.frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        dialog.move(frame.topLeft());
    }
    const bool accepted = host.showModal(dialog);
    focusAfter.setFocus();
    return accepted;
}
