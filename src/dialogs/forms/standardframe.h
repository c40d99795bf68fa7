#pragma once

#include "dialogs/kit/dialog_protocol.h"
#include "insert/frame_markup.h"

// "Standard-Frame": twelve ready-made frameset layouts, `Bef_Frame01` to `Bef_Frame12`;
// a click inserts one at once.
class Standardframe : public TessilorDialog {
    Q_OBJECT

public:
    static constexpr double LeftTwips = 2700;
    static constexpr double TopTwips = 2300;

    struct Input {};
    struct Result {
        int layout = 1; // 1 to FrameLayoutCount
    };

    explicit Standardframe(const Input& input = {}, QWidget* parent = nullptr);

    Result result() const { return result_; }

private:
    Result result_;
};
