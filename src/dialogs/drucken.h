#pragma once

#include "dialogs/dialog_protocol.h"

#include <functional>

class QLineEdit;
class QPushButton;
class QRadioButton;
struct Global;

// "Drucken": what to print and how many copies. Printing sets `Kopien` and
// `Markiert_drucken`; every other way out sets `Abgebrochen` to 1.
class Drucken : public TessilorDialog {
    Q_OBJECT

public:
    static constexpr double LeftTwips = 2700;
    static constexpr double TopTwips = 2500;

    // printerSetup runs the print-setup dialog for `Bef_Einrichten`.
    Drucken(Global& global, bool hasSelection, std::function<void()> printerSetup,
            QWidget* parent = nullptr);

    void reject() override;

    QRadioButton* Opt_gesamt;
    QRadioButton* Opt_markiert;
    QLineEdit* TXT_Kopien;
    QPushButton* Bef_Einrichten;
    QPushButton* Bef_Drucken;
    QPushButton* Bef_Abbrechen;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void print();

    Global& global_;
};
