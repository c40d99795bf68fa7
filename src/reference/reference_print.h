#pragma once

#include "platform/font_style.h"
#include "reference/reference_pages.h"

#include <QList>
#include <QString>

struct PrintFont {
    QString name;
    double pointSize = 0;
    FontStyle style;

    friend bool operator==(const PrintFont&, const PrintFont&) = default;
};

struct PrintedLine {
    PrintFont font;
    QString text;

    friend bool operator==(const PrintedLine&, const PrintedLine&) = default;
};

// The header line of a printed page.
QString referencePrintHeader();

// The font for syntax and attributes: "Consolas" when installed, else bold
// "Courier New".
PrintFont referenceFixedFont(bool consolasInstalled);

// The lines of one printed copy of a page, each in its font: two empty lines, the
// underlined header, the title, the syntax, the description, the classification
// of an element and the attributes.
// Every CR inside a text ends a line.
QList<PrintedLine> referencePrintLines(const ReferencePage& page, const PrintFont& fixedPitch);
