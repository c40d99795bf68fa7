#include "dialogs/forms/script1.h"

#include "dialogs/kit/dialog_form.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

Script1::Script1(const Input& input, QWidget* parent)
    : TessilorDialog(QStringLiteral("Script1"), QStringLiteral("Javascript einfügen"), parent) {
    auto* column = new QVBoxLayout(this);
    column->setSizeConstraint(QLayout::SetFixedSize);
    auto* grid = new QGridLayout;
    TXT_Datei = lineEdit(this, QStringLiteral("TXT_Datei"));
    TXT_Datei->setMinimumWidth(280);
    Bef_Suchen = browseButton(this, QStringLiteral("Bef_Suchen"), QStringLiteral("Datei suchen"));
    connectBrowseButton(Bef_Suchen, TXT_Datei, input.browse);
    if (input.dropped)
        TXT_Datei->setText(input.dropped->fieldText);
    Kombi_Zeichensatz =
        comboBox(this, QStringLiteral("Kombi_Zeichensatz"), QStringLiteral("Zeichensatz:"),
                 {QStringLiteral("Windows-1252"), QStringLiteral("ISO-8859-1"),
                  QStringLiteral("ISO-8859-15"), QStringLiteral("UTF-8")},
                 true);
    Kombi_Zeichensatz->setCurrentIndex(-1);
    addFieldRows(grid, {{QStringLiteral("Dateiname:"), TXT_Datei, Bef_Suchen},
                        {QStringLiteral("Zeichensatz:"), Kombi_Zeichensatz}});
    column->addLayout(grid);

    column->addLayout(createOkCancelRow(Bef_OK, Bef_Abbrechen));
}

Script1::Result Script1::result() const {
    return {TXT_Datei->text(), Kombi_Zeichensatz->currentText()};
}
