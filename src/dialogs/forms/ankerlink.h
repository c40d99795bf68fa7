#pragma once

#include "dialogs/kit/dialog_protocol.h"
#include "dialogs/kit/linked_file_browse.h"
#include "insert/link_markup.h"

// "Link": a link to a page, file, address or anchor around the visible text.
class AnkerLink : public TessilorDialog {
    Q_OBJECT

public:
    static constexpr double LeftTwips = 2700;
    static constexpr double TopTwips = 2500;

    struct Input {
        QString selectedText;  // the editor's selection, shown as the visible text
        bool entities = false; // Men_Umlaute: typed umlauts become entities
        BrowseForFile browse;
        std::optional<BrowsedFile> dropped; // a dropped file: the text of `TXT_Seite`
    };
    using Result = AnkerLinkFields;

    AnkerLink(const Input& input, QWidget* parent = nullptr);

    Result result() const;
};
