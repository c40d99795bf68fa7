/*
 * Defines the four text rows of the mail link dialog and hands them to TextRowsDialog. result()
 * reads each row back by its object name, in MailtoFields member order.
 */
#include "dialogs/forms/mailto.h"

#include "dialogs/kit/dialog_fields.h"

namespace {

constexpr TextRow rows[] = {
    {"TXT_Mailto", "E-Mail-Adresse:"},
    {"TXT_Betreff", "Betreff der Mail:"},
    {"TXT_Clicktext", "Sichtbarer Text:", true},
    {"TXT_Title", "Linktitel:", true},
};

} // namespace

Mailto::Mailto(const Input& input, QWidget* parent)
    : TextRowsDialog({"Mailto", "MAILTO", rows, "TXT_Clicktext", 260}, input, parent) {}

Mailto::Result Mailto::result() const {
    return {textIn(*this, "TXT_Mailto"), textIn(*this, "TXT_Betreff"),
            textIn(*this, "TXT_Clicktext"), textIn(*this, "TXT_Title")};
}
