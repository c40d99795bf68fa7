#pragma once

#include <QString>
#include <QStringList>

// The keys of the tag around the caret (offset between characters), most specific
// first: "input:checkbox" (an input without a type is "input:text"), "a:mailto" for
// a mail link, "a:anker" for an anchor without href, "link:icon" for each link
// relation, then the element name in lower case ("table", "h2", "!doctype", "!--").
// Empty when the caret stands outside every tag.
QStringList tagKeysAt(const QString& text, qsizetype caret);
