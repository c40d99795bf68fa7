#pragma once

#include "dialogs/kit/dialog_fields.h"
#include "dialogs/kit/dialog_form.h"

#include <initializer_list>
#include <span>

class QVBoxLayout;

// More of a dialog's controls found by their object names (dialog_fields.h).

// Checks the dialog's check box or option button of that name.
void checkIn(QWidget& dialog, const char* name);

// The body of the small form dialogs, in a column: controls above, labelled fields in
// a grid, controls below. The buttons' row follows.
QVBoxLayout* formBody(QWidget* dialog, std::initializer_list<QWidget*> above,
                      std::initializer_list<FieldRow> rows,
                      std::initializer_list<QWidget*> below = {});
