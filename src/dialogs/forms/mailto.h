#pragma once

#include "dialogs/kit/text_rows.h"
#include "insert/link_markup.h"

// "MAILTO": a mail link around the visible text.
class Mailto : public TextRowsDialog {
    Q_OBJECT

public:
    static constexpr double LeftTwips = 2700;
    static constexpr double TopTwips = 2500;
    using Result = MailtoFields;

    Mailto(const Input& input, QWidget* parent = nullptr);

    Result result() const;
};
