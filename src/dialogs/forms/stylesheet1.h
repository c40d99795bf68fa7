#pragma once

#include "dialogs/kit/dialog_protocol.h"
#include "dialogs/kit/linked_file_browse.h"

class QLineEdit;
class QPushButton;
class QToolButton;

// A link to an external stylesheet.
class Stylesheet1 : public TessilorDialog {
    Q_OBJECT

public:
    static constexpr double LeftTwips = 2700;
    static constexpr double TopTwips = 2700;

    struct Input {
        BrowseForFile browse;               // the browse step for `TXT_Datei`
        std::optional<BrowsedFile> dropped; // a dropped file: the text of `TXT_Datei`
    };
    struct Result {
        QString file;
    };

    explicit Stylesheet1(const Input& input, QWidget* parent = nullptr);

    Result result() const;

    QLineEdit* TXT_Datei;
    QToolButton* Bef_Suchen;
    QPushButton* Bef_OK;
    QPushButton* Bef_Abbrechen;
};
