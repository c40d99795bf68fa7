#include "dialogs/forms/anker.h"

#include "dialogs/kit/text_rows.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr TextRow rows[] = {
    {"TXT_Ankername", "Ankername:"},
    {"TXT_Ankertext", "Sichtbarer Text:", true},
};

} // namespace

Anker::Anker(const Input& input, QWidget* parent)
    : TessilorDialog(QStringLiteral("Anker"), QStringLiteral("Anker setzen"), parent) {
    auto* grid = new QGridLayout(this);
    addTextRows(this, grid, rows, input.entities);
    textBox(this, "TXT_Ankername")->setMinimumWidth(240);
    textBox(this, "TXT_Ankertext")->setText(input.selectedText);
    QPushButton* ok;
    QPushButton* cancel;
    grid->addLayout(createOkCancelRow(ok, cancel), grid->rowCount(), 0, 1, 2);
    setFixedSize(sizeHint());
}

Anker::Result Anker::result() const {
    return {textIn(this, "TXT_Ankername"), textIn(this, "TXT_Ankertext")};
}
