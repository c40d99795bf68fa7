#pragma once

#include "dialogs/kit/dialog_shape.h"
#include "dialogs/kit/element_fields.h"
#include "insert/form_markup.h"

class QGroupBox;
class QLineEdit;

struct Form1Input {
    bool utf8 = false; // the character set to start with
};

// The form element: sent to an e-mail address or handed to a URL.
class Form1 : public ProtocolDialog<Form1Input, FormFields, 2700, 2300> {
public:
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
