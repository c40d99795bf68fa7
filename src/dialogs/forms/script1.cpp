/*
 * Dialog for an external script: a linked-file row and a charset combo. The file text is read by
 * the object name TXT_Datei. The constructor does not set that name itself, so reading it depends
 * on the row from linkedFileRow.
 */
#include "dialogs/forms/script1.h"

#include "dialogs/kit/dialog_fields.h"
#include "dialogs/kit/field_rows.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

Script1::Script1(const Input& input, QWidget* parent)
    : ProtocolDialog(QStringLiteral("Script1"), QStringLiteral("Javascript einfügen"), parent) {
    auto* column = new QVBoxLayout(this);
    column->setSizeConstraint(QLayout::SetFixedSize);
    auto* grid = new QGridLayout;
    const FieldRow file = linkedFileRow(this, input);
    Kombi_Zeichensatz =
        comboBox(this, QStringLiteral("Kombi_Zeichensatz"), QStringLiteral("Zeichensatz:"),
                 {QStringLiteral("Windows-1252"), QStringLiteral("ISO-8859-1"),
                  QStringLiteral("ISO-8859-15"), QStringLiteral("UTF-8")},
                 true);
    // Starts with no selection, so the charset stays empty unless one is picked or typed.
    Kombi_Zeichensatz->setCurrentIndex(-1);
    addFieldRows(grid, {file, {QStringLiteral("Zeichensatz:"), Kombi_Zeichensatz}});
    column->addLayout(grid);

    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
    column->addLayout(createOkCancelRow(ok, cancel));
}

Script1::Result Script1::result() const {
    // The values are in ScriptFields order: file first, then charset.
    return {textIn(*this, "TXT_Datei"), Kombi_Zeichensatz->currentText()};
}
