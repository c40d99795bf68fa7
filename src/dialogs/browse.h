#pragma once

#include "dialogs/dialog_protocol.h"

class Host;
class QLineEdit;
class QPushButton;

// "Browser auswählen": the program that shows the external preview.
class Browse : public TessilorDialog {
    Q_OBJECT

public:
    static constexpr double LeftTwips = 2700;
    static constexpr double TopTwips = 2700;

    // browserPath: line 5 of Tessilor.ini as read; empty proposes an installed browser.
    Browse(Host& host, const QString& browserPath, QWidget* parent = nullptr);

    // The trimmed path in the box.
    QString browserPath() const;

    QLineEdit* TXT_Browser;
    QPushButton* Bef_Suchen;
    QPushButton* Bef_OK;
    QPushButton* Bef_Abbrechen;

private:
    Host& host_;
};

// The browser proposed when none is chosen: the first of firefox, chromium and
// google-chrome on the PATH, else xdg-open.
QString proposedBrowser();
