#include "dialogs/forms/file1.h"

#include "dialogs/kit/dialog_form.h"
#include "dialogs/kit/form_controls.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

File1::File1(const Input&, QWidget* parent)
    : TessilorDialog(QStringLiteral("File1"), QStringLiteral("FILE"), parent),
      TXT_Name(nameField(this)),
      Kontr_disabled(checkBox(this, QStringLiteral("Kontr_disabled"), DisabledCaption)),
      Kontr_required(checkBox(this, QStringLiteral("Kontr_required"),
                              QStringLiteral("REQUIRED (erforderlich) "))) {
    QVBoxLayout* column = formColumn(this);
    auto* grid = new QGridLayout;
    addFieldRows(grid, {{QStringLiteral("Objektname:"), TXT_Name}});
    column->addLayout(grid);
    auto* boxes = new QHBoxLayout;
    boxes->addWidget(Kontr_disabled);
    boxes->addWidget(Kontr_required);
    column->addLayout(boxes);
    QPushButton* ok = createOkButton();
    addButtonRow(column, ok, createCancelButton());
    fixSizeTwips(5700, 1845);
}

File1::Result File1::result() const {
    Result r;
    r.type = QStringLiteral("file");
    r.name = TXT_Name->text();
    r.disabled = Kontr_disabled->isChecked();
    r.required = Kontr_required->isChecked();
    return r;
}
