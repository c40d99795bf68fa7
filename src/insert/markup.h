#pragma once

#include "codec/blanks.h"

#include <QString>

// Attribute and style text for the two output forms.

// A value in double quotes; a '"' in it is written as "&quot;".
QString quotedValue(const QString& value);
// " name="value"", or nothing when the value (trimmed) is empty.
QString htmlAttribute(const QString& name, const QString& value);

// A length in the CSS form: "50%" as typed where percent is accepted, else value + "px".
QString cssLength(const QString& value, bool acceptsPercent);

// Collects "property: value; " declarations in order and writes them as
// " style="..."": trimmed, the last ";" dropped, nothing when there is none; a '"'
// in a value (a quoted font family) is written as "&quot;".
class StyleBuilder {
public:
    // Adds the declaration unless the value (trimmed) is empty.
    StyleBuilder& add(const QString& property, const QString& value);
    bool isEmpty() const { return declarations().isEmpty(); }
    // The joined declarations without the last ";".
    QString declarations() const;
    QString attribute() const;

private:
    QString declarations_;
};

// The number formed by the leading digits of the trimmed text; 0 when there are none.
qint64 leadingNumber(const QString& text);
