#pragma once

#include "dialogs/kit/dialog_protocol.h"

#include <functional>
#include <optional>

class QCheckBox;
class QLineEdit;
class QRadioButton;

// "Drucken": what to print and how many copies.
class Drucken : public TessilorDialog {
    Q_OBJECT

public:
    static constexpr double LeftTwips = 2700;
    static constexpr double TopTwips = 2500;

    struct Input {
        bool hasSelection = false;
        std::function<void()> printerSetup; // the print-setup dialog of `Bef_Einrichten`
        // "Farbig mit Zeilennummern" as last chosen; empty: not offered (reference pages).
        std::optional<bool> colour;
    };
    struct Result {
        int copies = 1;
        bool selectionOnly = false;
        bool colour = false;
    };

    explicit Drucken(const Input& input, QWidget* parent = nullptr);

    Result result() const { return result_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void print();

    QRadioButton* selection_;
    QLineEdit* copies_;
    QCheckBox* colour_ = nullptr;
    Result result_;
};
