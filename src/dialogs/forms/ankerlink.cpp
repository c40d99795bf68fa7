/*
 * Lays out the link dialog on one grid: a browse row for the page or address, three text rows, an
 * editable target combo box, a download check box and OK/Cancel, each appended below the last
 * through rowCount(). The constructor fills the visible text from the selection and the page from
 * a dropped file. result() reads every field back by its object name.
 */
#include "dialogs/forms/ankerlink.h"

#include "dialogs/kit/dialog_fields.h"
#include "dialogs/kit/dialog_form.h"
#include "dialogs/kit/text_rows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

constexpr TextRow textRows[] = {
    {"TXT_Ankername", "Ankername:"},
    {"TXT_Clicktext", "Sichtbarer Text:", true},
    {"TXT_Title", "Linktitel:", true},
};

} // namespace

AnkerLink::AnkerLink(const Input& input, QWidget* parent)
    : TessilorDialog(QStringLiteral("AnkerLink"), QStringLiteral("Link"), parent) {
    auto* grid = new QGridLayout(this);
    QLineEdit* page = addBrowseRow(this, grid, {"TXT_Seite", "Seite bzw. Adresse:"},
                                   QStringLiteral("Datei suchen"), input.browse);
    page->setMinimumWidth(260);
    addTextRows(this, grid, textRows, input.entities);
    const QString targetCaption = QStringLiteral("Target (für Frames):");
    QComboBox* target = comboBox(this, QStringLiteral("Kombi_Target"), targetCaption,
                                 {QStringLiteral("_self"), QStringLiteral("_top"),
                                  QStringLiteral("_blank"), QStringLiteral("_parent")},
                                 true);
    // Clearing the index and the edit text leaves the target empty rather than showing one of the
    // listed values.
    target->setCurrentIndex(-1);
    target->setEditText(QString());
    addFieldRows(grid, {{targetCaption, target}});
    grid->addWidget(checkBox(this, QStringLiteral("Kontr_Download"),
                             QStringLiteral("Verlinkte Datei zum Download bereitstellen ")),
                    grid->rowCount(), 1, 1, 2);
    QPushButton* ok;
    QPushButton* cancel;
    grid->addLayout(createOkCancelRow(ok, cancel), grid->rowCount(), 0, 1, 3);

    textBox(this, "TXT_Clicktext")->setText(input.selectedText);
    if (input.dropped)
        page->setText(input.dropped->fieldText);
    // The size is fixed only after every row is filled, so it fits all of them.
    setFixedSize(sizeHint());
}

AnkerLink::Result AnkerLink::result() const {
    // The combo box is editable, so its current text may be a target that is not in the four
    // listed ones; it is passed on as typed.
    return {textIn(*this, "TXT_Seite"),
            textIn(*this, "TXT_Ankername"),
            textIn(*this, "TXT_Clicktext"),
            textIn(*this, "TXT_Title"),
            findChild<QComboBox*>(QStringLiteral("Kombi_Target"))->currentText(),
            checkedIn(*this, "Kontr_Download")};
}
