#pragma once

#include "dialogs/dialog_protocol.h"

#include <functional>

class Host;
class QPlainTextEdit;
class QPushButton;

// "Standardseite": edits the user's own default page, Standard.htm in the settings
// folder, or resets it. No button is the default, and Esc closes nothing.
class Autor : public TessilorDialog {
    Q_OBJECT

public:
    static constexpr double LeftTwips = 1500;
    static constexpr double TopTwips = 2300;

    // builtInText: the skeleton shown when there is no Standard.htm; umlautsToEntities
    // is read as each key is typed.
    Autor(Host& host, const QString& standardFile, const QString& builtInText,
          std::function<bool()> umlautsToEntities, QWidget* parent = nullptr);

    QPlainTextEdit* Text1;
    QPushButton* Bef_zuruecksetzen;
    QPushButton* Bef_Speichern;
    QPushButton* Bef_Abbrechen;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void load(const QString& builtInText);
    void showText(QString text);
    QString shownText() const;
    void save();
    void reset();

    Host& host_;
    QString file_;
};
