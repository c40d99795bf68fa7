#pragma once

#include "dialogs/dialog_protocol.h"

#include <functional>
#include <optional>

class QLineEdit;
class QPushButton;

// "Browser auswählen": the program that shows the external preview.
class Browse : public TessilorDialog {
    Q_OBJECT

public:
    static constexpr double LeftTwips = 2700;
    static constexpr double TopTwips = 2700;

    struct Input {
        QString browserPath; // line 5 of Tessilor.ini; empty proposes an installed browser
        std::function<std::optional<QString>()> browseForProgram;
    };
    struct Result {
        QString browserPath; // trimmed
    };

    explicit Browse(const Input& input, QWidget* parent = nullptr);

    Result result() const;

    QLineEdit* TXT_Browser;
    QPushButton* Bef_Suchen;
    QPushButton* Bef_OK;
    QPushButton* Bef_Abbrechen;
};

// The browser proposed when none is chosen: the first of firefox, chromium and
// google-chrome on the PATH, else xdg-open.
QString proposedBrowser();
