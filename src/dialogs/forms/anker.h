#pragma once

#include "dialogs/kit/dialog_protocol.h"
#include "insert/link_markup.h"

// "Anker setzen": a link target around the visible text.
class Anker : public TessilorDialog {
    Q_OBJECT

public:
    static constexpr double LeftTwips = 2700;
    static constexpr double TopTwips = 2700;

    struct Input {
        QString selectedText;  // shown as the visible text
        bool entities = false; // Men_Umlaute
    };
    using Result = AnkerFields;

    Anker(const Input& input, QWidget* parent = nullptr);

    Result result() const;
};
