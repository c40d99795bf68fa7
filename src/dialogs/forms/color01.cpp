/*
 * Builds the colour input dialog: name and default value fields with a palette button, datalist
 * controls and a disabled box. result() reads them back through inputFieldsOf as an input of type
 * color.
 */
#include "dialogs/forms/color01.h"

#include "dialogs/kit/dialog_form.h"
#include "dialogs/kit/form_controls.h"
#include "dialogs/kit/input_controls.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

Color01::Color01(const Input& input, QWidget* parent)
    : ProtocolDialog(QStringLiteral("Color01"), QStringLiteral("COLOR"), parent) {
    QLineEdit* name = nameField(this);
    QLineEdit* value = lineEdit(this, QStringLiteral("TXT_Value"));
    QToolButton* palette =
        pictureButton(this, QStringLiteral("Bef_waehlen_Color"),
                      QStringLiteral(":/icons/Font_Color.svg"), QStringLiteral("Farbe wählen"));
    // The datalist controls are split: the box goes on its own line below the grid, and the
    // list-name field goes on a separate line beneath it.
    const DatalistControls list = datalistControls(this);
    QCheckBox* disabled = checkBox(this, QStringLiteral("Kontr_disabled"), DisabledCaption);

    QVBoxLayout* column = formColumn(this);
    auto* grid = new QGridLayout;
    addFieldRows(grid, {{QStringLiteral("Objektname:"), name},
                        {QStringLiteral("Vorgabewert:"), value, palette}});
    column->addLayout(grid);
    column->addWidget(list.box);
    column->addLayout(fieldLine({{QStringLiteral("Listenname:"), list.name}}));
    column->addWidget(disabled);
    QPushButton* ok = createOkButton();
    addButtonRow(column, ok, createCancelButton());

    // Colours as "#" and six hex digits only: the palette's names box is off.
    connectPaletteButton(palette, value, input.chooseColour, 2750, 500, false);
    // The size is fixed only after the palette button is connected and every widget is placed.
    fixSizeTwips(4260, 3180);
}

Color01::Result Color01::result() const {
    return inputFieldsOf(*this, QStringLiteral("color"));
}
