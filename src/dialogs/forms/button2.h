/*
 * Declares the button element dialog: its place in twips, the starting button text and umlaut flag
 * it takes, and ButtonElementFields as its result.
 */
#pragma once

#include "dialogs/kit/dialog_protocol.h"
#include "insert/form_markup.h"

class QLineEdit;
class QRadioButton;

// A button element with content.
class Button2 : public TessilorDialog {
    Q_OBJECT

public:
    static constexpr double LeftTwips = 2700;
    static constexpr double TopTwips = 2500;

    struct Input {
        // Copied into TXT_Text when the dialog is built.
        QString selection; // the button text to start with
        bool umlaute = false;
    };
    using Result = ButtonElementFields;

    explicit Button2(const Input& input, QWidget* parent = nullptr);

    Result result() const;

    QRadioButton* Opt_Submit;
    QRadioButton* Opt_Reset;
    QRadioButton* Opt_Button;
    QLineEdit* TXT_Text;
    QLineEdit* TXT_Name;
    QLineEdit* TXT_Value;
    QLineEdit* TXT_OnClick;
};
