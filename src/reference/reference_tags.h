#pragma once

#include <QString>
#include <QStringList>

// The keys of the tag around the caret (offset between characters), most specific
// first: "input:checkbox" (an input without a type is "input:text"), "a:mailto" for
// a mail link, "a:anker" for an anchor without href, "link:icon" for each link
// relation, then the element name in lower case ("table", "h2", "!doctype"). The caret
// counts as in a tag from after its '<' up to right after its '>'. In a comment "!--",
// on an entity reference in text "&". Empty elsewhere: in text, in script or style
// content, in CDATA.
QStringList tagKeysAt(const QString& text, qsizetype caret);
