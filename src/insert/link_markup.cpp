/*
 * Builds the markup of the link, anchor, mail link and image dialogs, each as a single text with
 * the caret left at its end. linkAddress and mailAddress compose the href values, which the link
 * builders then quote. The image builder writes either one style attribute from imageStyle or
 * separate HTML attributes from imageAttributes. Both read the alignment from
 * bildAlignmentSpellings by enum value.
 */
#include "insert/link_markup.h"

#include "codec/blanks.h"
#include "insert/markup.h"

namespace {

const ChoiceSpelling& spellingOf(BildAlignment alignment) {
    return bildAlignmentSpellings[static_cast<int>(alignment)];
}

// "0" is no border at all; any other width a solid black line.
QString borderValue(const QString& rahmen) {
    // Examples: "" gives no border entry, "0" gives "none", and " 2 " gives "2px solid black".
    const QString width = trimBlanks(rahmen);
    if (width.isEmpty())
        return {};
    return width == u"0" ? QStringLiteral("none") : width + QStringLiteral("px solid black");
}

QString imageStyle(const BildFields& fields) {
    const QString hspace = cssLength(fields.hspace, false);
    const QString vspace = cssLength(fields.vspace, false);
    const ChoiceSpelling& align = spellingOf(fields.alignment);
    StyleBuilder style;
    style.add(QStringLiteral("border"), borderValue(fields.rahmen));
    style.add(QLatin1String(align.property), QLatin1String(align.propertyValue));
    // One spacing value feeds both sides: hspace goes to margin-left and margin-right, vspace to
    // margin-top and margin-bottom.
    style.add(QStringLiteral("margin-left"), hspace).add(QStringLiteral("margin-right"), hspace);
    style.add(QStringLiteral("margin-top"), vspace).add(QStringLiteral("margin-bottom"), vspace);
    return style.attribute();
}

QString imageAttributes(const BildFields& fields) {
    // The HTML form writes the border width as typed, not turned into a CSS value.
    return htmlAttribute(QStringLiteral("border"), fields.rahmen) +
           htmlAttribute(QStringLiteral("align"),
                         QLatin1String(spellingOf(fields.alignment).attributeValue)) +
           htmlAttribute(QStringLiteral("hspace"), fields.hspace) +
           htmlAttribute(QStringLiteral("vspace"), fields.vspace);
}

} // namespace

QString linkAddress(const QString& seite, const QString& ankername) {
    QString anchor = trimBlanks(ankername);
    // Example: "index.html" and "top" give "index.html#top". An anchor that already starts with
    // "#" is kept as it is, and an empty anchor adds nothing.
    if (!anchor.isEmpty() && !anchor.startsWith(QLatin1Char('#')))
        anchor.prepend(QLatin1Char('#'));
    return trimBlanks(seite) + anchor;
}

QString mailAddress(const QString& mailto, const QString& betreff) {
    QString address = QStringLiteral("mailto:") + trimBlanks(mailto);
    const QString subject = trimBlanks(betreff);
    // Example: "name" and "Hello you" give "mailto:name?subject=Hello you". A blank subject leaves
    // the address without a query.
    if (!subject.isEmpty())
        address += QStringLiteral("?subject=") + subject;
    return address;
}

Insertion ankerLinkMarkup(const AnkerLinkFields& fields) {
    // href is written even when the page and the anchor are both empty.
    QString text = QStringLiteral("<a href=") +
                   quotedValue(linkAddress(fields.seite, fields.ankername)) +
                   htmlAttribute(QStringLiteral("target"), fields.target) +
                   htmlAttribute(QStringLiteral("title"), fields.title);
    if (fields.download)
        text += QStringLiteral(" download");
    text += QLatin1Char('>') + trimBlanks(fields.clicktext) + QStringLiteral("</a>");
    return {text};
}

Insertion ankerMarkup(const AnkerFields& fields) {
    return {QStringLiteral("<a id=") + quotedValue(trimBlanks(fields.ankername)) +
            QLatin1Char('>') + trimBlanks(fields.ankertext) + QStringLiteral("</a>")};
}

Insertion mailtoMarkup(const MailtoFields& fields) {
    return {QStringLiteral("<a href=") + quotedValue(mailAddress(fields.mailto, fields.betreff)) +
            htmlAttribute(QStringLiteral("title"), fields.title) + QLatin1Char('>') +
            trimBlanks(fields.clicktext) + QStringLiteral("</a>")};
}

Insertion bildMarkup(const BildFields& fields, bool css) {
    // src and alt are always written, so an empty alt still appears as an attribute.
    return {QStringLiteral("<img src=") + quotedValue(trimBlanks(fields.dateiname)) +
            QStringLiteral(" alt=") + quotedValue(trimBlanks(fields.alt)) +
            htmlAttribute(QStringLiteral("width"), fields.width) +
            htmlAttribute(QStringLiteral("height"), fields.height) +
            (css ? imageStyle(fields) : imageAttributes(fields)) + QLatin1Char('>')};
}
