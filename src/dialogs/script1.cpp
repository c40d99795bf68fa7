/*
 * Builds a fixed-size dialog that asks for a script file name and a character set, and hands both
 * back through result(). The search button calls the optional browse function from the input and
 * copies a returned path into the name field. The character-set combo offers four encodings but
 * stays editable.
 */
#include "dialogs/script1.h"

#include "dialogs/dialog_form.h"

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
    Bef_Suchen =
        pictureButton(this, QStringLiteral("Bef_Suchen"), QStringLiteral(":/icons/Oeffnen.svg"),
                      QStringLiteral("Datei suchen"));
    // The browse function is copied into the lambda, so the input need not outlive the
    // constructor. A cancelled browse returns no path and keeps the typed name.
    connect(Bef_Suchen, &QToolButton::clicked, this, [this, browse = input.browse] {
        if (browse) {
            if (const auto path = browse())
                TXT_Datei->setText(*path);
        }
        TXT_Datei->setFocus();
    });
    Kombi_Zeichensatz = new QComboBox(this);
    Kombi_Zeichensatz->setObjectName(QStringLiteral("Kombi_Zeichensatz"));
    Kombi_Zeichensatz->setEditable(true);
    Kombi_Zeichensatz->addItems({QStringLiteral("Windows-1252"), QStringLiteral("ISO-8859-1"),
                                 QStringLiteral("ISO-8859-15"), QStringLiteral("UTF-8")});
    // Index -1 leaves the combo blank, so result() returns an empty character set unless the user
    // picks or types one.
    Kombi_Zeichensatz->setCurrentIndex(-1);
    addFieldRows(grid, {{QStringLiteral("Dateiname:"), TXT_Datei, Bef_Suchen},
                        {QStringLiteral("Zeichensatz:"), Kombi_Zeichensatz}});
    column->addLayout(grid);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    Bef_OK = createOkButton();
    Bef_Abbrechen = createCancelButton();
    buttons->addWidget(Bef_OK);
    buttons->addWidget(Bef_Abbrechen);
    column->addLayout(buttons);
}

Script1::Result Script1::result() const {
    return {TXT_Datei->text(), Kombi_Zeichensatz->currentText()};
}
