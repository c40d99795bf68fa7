#pragma once

#include "dialogs/kit/dialog_protocol.h"
#include "dialogs/kit/linked_file_browse.h"
#include "insert/link_markup.h"

#include <QSize>

// "Bild einfügen": an image element; a picked picture's size fills WIDTH and HEIGHT.
class Bild : public TessilorDialog {
    Q_OBJECT

public:
    static constexpr double LeftTwips = 2700;
    static constexpr double TopTwips = 2500;

    struct Input {
        bool css = true;       // Men_CSS: the CSS-only alignments can be chosen
        bool entities = false; // Men_Umlaute
        BrowseForFile browse;
        // The picture's size in pixels; nothing when it cannot be read.
        std::function<std::optional<QSize>(const QString& path)> measurePicture;
        // A dropped picture: the field's text, and its size measured at once.
        std::optional<BrowsedFile> dropped;
    };
    using Result = BildFields;

    Bild(const Input& input, QWidget* parent = nullptr);

    Result result() const;

private:
    void showSizeOf(const QString& path);

    std::function<std::optional<QSize>(const QString& path)> measurePicture_;
};
