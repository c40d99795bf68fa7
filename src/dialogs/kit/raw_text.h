#pragma once

#include <QString>

class QPlainTextEdit;

// A multi-line text box that gives back exactly the text it was given: CR LF stands
// as a line of its own, a lone CR or LF, U+2028 and U+2029 as a line break that keeps
// the character it was, and no-break spaces stay. A line break typed into the box
// reads as CR LF. Shown once, when the box is filled.
void showRawText(QPlainTextEdit* box, const QString& text);
QString rawText(const QPlainTextEdit* box);
