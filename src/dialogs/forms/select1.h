#pragma once

#include "dialogs/kit/dialog_shape.h"
#include "dialogs/kit/element_fields.h"
#include "insert/form_markup.h"

class QLineEdit;

// A selection list, pull-down or list box, wrapped around the selected option lines.
class Select1 : public ProtocolDialog<NoInput, SelectFields, 2800, 2500> {
public:
    explicit Select1(const Input& input = Input(), QWidget* parent = nullptr);

    Result result() const;
    static std::span<const ElementField> elementFields();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* rows_;
};
