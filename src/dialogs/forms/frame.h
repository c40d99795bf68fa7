/*
 * Declares the FRAME dialog with left and top constants in twips, a file-browse input, and
 * FrameFields as its result.
 */
#pragma once

#include "dialogs/kit/dialog_protocol.h"
#include "dialogs/kit/linked_file_browse.h"
#include "insert/frame_markup.h"

// "FRAME": one frame tag.
class Frame : public TessilorDialog {
    Q_OBJECT

public:
    static constexpr double LeftTwips = 2700;
    static constexpr double TopTwips = 2500;

    struct Input {
        BrowseForFile browse;
    };
    using Result = FrameFields;

    explicit Frame(const Input& input, QWidget* parent = nullptr);

    Result result() const;
};
