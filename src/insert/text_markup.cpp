/*
 * Builds the markup of the text formatting dialogs in a CSS form (css true) or an HTML form. Each
 * builder collects optional parts through StyleBuilder or htmlAttribute, which drop empty values.
 * The result either wraps the selection or is a standalone element. Alignments index the header's
 * spelling and margin tables by their integer value, so those tables must follow Alignment's
 * order. Font markup returns nothing when no formatting is chosen.
 */
#include "insert/text_markup.h"

#include "codec/blanks.h"
#include "insert/markup.h"

namespace {

const QString Separator = QStringLiteral("------------------");
const QString StandardSize = QStringLiteral("Standard");

// The keyword of an alignment in "text-align" or "align"; empty for the standard.
QString alignmentKeyword(Alignment alignment) {
    // Both forms read the attributeValue member. Standard's entry is empty, so no alignment gets
    // written.
    return QLatin1String(alignmentSpellings[int(alignment)].attributeValue);
}

// The margins that place a rule of less than full width.
void addRuleMargins(StyleBuilder& style, Alignment alignment) {
    if (alignment == Alignment::Standard)
        return;
    const RuleMargins& margins = ruleMargins[int(alignment)];
    const QString left = QStringLiteral("margin-left");
    const QString right = QStringLiteral("margin-right");
    // The side set to "0" is added first. For Right this writes margin-right: 0, then margin-left:
    // auto. Left writes margin-left first, and Centre writes left, then right.
    if (QLatin1String(margins.right) == QLatin1String("0"))
        style.add(right, QLatin1String(margins.right)).add(left, QLatin1String(margins.left));
    else
        style.add(left, QLatin1String(margins.left)).add(right, QLatin1String(margins.right));
}

QString ruleStyle(const RuleFields& f) {
    const QString colour = trimBlanks(f.colour);
    // A colour or noshade turns the rule into a filled bar. The bar gets a height (4px when no
    // size is given), a background colour (gray when no colour is given) and no border.
    const bool coloured = !colour.isEmpty() || f.noshade;
    StyleBuilder style;
    if (!trimBlanks(f.size).isEmpty())
        style.add(QStringLiteral("height"), cssLength(f.size, false));
    else if (coloured)
        style.add(QStringLiteral("height"), QStringLiteral("4px"));
    style.add(QStringLiteral("width"), cssLength(f.width, true));
    addRuleMargins(style, f.alignment);
    if (coloured) {
        style.add(QStringLiteral("background-color"),
                  colour.isEmpty() ? QStringLiteral("gray") : colour);
        style.add(QStringLiteral("border"), QStringLiteral("none"));
    }
    return style.attribute();
}

QString ruleAttributes(const RuleFields& f) {
    return htmlAttribute(QStringLiteral("size"), f.size) +
           htmlAttribute(QStringLiteral("width"), f.width) +
           htmlAttribute(QStringLiteral("align"), alignmentKeyword(f.alignment)) +
           htmlAttribute(QStringLiteral("color"), f.colour) +
           (f.noshade ? QStringLiteral(" noshade") : QString());
}

bool cssSizeChosen(const QString& size) {
    // The entry is compared untrimmed. The list's "Standard" entry and its separator line mean
    // that no size is chosen. Any other entry, an empty one included, is passed to add, which
    // drops blanks.
    return size != StandardSize && size != Separator;
}

std::optional<Insertion> cssFont(const FontFields& f, const QString& selection) {
    StyleBuilder style;
    if (cssSizeChosen(f.size))
        style.add(QStringLiteral("font-size"), f.size);
    style.add(QStringLiteral("font-family"), f.face);
    style.add(QStringLiteral("color"), f.colour);
    if (f.bold)
        style.add(QStringLiteral("font-weight"), QStringLiteral("bold"));
    if (f.italic)
        style.add(QStringLiteral("font-style"), QStringLiteral("italic"));
    if (f.underlined)
        style.add(QStringLiteral("text-decoration"), QStringLiteral("underline"));
    if (style.isEmpty())
        return std::nullopt;
    return buildInsertion(InsertionForm::InlineWrap,
                          QStringLiteral("<span") + style.attribute() + QLatin1Char('>'),
                          QStringLiteral("</span>"), selection);
}

std::optional<Insertion> htmlFont(const FontFields& f, const QString& selection) {
    const QString size = trimBlanks(f.size);
    // Only the last character of the trimmed entry becomes the size attribute. An empty entry or
    // "Standard" writes no size.
    const QString attributes = (size.isEmpty() || size == StandardSize
                                    ? QString()
                                    : htmlAttribute(QStringLiteral("size"), size.right(1))) +
                               htmlAttribute(QStringLiteral("face"), f.face) +
                               htmlAttribute(QStringLiteral("color"), f.colour);
    const struct {
        bool on;
        const char* element;
    } elements[] = {{f.bold, "b"}, {f.italic, "i"}, {f.underlined, "u"}};
    QString open;
    QString close;
    for (const auto& e : elements) {
        if (!e.on)
            continue;
        open += QStringLiteral("<%1>").arg(QLatin1String(e.element));
        // Closing tags are prepended so that they close in reverse order: bold and italic give
        // <b><i> and </i></b>.
        close.prepend(QStringLiteral("</%1>").arg(QLatin1String(e.element)));
    }
    if (attributes.isEmpty() && open.isEmpty())
        return std::nullopt;
    if (!attributes.isEmpty()) {
        // The font element encloses the b, i and u elements, so its end tag is appended last.
        open.prepend(QStringLiteral("<font") + attributes + QLatin1Char('>'));
        close += QStringLiteral("</font>");
    }
    return buildInsertion(InsertionForm::InlineWrap, open, close, selection);
}

} // namespace

Insertion fontColourMarkup(const QString& colour, const QString& selection, bool css) {
    if (css)
        return buildInsertion(InsertionForm::InlineWrap,
                              QStringLiteral("<span") +
                                  StyleBuilder().add(QStringLiteral("color"), colour).attribute() +
                                  QLatin1Char('>'),
                              QStringLiteral("</span>"), selection);
    return buildInsertion(InsertionForm::InlineWrap,
                          QStringLiteral("<font") + htmlAttribute(QStringLiteral("color"), colour) +
                              QLatin1Char('>'),
                          QStringLiteral("</font>"), selection);
}

Insertion headlineMarkup(const HeadlineFields& f, bool css) {
    const QString keyword = alignmentKeyword(f.alignment);
    const QString alignment =
        css ? StyleBuilder().add(QStringLiteral("text-align"), keyword).attribute()
            : htmlAttribute(QStringLiteral("align"), keyword);
    const QString level = QString::number(f.level);
    // For level 2 centred in the CSS form, this gives <h2 style="text-align: center"> followed by
    // the trimmed text and </h2>.
    return {QStringLiteral("<h") + level + alignment + QLatin1Char('>') + trimBlanks(f.text) +
            QStringLiteral("</h") + level + QLatin1Char('>')};
}

Insertion ruleMarkup(const RuleFields& f, bool css) {
    return {QStringLiteral("<hr") + (css ? ruleStyle(f) : ruleAttributes(f)) + QLatin1Char('>')};
}

std::optional<Insertion> fontMarkup(const FontFields& f, const QString& selection, bool css) {
    // Both forms return nullopt when nothing is chosen. The CSS form checks the collected style,
    // and the HTML form checks the font attributes and the b, i and u elements.
    return css ? cssFont(f, selection) : htmlFont(f, selection);
}
