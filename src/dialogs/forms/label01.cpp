#include "dialogs/forms/label01.h"

#include "dialogs/kit/dialog_form.h"
#include "dialogs/kit/form_controls.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

Label01::Label01(const Input&, QWidget* parent)
    : TessilorDialog(QStringLiteral("Label01"), QStringLiteral("LABEL"), parent),
      TXT_For(lineEdit(this, QStringLiteral("TXT_For"))) {
    QVBoxLayout* column = formColumn(this);
    auto* grid = new QGridLayout;
    addFieldRows(grid, {{QStringLiteral("ID des Elements:"), TXT_For}});
    column->addLayout(grid);
    QPushButton* ok = createOkButton();
    addButtonRow(column, ok, createCancelButton());
    fixSizeTwips(4290, 1455);
}

Label01::Result Label01::result() const {
    return {TXT_For->text()};
}
