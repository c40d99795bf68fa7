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

// The body of the small form dialogs: their labelled fields in a grid, further
// controls in a column below. The buttons' row follows.
QVBoxLayout* fieldsAbove(QWidget* dialog, std::initializer_list<FieldRow> rows,
                         std::initializer_list<QWidget*> below = {});
