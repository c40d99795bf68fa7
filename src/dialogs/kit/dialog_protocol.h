#pragma once

#include <QDialog>

class EditorControl;
class Host;
class QHBoxLayout;
class QKeyEvent;
class QPushButton;

// The frame every insertion dialog shares: fixed size, no minimise or maximise
// button, the dialog font, disabled fields on the button face.
class TessilorDialog : public QDialog {
    Q_OBJECT

public:
    TessilorDialog(const QString& name, const QString& caption, QWidget* parent);

protected:
    // Fixes the size in twips once the controls are laid out.
    void fixSizeTwips(double width, double height);
    // `Bef_OK` "&OK": the default button (Enter), accepting the dialog unless the
    // caller connects its own handler instead.
    QPushButton* createOkButton(bool accepts = true);
    // `Bef_Abbrechen`: the cancel button; Esc does the same.
    QPushButton* createCancelButton(const QString& caption = QStringLiteral("&Abbrechen"));
    // `Bef_OK` and `Bef_Abbrechen` side by side at the right, as most dialogs end.
    QHBoxLayout* createOkCancelRow(QPushButton*& ok, QPushButton*& cancel, bool okAccepts = true);
    // Any other button: never the default.
    QPushButton* createButton(const QString& name, const QString& caption);
    // Enter on a focused push or tool button presses that button; elsewhere it
    // reaches the default button.
    void keyPressEvent(QKeyEvent* event) override;
};

// Places the dialog's top-left corner at the anchor window's corner plus the offsets (twips).
void placeDialog(QDialog& dialog, const QWidget& anchor, double leftTwips, double topTwips);

// Shows the dialog modally at the main window's corner plus the offsets (twips),
// then gives the focus back to the editor. True when the dialog was accepted.
bool runDialog(Host& host, QDialog& dialog, const QWidget& mainWindow, double leftTwips,
               double topTwips, EditorControl& editor);

// Shows the dialog modally in the middle of its screen, then gives the focus to
// focusAfter. True when the dialog was accepted.
bool runCentredDialog(Host& host, QDialog& dialog, QWidget& focusAfter);
