#include "dialogs/forms/mailto.h"

#include "dialogs/kit/text_rows.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr TextRow rows[] = {
    {"TXT_Mailto", "E-Mail-Adresse:"},
    {"TXT_Betreff", "Betreff der Mail:"},
    {"TXT_Clicktext", "Sichtbarer Text:", true},
    {"TXT_Title", "Linktitel:", true},
};

} // namespace

Mailto::Mailto(const Input& input, QWidget* parent)
    : TessilorDialog(QStringLiteral("Mailto"), QStringLiteral("MAILTO"), parent) {
    auto* grid = new QGridLayout(this);
    addTextRows(this, grid, rows, input.entities);
    textBox(this, "TXT_Mailto")->setMinimumWidth(260);
    textBox(this, "TXT_Clicktext")->setText(input.selectedText);
    QPushButton* ok;
    QPushButton* cancel;
    grid->addLayout(createOkCancelRow(ok, cancel), grid->rowCount(), 0, 1, 2);
    setFixedSize(sizeHint());
}

Mailto::Result Mailto::result() const {
    return {textIn(this, "TXT_Mailto"), textIn(this, "TXT_Betreff"), textIn(this, "TXT_Clicktext"),
            textIn(this, "TXT_Title")};
}
