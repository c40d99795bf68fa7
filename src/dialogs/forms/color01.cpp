#include "dialogs/forms/color01.h"

#include "dialogs/kit/dialog_form.h"
#include "dialogs/kit/form_controls.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

Color01::Color01(const Input& input, QWidget* parent)
    : TessilorDialog(QStringLiteral("Color01"), QStringLiteral("COLOR"), parent),
      TXT_Name(nameField(this)), TXT_Value(lineEdit(this, QStringLiteral("TXT_Value"))),
      Bef_waehlen_Color(pictureButton(this, QStringLiteral("Bef_waehlen_Color"),
                                      QStringLiteral(":/icons/Font_Color.svg"),
                                      QStringLiteral("Farbe wählen"))) {
    const DatalistControls list = datalistControls(this);
    Kontr_Kombi = list.box;
    TXT_List = list.name;
    Kontr_disabled = checkBox(this, QStringLiteral("Kontr_disabled"), DisabledCaption);

    QVBoxLayout* column = formColumn(this);
    auto* grid = new QGridLayout;
    addFieldRows(grid, {{QStringLiteral("Objektname:"), TXT_Name},
                        {QStringLiteral("Vorgabewert:"), TXT_Value, Bef_waehlen_Color}});
    column->addLayout(grid);
    column->addWidget(Kontr_Kombi);
    column->addLayout(fieldLine({{QStringLiteral("Listenname:"), TXT_List}}));
    column->addWidget(Kontr_disabled);
    QPushButton* ok = createOkButton();
    addButtonRow(column, ok, createCancelButton());

    // Colours as "#" and six hex digits only: the palette's names box is off.
    connectPaletteButton(Bef_waehlen_Color, TXT_Value, input.chooseColour, 2750, 500, false);
    fixSizeTwips(4260, 3180);
}

Color01::Result Color01::result() const {
    Result r;
    r.type = QStringLiteral("color");
    r.name = TXT_Name->text();
    r.value = TXT_Value->text();
    r.list = {Kontr_Kombi->isChecked(), TXT_List->text()};
    r.disabled = Kontr_disabled->isChecked();
    return r;
}
