/*
 * Builds the anchor dialog from two text rows, the anchor name and the visible text, and returns
 * both texts as its result.
 */
#include "dialogs/forms/anker.h"

#include "dialogs/kit/dialog_fields.h"

namespace {

constexpr TextRow rows[] = {
    {"TXT_Ankername", "Ankername:"},
    {"TXT_Ankertext", "Sichtbarer Text:", true},
};

} // namespace

Anker::Anker(const Input& input, QWidget* parent)
    : TextRowsDialog({"Anker", "Anker setzen", rows, "TXT_Ankertext", 240}, input, parent) {}

Anker::Result Anker::result() const {
    return {textIn(*this, "TXT_Ankername"), textIn(*this, "TXT_Ankertext")};
}
