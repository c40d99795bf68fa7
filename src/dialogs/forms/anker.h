#pragma once

#include "dialogs/kit/text_rows.h"
#include "insert/link_markup.h"

// "Anker setzen": a link target around the visible text.
class Anker : public TextRowsDialog {
    Q_OBJECT

public:
    static constexpr double LeftTwips = 2700;
    static constexpr double TopTwips = 2700;
    using Result = AnkerFields;

    Anker(const Input& input, QWidget* parent = nullptr);

    Result result() const;
};
