#pragma once

#include "dialogs/kit/dialog_protocol.h"
#include "dialogs/kit/element_fields.h"
#include "insert/form_markup.h"

class QGroupBox;
class QLineEdit;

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
    static std::span<const ElementField> elementFields();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void sendTo(bool url);

    QLineEdit* address_;
    QLineEdit* subject_;
    QGroupBox* encoding_;
};
