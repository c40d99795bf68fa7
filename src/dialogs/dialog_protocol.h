#pragma once

#include <QDialog>

class EditorControl;
class Host;

// The frame every insertion dialog shares: fixed size, no minimise or maximise
// button, the dialog font.
class TessilorDialog : public QDialog {
    Q_OBJECT

public:
    TessilorDialog(const QString& name, const QString& caption, QWidget* parent);

protected:
    // Fixes the size in twips once the controls are laid out.
    void fixSizeTwips(double width, double height);
};

// Shows the dialog modally at the main window's corner plus the offsets (twips),
// then gives the focus back to the editor. True when the dialog was accepted.
bool runDialog(Host& host, QDialog& dialog, const QWidget& mainWindow, double leftTwips,
               double topTwips, EditorControl& editor);
