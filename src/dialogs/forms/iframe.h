#pragma once

#include "dialogs/kit/dialog_protocol.h"
#include "dialogs/kit/linked_file_browse.h"
#include "insert/frame_markup.h"

// "IFRAME": an inline frame around the selection.
class IFrame : public TessilorDialog {
    Q_OBJECT

public:
    static constexpr double LeftTwips = 2700;
    static constexpr double TopTwips = 2300;

    struct Input {
        bool css = false; // margins and scrolling exist only in the HTML form
        BrowseForFile browse;
    };
    using Result = IFrameFields;

    explicit IFrame(const Input& input, QWidget* parent = nullptr);

    Result result() const;
};
