#include "dialogs/forms/stylesheet1.h"

#include "dialogs/kit/dialog_form.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

Stylesheet1::Stylesheet1(const Input& input, QWidget* parent)
    : TessilorDialog(QStringLiteral("Stylesheet1"), QStringLiteral("Stylesheet einfügen"), parent) {
    auto* column = new QVBoxLayout(this);
    column->setSizeConstraint(QLayout::SetFixedSize);
    auto* grid = new QGridLayout;
    TXT_Datei = lineEdit(this, QStringLiteral("TXT_Datei"));
    TXT_Datei->setMinimumWidth(280);
    Bef_Suchen = browseButton(this, QStringLiteral("Bef_Suchen"), QStringLiteral("Datei suchen"));
    connectBrowseButton(Bef_Suchen, TXT_Datei, input.browse);
    if (input.dropped)
        TXT_Datei->setText(input.dropped->fieldText);
    addFieldRows(grid, {{QStringLiteral("Dateiname:"), TXT_Datei, Bef_Suchen}});
    column->addLayout(grid);

    column->addLayout(createOkCancelRow(Bef_OK, Bef_Abbrechen));
}

Stylesheet1::Result Stylesheet1::result() const {
    return {TXT_Datei->text()};
}
