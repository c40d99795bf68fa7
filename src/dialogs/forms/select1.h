/*
 * Declares the select dialog, with its twip position, an empty Input and a SelectFields result. It
 * also declares the event filter, which the constructor installs on the rows field to normalise
 * the row count on focus loss.
 */
#pragma once

#include "dialogs/kit/dialog_protocol.h"
#include "insert/form_markup.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;

// A selection list, pull-down or list box, wrapped around the selected option lines.
class Select1 : public TessilorDialog {
    Q_OBJECT

public:
    static constexpr double LeftTwips = 2800;
    static constexpr double TopTwips = 2500;

    struct Input {};
    using Result = SelectFields;

    explicit Select1(const Input& input = Input(), QWidget* parent = nullptr);

    Result result() const;

    QLineEdit* TXT_Name;
    QRadioButton* Opt_Pull_Down;
    QRadioButton* Opt_Auswahl;
    QLineEdit* TXT_Size;
    QCheckBox* Kontr_multiple;
    QCheckBox* Kontr_disabled;
    QCheckBox* Kontr_required;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
