#pragma once

#include "dialogs/kit/dialog_protocol.h"
#include "dialogs/kit/element_fields.h"
#include "insert/form_markup.h"

class QLineEdit;

// A selection list, pull-down or list box, wrapped around the selected option lines.
class Select1 : public TessilorDialog {
    Q_OBJECT

public:
    static constexpr double LeftTwips = 2800;
    static constexpr double TopTwips = 2500;

    struct Input {};
    using Result = SelectFields;

    explicit Select1(const Input& input = Input(), QWidget* parent = nullptr);

    Result result() const;
    static std::span<const ElementField> elementFields();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* rows_;
};
