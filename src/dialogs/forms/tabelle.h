#pragma once

#include "dialogs/kit/colour_palette.h"
#include "dialogs/kit/dialog_protocol.h"
#include "dialogs/kit/linked_file_browse.h"
#include "insert/table_markup.h"

#include <functional>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

// "Tabelle": a table skeleton of columns and rows, or a table around the selection.
class Tabelle : public TessilorDialog {
    Q_OBJECT

public:
    static constexpr double LeftTwips = 2700;
    static constexpr double TopTwips = 2400;

    struct Input {
        bool css = false;
        bool umlaute = false; // the caption's entity filter
        ColourChooser chooseColour;
        BrowseForFile browse;
        // Whether the table may be built; false after the user has been told why not,
        // and the dialog stays open.
        std::function<bool(const TableFields&)> fits;
    };
    using Result = TableFields;

    explicit Tabelle(const Input& input, QWidget* parent = nullptr);

    Result result() const;

    QLineEdit* TXT_Spalten;
    QLineEdit* TXT_Zeilen;
    QCheckBox* Kontr_Border;
    QLineEdit* TXT_Border;
    QLineEdit* TXT_cellpadding;
    QLineEdit* TXT_cellspacing;
    QLineEdit* TXT_Breite;
    QLineEdit* TXT_Hoehe;
    QLineEdit* TXT_BGColor;
    QToolButton* Bef_waehlen_BGColor;
    QLineEdit* TXT_Dateiname;
    QToolButton* Bef_Suchen;
    QGroupBox* Ausrichtung;
    QRadioButton* Opt_Standard;
    QRadioButton* Opt_links;
    QRadioButton* Opt_zentriert;
    QRadioButton* Opt_rechts;
    QLineEdit* TXT_caption;
    QGroupBox* Titelposition;
    QRadioButton* Opt_oben;
    QRadioButton* Opt_unten;
    QPushButton* Bef_OK;
    QPushButton* Bef_Abbrechen;

private:
    void borderClicked();

    bool css_;
};
