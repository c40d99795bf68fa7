#pragma once

#include "dialogs/kit/dialog_protocol.h"
#include "dialogs/kit/linked_file_browse.h"
#include "insert/frame_markup.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QToolButton;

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

    QLineEdit* TXT_Dateiname;
    QToolButton* Bef_Suchen;
    QLineEdit* TXT_Framename;
    QLineEdit* TXT_WIDTH;
    QLineEdit* TXT_HEIGHT;
    QLineEdit* TXT_MARGINWIDTH;
    QLineEdit* TXT_MARGINHEIGHT;
    QCheckBox* Kontr_Frameborder;
    QGroupBox* Ausrichtung;
    QGroupBox* Scrolling_Frame;
    QPushButton* Bef_OK;
    QPushButton* Bef_Abbrechen;
};
