/*
 * Finds a named check box or option button in a dialog and checks it, and builds the column body
 * of the small form dialogs from controls above, a grid of labelled rows, and controls below.
 */
#include "dialogs/kit/named_controls.h"

#include "dialogs/kit/form_controls.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QVBoxLayout>

void checkIn(QWidget& dialog, const char* name) {
    auto* button = dialog.findChild<QAbstractButton*>(QLatin1String(name));
    // A name that matches no button stops debug builds here, and the assertion message names the
    // missing control.
    Q_ASSERT_X(button, "checkIn", name);
    button->setChecked(true);
}

QVBoxLayout* formBody(QWidget* dialog, std::initializer_list<QWidget*> above,
                      std::initializer_list<FieldRow> rows, std::initializer_list<QWidget*> below) {
    QVBoxLayout* column = formColumn(dialog);
    for (QWidget* control : above)
        column->addWidget(control);
    auto* grid = new QGridLayout;
    addFieldRows(grid, rows);
    column->addLayout(grid);
    for (QWidget* control : below)
        column->addWidget(control);
    return column;
}
