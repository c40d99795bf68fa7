/*
 * Offers a choice between a submit button and a reset button, plus the button's caption text.
 * Submit starts checked. The result reports whether reset is checked, together with the caption.
 */
#include "dialogs/forms/submit_reset.h"

#include "dialogs/kit/dialog_form.h"
#include "dialogs/kit/form_controls.h"
#include "dialogs/kit/input_controls.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

Submit_Reset::Submit_Reset(const Input& input, QWidget* parent)
    : ProtocolDialog(QStringLiteral("Submit_Reset"), QStringLiteral("SUBMIT / RESET"), parent) {
    QRadioButton* submit = optionButton(this, QStringLiteral("Opt_Submit"),
                                        QStringLiteral("SUBMIT-Button ( Formular abschicken ) "));
    QRadioButton* reset = optionButton(this, QStringLiteral("Opt_Reset"),
                                       QStringLiteral("RESET-Button ( Formular zurücksetzen ) "));
    // Because submit is preselected, the result's reset flag is false until the user picks reset.
    submit->setChecked(true);
    QVBoxLayout* column = formColumn(this);
    column->addWidget(submit);
    column->addWidget(reset);
    auto* grid = new QGridLayout;
    // The caption field's entity filter follows the caller's umlaute flag.
    addFieldRows(grid, {{QStringLiteral("Button-Text:"),
                         entityField(this, QStringLiteral("TXT_Value"), input.umlaute)}});
    column->addLayout(grid);
    QPushButton* ok = createOkButton();
    addButtonRow(column, ok, createCancelButton());
    fixSizeTwips(3975, 2280);
}

Submit_Reset::Result Submit_Reset::result() const {
    // The values follow the order of SubmitResetFields: the reset flag first, then the text of
    // TXT_Value.
    return {checkedIn(*this, "Opt_Reset"), textIn(*this, "TXT_Value")};
}
