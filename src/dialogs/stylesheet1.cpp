/*
 * Builds a fixed-size dialog that asks for a stylesheet file name and returns it through result().
 * The search button runs the optional browse function from the input and copies a returned path
 * into the field. It gives the field focus whether or not a path came back.
 */
#include "dialogs/stylesheet1.h"

#include "dialogs/dialog_form.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

Stylesheet1::Stylesheet1(const Input& input, QWidget* parent)
    : TessilorDialog(QStringLiteral("Stylesheet1"), QStringLiteral("Stylesheet einfügen"), parent) {
    auto* column = new QVBoxLayout(this);
    // SetFixedSize holds the window at its layout's size hint, so the user cannot resize it.
    column->setSizeConstraint(QLayout::SetFixedSize);
    auto* grid = new QGridLayout;
    TXT_Datei = lineEdit(this, QStringLiteral("TXT_Datei"));
    TXT_Datei->setMinimumWidth(280);
    Bef_Suchen =
        pictureButton(this, QStringLiteral("Bef_Suchen"), QStringLiteral(":/icons/Oeffnen.svg"),
                      QStringLiteral("Datei suchen"));
    connect(Bef_Suchen, &QToolButton::clicked, this, [this, browse = input.browse] {
        if (browse) {
            if (const auto path = browse())
                TXT_Datei->setText(*path);
        }
        TXT_Datei->setFocus();
    });
    addFieldRows(grid, {{QStringLiteral("Dateiname:"), TXT_Datei, Bef_Suchen}});
    column->addLayout(grid);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    Bef_OK = createOkButton();
    Bef_Abbrechen = createCancelButton();
    buttons->addWidget(Bef_OK);
    buttons->addWidget(Bef_Abbrechen);
    column->addLayout(buttons);
}

Stylesheet1::Result Stylesheet1::result() const {
    return {TXT_Datei->text()};
}
