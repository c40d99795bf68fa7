#include "dialogs/forms/ankerlink.h"

#include "dialogs/kit/dialog_form.h"
#include "insert/key_filter.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

AnkerLink::AnkerLink(const Input& input, QWidget* parent)
    : TessilorDialog(QStringLiteral("AnkerLink"), QStringLiteral("Link"), parent) {
    TXT_Seite = lineEdit(this, QStringLiteral("TXT_Seite"));
    TXT_Seite->setMinimumWidth(260);
    Bef_Suchen = browseButton(this, QStringLiteral("Bef_Suchen"), QStringLiteral("Datei suchen"));
    TXT_Ankername = lineEdit(this, QStringLiteral("TXT_Ankername"));
    TXT_Clicktext = lineEdit(this, QStringLiteral("TXT_Clicktext"));
    TXT_Title = lineEdit(this, QStringLiteral("TXT_Title"));
    Kombi_Target = new QComboBox(this);
    Kombi_Target->setObjectName(QStringLiteral("Kombi_Target"));
    takeTypedText(Kombi_Target);
    Kombi_Target->addItems({QStringLiteral("_self"), QStringLiteral("_top"),
                            QStringLiteral("_blank"), QStringLiteral("_parent")});
    Kombi_Target->setCurrentIndex(-1);
    Kombi_Target->setEditText(QString());
    Kontr_Download = checkBox(this, QStringLiteral("Kontr_Download"),
                              QStringLiteral("Verlinkte Datei zum Download bereitstellen "));
    Bef_OK = createOkButton();
    Bef_Abbrechen = createCancelButton();

    auto* grid = new QGridLayout(this);
    addFieldRows(grid, {
                           {QStringLiteral("Seite bzw. Adresse:"), TXT_Seite, Bef_Suchen},
                           {QStringLiteral("Ankername:"), TXT_Ankername},
                           {QStringLiteral("Sichtbarer Text:"), TXT_Clicktext},
                           {QStringLiteral("Linktitel:"), TXT_Title},
                           {QStringLiteral("Target (für Frames):"), Kombi_Target},
                       });
    // The box's own text field and list take the focus: they carry the box's name.
    Kombi_Target->lineEdit()->setAccessibleName(Kombi_Target->accessibleName());
    Kombi_Target->view()->setAccessibleName(Kombi_Target->accessibleName());
    grid->addWidget(Kontr_Download, grid->rowCount(), 1, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Bef_OK);
    buttons->addWidget(Bef_Abbrechen);
    grid->addLayout(buttons, grid->rowCount(), 0, 1, 3);

    const bool entities = input.entities;
    for (QLineEdit* box : {TXT_Clicktext, TXT_Title})
        KeyFilter::install(box, KeyFilter::Kind::Entity, [entities] { return entities; });
    TXT_Clicktext->setText(input.selectedText);
    connectBrowseButton(Bef_Suchen, TXT_Seite, input.browse);
    if (input.dropped)
        TXT_Seite->setText(input.dropped->fieldText);
    setFixedSize(sizeHint());
}

AnkerLink::Result AnkerLink::result() const {
    return {TXT_Seite->text(), TXT_Ankername->text(),       TXT_Clicktext->text(),
            TXT_Title->text(), Kombi_Target->currentText(), Kontr_Download->isChecked()};
}
