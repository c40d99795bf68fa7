#pragma once

#include <QString>
#include <set>

// Commands of menu entries and toolbar buttons whose dialogs are not built yet;
// running them would name a command that does not exist. Each dialog issue empties
// its part.
inline const std::set<QString> notYetBuiltEntries = {
    // links, anchors, mail links, images
    QStringLiteral("Men_Seite"),
    QStringLiteral("Men_Bild"),
    QStringLiteral("Men_Anker_setzen"),
    QStringLiteral("Men_MailTo"),
    // forms
    QStringLiteral("Men_Form"),
    QStringLiteral("Men_Label"),
    QStringLiteral("Men_Text"),
    QStringLiteral("Men_Textarea"),
    QStringLiteral("Men_Number"),
    QStringLiteral("MEN_DateTime"),
    QStringLiteral("Men_Color"),
    QStringLiteral("Men_File"),
    QStringLiteral("Men_Hidden"),
    QStringLiteral("Men_Radio"),
    QStringLiteral("Men_Checkbox"),
    QStringLiteral("Men_Select"),
    QStringLiteral("Men_Option"),
    QStringLiteral("Men_OptGroup"),
    QStringLiteral("Men_Submit_Reset"),
    QStringLiteral("Men_Image"),
    QStringLiteral("Men_Button"),
    QStringLiteral("Men_Button_neu"),
};
