#pragma once

#include "dialogs/kit/colour_palette.h"
#include "dialogs/kit/dialog_protocol.h"
#include "dialogs/kit/linked_file_browse.h"
#include "insert/page_markup.h"

class QLineEdit;
class QPushButton;
class QToolButton;

// The body element: background picture, colours and page margins.
class Body : public TessilorDialog {
    Q_OBJECT

public:
    static constexpr double LeftTwips = 2700;
    static constexpr double TopTwips = 2300;

    struct Input {
        bool css = true;            // `Men_CSS`: which fields are enabled, "%" in margins
        ColourChooser chooseColour; // the palette, for the five colour buttons
        BrowseForFile browse;       // the browse step for the background picture
    };
    using Result = BodyFields;

    explicit Body(const Input& input, QWidget* parent = nullptr);

    Result result() const;

    QLineEdit* TXT_Background;
    QToolButton* Bef_waehlen_Background;
    QLineEdit* TXT_BGColor;
    QToolButton* Bef_waehlen_BGColor;
    QLineEdit* TXT_Text;
    QToolButton* Bef_waehlen_Text;
    QLineEdit* TXT_Link;
    QToolButton* Bef_waehlen_Link;
    QLineEdit* TXT_ALink;
    QToolButton* Bef_waehlen_ALink;
    QLineEdit* TXT_VLink;
    QToolButton* Bef_waehlen_VLink;
    QLineEdit* TXT_Leftmargin;
    QLineEdit* TXT_rechts;
    QLineEdit* TXT_Topmargin;
    QLineEdit* TXT_unten;
    QPushButton* Bef_OK;
    QPushButton* Bef_Abbrechen;
};
