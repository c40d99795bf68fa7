#pragma once

#include "dialogs/kit/dialog_protocol.h"
#include "insert/form_markup.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;

// The form element: sent to an e-mail address or handed to a URL.
class Form1 : public TessilorDialog {
    Q_OBJECT

public:
    static constexpr double LeftTwips = 2700;
    static constexpr double TopTwips = 2300;

    struct Input {
        bool utf8 = false; // the character set to start with
    };
    using Result = FormFields;

    explicit Form1(const Input& input, QWidget* parent = nullptr);

    Result result() const;

    QRadioButton* Opt_eMail;
    QRadioButton* Opt_URL;
    QLineEdit* TXT_eMail;
    QLineEdit* TXT_Betreff;
    QGroupBox* Codierung;
    QRadioButton* Opt_text_plain;
    QRadioButton* Opt_urlencoded;
    QRadioButton* Opt_multipart;
    QGroupBox* Uebertragung;
    QRadioButton* Opt_get;
    QRadioButton* Opt_post;
    QComboBox* Kombi_Zeichensatz;
    QComboBox* Kombi_Target;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void sendTo(bool url);
};
