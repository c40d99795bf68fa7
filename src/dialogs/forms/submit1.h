#pragma once

#include "dialogs/kit/dialog_protocol.h"
#include "dialogs/kit/linked_file_browse.h"
#include "insert/form_markup.h"

#include <QSize>
#include <functional>
#include <optional>

class QGroupBox;

// An image button; browsing for its picture measures the picture too.
class Submit1 : public TessilorDialog {
    Q_OBJECT

public:
    static constexpr double LeftTwips = 2700;
    static constexpr double TopTwips = 2500;

    struct Input {
        bool umlaute = false;
        BrowseForFile browse;
        // A picture's size in pixels; nothing when the file is no loadable picture.
        std::function<std::optional<QSize>(const QString& fullPath)> measurePicture;
    };
    using Result = ImageButtonFields;

    explicit Submit1(const Input& input, QWidget* parent = nullptr);

    Result result() const;

private:
    QGroupBox* alignment_;
};
