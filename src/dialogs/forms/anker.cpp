#include "dialogs/forms/anker.h"

#include "dialogs/kit/dialog_form.h"
#include "insert/key_filter.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

Anker::Anker(const Input& input, QWidget* parent)
    : TessilorDialog(QStringLiteral("Anker"), QStringLiteral("Anker setzen"), parent) {
    TXT_Ankername = lineEdit(this, QStringLiteral("TXT_Ankername"));
    TXT_Ankername->setMinimumWidth(240);
    TXT_Ankertext = lineEdit(this, QStringLiteral("TXT_Ankertext"));
    Bef_OK = createOkButton();
    Bef_Abbrechen = createCancelButton();

    auto* grid = new QGridLayout(this);
    addFieldRows(grid, {
                           {QStringLiteral("Ankername:"), TXT_Ankername},
                           {QStringLiteral("Sichtbarer Text:"), TXT_Ankertext},
                       });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Bef_OK);
    buttons->addWidget(Bef_Abbrechen);
    grid->addLayout(buttons, grid->rowCount(), 0, 1, 2);

    const bool entities = input.entities;
    KeyFilter::install(TXT_Ankertext, KeyFilter::Kind::Entity, [entities] { return entities; });
    TXT_Ankertext->setText(input.selectedText);
    setFixedSize(sizeHint());
}

Anker::Result Anker::result() const {
    return {TXT_Ankername->text(), TXT_Ankertext->text()};
}
