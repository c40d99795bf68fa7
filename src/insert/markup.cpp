/*
 * Builds the attribute and inline style text that the markup builders share. Each helper trims its
 * value with trimBlanks and returns an empty string for an empty value, so callers can concatenate
 * the results without checks.
 */
#include "insert/markup.h"

#include "codec/blanks.h"

#include <limits>

QString quotedValue(const QString& value) {
    QString escaped = value;
    escaped.replace(u'"', QLatin1String("&quot;"));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

QString htmlAttribute(const QString& name, const QString& value) {
    const QString v = trimBlanks(value);
    if (v.isEmpty())
        return {};
    return QLatin1Char(' ') + name + QLatin1Char('=') + quotedValue(v);
}

QString cssLength(const QString& value, bool acceptsPercent) {
    const QString v = trimBlanks(value);
    if (v.isEmpty())
        return {};
    if (acceptsPercent && v.endsWith(QLatin1Char('%')))
        return v;
    return v + QStringLiteral("px");
}

// Appends "property: value; " with the trimmed value and drops empty values, so a chain can pass
// optional fields straight in.
StyleBuilder& StyleBuilder::add(const QString& property, const QString& value) {
    const QString v = trimBlanks(value);
    if (!v.isEmpty())
        declarations_ += property + QStringLiteral(": ") + v + QStringLiteral("; ");
    return *this;
}

// The trim removes the trailing blank first so that the final ';' can be chopped: "color: red; "
// gives "color: red".
QString StyleBuilder::declarations() const {
    QString joined = trimBlanks(declarations_);
    if (joined.endsWith(QLatin1Char(';')))
        joined.chop(1);
    return joined;
}

QString StyleBuilder::attribute() const {
    const QString joined = declarations();
    if (joined.isEmpty())
        return {};
    return QStringLiteral(" style=") + quotedValue(joined);
}

qint64 leadingNumber(const QString& text) {
    const QString v = trimBlanks(text);
    qint64 number = 0;
    for (const QChar c : v) {
        // The guard stops before number * 10 + 9 could exceed qint64, so a very long digit run
        // returns the prefix read so far.
        if (c < u'0' || c > u'9' || number > (std::numeric_limits<qint64>::max() - 9) / 10)
            break;
        number = number * 10 + (c.unicode() - u'0');
    }
    return number;
}
