#pragma once

#include "dialogs/kit/dialog_form.h"

#include <QString>
#include <initializer_list>

class QVBoxLayout;
class QWidget;

// A dialog's controls found by their object names, for dialogs that keep no pointers
// to them.

// The text of a text box, a combo box or a multi-line box (as rawText gives it).
QString textIn(const QWidget& dialog, const char* name);
// Whether the check box or option button of that name is checked.
bool isCheckedIn(const QWidget& dialog, const char* name);
// Checks the check box or option button of that name.
void checkIn(QWidget& dialog, const char* name);

// A result member and the control whose text or check gives it.
template <typename Result> struct TextFrom {
    QString Result::*member;
    const char* control;
};
template <typename Result> struct CheckFrom {
    bool Result::*member;
    const char* control;
};

// Fills the members from the dialog's controls.
template <typename Result>
void readControls(Result& result, const QWidget& dialog,
                  std::initializer_list<TextFrom<Result>> texts,
                  std::initializer_list<CheckFrom<Result>> checks = {}) {
    for (const TextFrom<Result>& text : texts)
        result.*text.member = textIn(dialog, text.control);
    for (const CheckFrom<Result>& check : checks)
        result.*check.member = isCheckedIn(dialog, check.control);
}

// The body of the small form dialogs, in a column: controls above, labelled fields in
// a grid, controls below. The buttons' row follows.
QVBoxLayout* formBody(QWidget* dialog, std::initializer_list<QWidget*> above,
                      std::initializer_list<FieldRow> rows,
                      std::initializer_list<QWidget*> below = {});
