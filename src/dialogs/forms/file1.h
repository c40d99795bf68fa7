#pragma once

#include "dialogs/kit/dialog_protocol.h"
#include "insert/form_markup.h"

// A file upload input.
class File1 : public TessilorDialog {
    Q_OBJECT

public:
    static constexpr double LeftTwips = 2700;
    static constexpr double TopTwips = 2700;

    struct Input {};
    using Result = InputFields;

    explicit File1(const Input& input = Input(), QWidget* parent = nullptr);

    Result result() const;
};
