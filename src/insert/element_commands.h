#pragma once

#include "insert/insertion_forms.h"

#include <span>

// A menu or toolbar command that inserts markup without a dialog. Where the HTML texts are
// null the command writes the same in both output forms.
struct ElementCommand {
    const char* name;
    InsertionForm form;
    const char* cssOpen;
    const char* cssClose = "";
    const char* htmlOpen = nullptr;
    const char* htmlClose = nullptr;
};

std::span<const ElementCommand> elementCommands();

// The texts of a command in the chosen output form, for the selection S.
Insertion elementInsertion(const ElementCommand& command, bool cssForm, const QString& selection);

// The two lines of an HTML 4.01 document type, inserted one after the other.
struct DoctypeLines {
    QString first;
    QString second;
};
DoctypeLines html401Doctype(bool frameset);

// Captions of `M_F1` to `M_F7` and of the font-size drop-down, by output form.
QString fontSizeMenuCaption(int size, bool cssForm);
QString fontSizeDropDownText(int size, bool cssForm);
