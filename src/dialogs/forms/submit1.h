#pragma once

#include "dialogs/kit/dialog_shape.h"
#include "dialogs/kit/linked_file_browse.h"
#include "insert/form_markup.h"

#include <QSize>
#include <functional>
#include <optional>

class QGroupBox;

struct ImageButtonInput {
    bool umlaute = false;
    BrowseForFile browse;
    // A picture's size in pixels; nothing when the file is no loadable picture.
    std::function<std::optional<QSize>(const QString& fullPath)> measurePicture;
};

// An image button; browsing for its picture measures the picture too.
class Submit1 : public ProtocolDialog<ImageButtonInput, ImageButtonFields, 2700, 2500> {
    Q_OBJECT

public:
    explicit Submit1(const Input& input, QWidget* parent = nullptr);

    Result result() const;

private:
    QGroupBox* alignment_;
};
