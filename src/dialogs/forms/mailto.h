#pragma once

#include "dialogs/kit/dialog_protocol.h"
#include "insert/link_markup.h"

// "MAILTO": a mail link around the visible text.
class Mailto : public TessilorDialog {
    Q_OBJECT

public:
    static constexpr double LeftTwips = 2700;
    static constexpr double TopTwips = 2500;

    struct Input {
        QString selectedText;  // shown as the visible text
        bool entities = false; // Men_Umlaute
    };
    using Result = MailtoFields;

    Mailto(const Input& input, QWidget* parent = nullptr);

    Result result() const;
};
