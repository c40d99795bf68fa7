/*
 * Builds the file upload input dialog: a name field plus disabled and required boxes. result()
 * reads them back through inputFieldsOf as an input of type file.
 */
#include "dialogs/forms/file1.h"

#include "dialogs/kit/dialog_form.h"
#include "dialogs/kit/form_controls.h"
#include "dialogs/kit/input_controls.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

File1::File1(const Input&, QWidget* parent)
    : ProtocolDialog(QStringLiteral("File1"), QStringLiteral("FILE"), parent) {
    QLineEdit* name = nameField(this);
    QVBoxLayout* column = formColumn(this);
    auto* grid = new QGridLayout;
    addFieldRows(grid, {{QStringLiteral("Objektname:"), name}});
    column->addLayout(grid);
    // The two check boxes share one line below the name row.
    auto* boxes = new QHBoxLayout;
    boxes->addWidget(checkBox(this, QStringLiteral("Kontr_disabled"), DisabledCaption));
    boxes->addWidget(checkBox(this, QStringLiteral("Kontr_required"),
                              QStringLiteral("REQUIRED (erforderlich) ")));
    column->addLayout(boxes);
    QPushButton* ok = createOkButton();
    addButtonRow(column, ok, createCancelButton());
    // The size in twips is fixed only after every widget and the button row are placed.
    fixSizeTwips(5700, 1845);
}

File1::Result File1::result() const {
    return inputFieldsOf(*this, QStringLiteral("file"));
}
