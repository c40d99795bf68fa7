#include "dialogs/forms/mailto.h"

#include "dialogs/kit/dialog_form.h"
#include "insert/key_filter.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

Mailto::Mailto(const Input& input, QWidget* parent)
    : TessilorDialog(QStringLiteral("Mailto"), QStringLiteral("MAILTO"), parent) {
    TXT_Mailto = lineEdit(this, QStringLiteral("TXT_Mailto"));
    TXT_Mailto->setMinimumWidth(260);
    TXT_Betreff = lineEdit(this, QStringLiteral("TXT_Betreff"));
    TXT_Clicktext = lineEdit(this, QStringLiteral("TXT_Clicktext"));
    TXT_Title = lineEdit(this, QStringLiteral("TXT_Title"));
    Bef_OK = createOkButton();
    Bef_Abbrechen = createCancelButton();

    auto* grid = new QGridLayout(this);
    addFieldRows(grid, {
                           {QStringLiteral("E-Mail-Adresse:"), TXT_Mailto},
                           {QStringLiteral("Betreff der Mail:"), TXT_Betreff},
                           {QStringLiteral("Sichtbarer Text:"), TXT_Clicktext},
                           {QStringLiteral("Linktitel:"), TXT_Title},
                       });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Bef_OK);
    buttons->addWidget(Bef_Abbrechen);
    grid->addLayout(buttons, grid->rowCount(), 0, 1, 2);

    const bool entities = input.entities;
    for (QLineEdit* box : {TXT_Clicktext, TXT_Title})
        KeyFilter::install(box, KeyFilter::Kind::Entity, [entities] { return entities; });
    TXT_Clicktext->setText(input.selectedText);
    setFixedSize(sizeHint());
}

Mailto::Result Mailto::result() const {
    return {TXT_Mailto->text(), TXT_Betreff->text(), TXT_Clicktext->text(), TXT_Title->text()};
}
