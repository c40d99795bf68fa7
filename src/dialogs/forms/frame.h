#pragma once

#include "dialogs/kit/dialog_protocol.h"
#include "dialogs/kit/linked_file_browse.h"
#include "insert/frame_markup.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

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

    QLineEdit* TXT_Dateiname;
    QToolButton* Bef_Suchen;
    QLineEdit* TXT_Framename;
    QLineEdit* TXT_MARGINWIDTH;
    QLineEdit* TXT_MARGINHEIGHT;
    QGroupBox* Scrolling_Frame;
    QRadioButton* Opt_yes;
    QRadioButton* Opt_no;
    QRadioButton* Opt_auto;
    QCheckBox* Kontr_noresize;
    QPushButton* Bef_OK;
    QPushButton* Bef_Abbrechen;
};
