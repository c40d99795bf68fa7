#include "dialogs/kit/named_controls.h"

#include "dialogs/kit/element_fields.h"
#include "dialogs/kit/form_controls.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QVBoxLayout>

namespace {

template <typename Control, typename Dialog> Control* controlIn(Dialog& dialog, const char* name) {
    auto* control = dialog.template findChild<Control*>(QString::fromLatin1(name));
    Q_ASSERT_X(control, "controlIn", name);
    return control;
}

} // namespace

QString textIn(const QWidget& dialog, const char* name) {
    return shownValueOf(controlIn<const QWidget>(dialog, name), ElementField::Shape::Text);
}

bool isCheckedIn(const QWidget& dialog, const char* name) {
    return controlIn<const QAbstractButton>(dialog, name)->isChecked();
}

void checkIn(QWidget& dialog, const char* name) {
    controlIn<QAbstractButton>(dialog, name)->setChecked(true);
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
