/*
 * Builds the quick fixes the checker offers for one start tag: inserting an empty alt, replacing
 * an obsolete presentational attribute with CSS, and writing a charset label. A fix is a caption
 * plus ByteEdits, each made by edit from a byte range of the document, the bytes found there and
 * their replacement. The ranges come from the offsets that readStartTag records. The
 * presentational table maps an attribute on an element to a CssKind, and declarationOf turns the
 * lower-cased value into a single declaration or nothing. cssFix then either swaps the attribute
 * for a new style attribute or removes it and appends to the existing style.
 */
#include "markup/quick_fixes.h"

#include <array>
#include <cctype>

namespace {

enum class CssKind { TextAlign, ObjectAlign, TableAlign, Colour, Border, VerticalAlign, Length };

struct PresentationalAttribute {
    const char* attribute;
    const char* elements; // separated and surrounded by blanks
    CssKind kind;
};

// align appears in three rows, and the element decides between them: align on img is ObjectAlign,
// while align on table is TableAlign. cssDeclaration takes the first row where both the attribute
// and the element match.
constexpr std::array<PresentationalAttribute, 8> presentational = {{
    {"align", " div p h1 h2 h3 h4 h5 h6 caption legend td th tr thead tbody tfoot col colgroup ",
     CssKind::TextAlign},
    {"align", " img iframe input object embed ", CssKind::ObjectAlign},
    {"align", " table ", CssKind::TableAlign},
    {"bgcolor", " body table tr td th thead tbody tfoot ", CssKind::Colour},
    {"border", " img object table ", CssKind::Border},
    {"valign", " td th tr thead tbody tfoot col colgroup ", CssKind::VerticalAlign},
    {"width", " td th ", CssKind::Length},
    {"height", " td th ", CssKind::Length},
}};

bool isOneOf(const QByteArray& value, std::initializer_list<const char*> words) {
    for (const char* word : words)
        if (value == word)
            return true;
    return false;
}

// The cap of six digits keeps toInt in declarationOf within int range. An empty text, a sign or a
// unit is rejected.
bool allDigits(const QByteArray& text) {
    if (text.isEmpty() || text.size() > 6)
        return false;
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    return true;
}

// Accepts #rgb or #rrggbb in hex, or a run of up to 20 lower-case ASCII letters as a colour
// keyword; the letters are not checked against a list of names. The value arrives lower-cased from
// declarationOf.
bool isColour(const QByteArray& value) {
    if (value.startsWith('#')) {
        const QByteArray digits = value.mid(1);
        if (digits.size() != 3 && digits.size() != 6)
            return false;
        for (char c : digits)
            if (!std::isxdigit(static_cast<unsigned char>(c)))
                return false;
        return true;
    }
    if (value.isEmpty() || value.size() > 20)
        return false;
    for (char c : value)
        if (c < 'a' || c > 'z')
            return false;
    return true;
}

std::optional<QByteArray> declarationOf(CssKind kind, const QByteArray& attribute,
                                        const QByteArray& value) {
    // The declaration carries the lowered value, so align="CENTER" gives "text-align: center".
    const QByteArray word = value.toLower();
    switch (kind) {
    case CssKind::TextAlign:
        if (isOneOf(word, {"left", "right", "center", "justify"}))
            return "text-align: " + word;
        break;
    case CssKind::ObjectAlign:
        if (isOneOf(word, {"left", "right"}))
            return "float: " + word;
        if (isOneOf(word, {"top", "middle", "bottom"}))
            return "vertical-align: " + word;
        break;
    case CssKind::TableAlign:
        if (isOneOf(word, {"left", "right"}))
            return "float: " + word;
        if (word == "center")
            return QByteArray("margin-left: auto; margin-right: auto");
        break;
    case CssKind::Colour:
        if (isColour(word))
            return "background-color: " + word;
        break;
    case CssKind::Border:
        if (allDigits(word))
            return word.toInt() == 0 ? QByteArray("border: 0") : "border: " + word + "px solid";
        break;
    case CssKind::VerticalAlign:
        if (isOneOf(word, {"top", "middle", "bottom", "baseline"}))
            return "vertical-align: " + word;
        break;
    case CssKind::Length:
        if (allDigits(word))
            return attribute + ": " + word + "px";
        if (word.endsWith('%') && allDigits(word.chopped(1)))
            return attribute + ": " + word;
        break;
    }
    return std::nullopt;
}

QByteArray unquoted(const char* data, const TagAttribute& attribute) {
    const QByteArray value(data + attribute.valueStart, attribute.valueEnd - attribute.valueStart);
    // A quoted value loses its first and last byte, so 'red' in single quotes gives red.
    return attribute.quoted(data) ? value.mid(1, value.size() - 2) : value;
}

qsizetype attributeEnd(const TagAttribute& attribute) {
    // An attribute without a value ends with its name.
    return attribute.hasValue() ? attribute.valueEnd : attribute.nameEnd;
}

ByteEdit edit(const char* data, qsizetype start, qsizetype end, const QByteArray& after) {
    return {start, end, QByteArray(data + start, end - start), after};
}

// The edit that adds the declaration to an existing style attribute.
ByteEdit extendStyle(const char* data, const TagAttribute& style, const QByteArray& declaration) {
    // A bare style without a value is replaced as a whole by style="declaration".
    if (!style.hasValue())
        return edit(data, style.nameStart, style.nameEnd, "style=\"" + declaration + "\"");
    const QByteArray inner = unquoted(data, style);
    const QByteArray trimmed = inner.trimmed();
    QByteArray joined = declaration;
    // The separator depends on how the existing value ends. "color: red" gives "; border: 0",
    // "color: red;" gives " border: 0", and "color: red; " gives "border: 0". An empty or blank
    // value takes the declaration alone.
    if (!trimmed.isEmpty()) {
        const bool endsBlank =
            inner.size() > 0 && std::isspace(static_cast<unsigned char>(inner.back()));
        joined = (trimmed.endsWith(';') ? (endsBlank ? "" : " ") : "; ") + declaration;
    }
    // In a quoted value the text goes in front of the closing quote as an empty-range insertion,
    // so the existing declarations stay untouched.
    if (style.quoted(data))
        return edit(data, style.valueEnd - 1, style.valueEnd - 1, joined);
    // An unquoted value is rewritten in quotes: style=color:red becomes "color:red; border: 0".
    return edit(data, style.valueStart, style.valueEnd,
                "\"" + (trimmed.isEmpty() ? declaration : inner + joined) + "\"");
}

} // namespace

QuickFix altFix(const StartTag& tag) {
    QuickFix fix;
    fix.caption = QStringLiteral("alt=\"\" einfügen");
    // The empty range at nameEnd puts alt="" straight after the element name, in front of any
    // existing attributes.
    fix.edits = {{tag.nameEnd, tag.nameEnd, {}, " alt=\"\""}};
    return fix;
}

std::optional<QByteArray> cssDeclaration(const QByteArray& element, const QByteArray& attribute,
                                         const QByteArray& value) {
    // Padding the element name with blanks keeps "col" from matching inside " colgroup ".
    const QByteArray padded = ' ' + element + ' ';
    for (const PresentationalAttribute& row : presentational)
        if (attribute == row.attribute && QByteArray(row.elements).contains(padded))
            return declarationOf(row.kind, attribute, value.trimmed());
    return std::nullopt;
}

std::optional<QuickFix> cssFix(const char* data, const StartTag& tag,
                               const TagAttribute& attribute) {
    const auto declaration = cssDeclaration(tag.name, attribute.name, unquoted(data, attribute));
    if (!declaration)
        return std::nullopt;
    QuickFix fix;
    fix.caption = QStringLiteral("Durch CSS ersetzen: %1").arg(QString::fromUtf8(*declaration));
    const TagAttribute* style = tag.attribute("style");
    if (!style) {
        // Without a style attribute, the presentational attribute's name and value are overwritten
        // in place, keeping the blanks in front of it.
        fix.edits.append(edit(data, attribute.nameStart, attributeEnd(attribute),
                              "style=\"" + *declaration + "\""));
        return fix;
    }
    // The removal starts at spaceStart so that the blanks in front of the attribute go with it.
    const ByteEdit removal = edit(data, attribute.spaceStart, attributeEnd(attribute), {});
    const ByteEdit extension = extendStyle(data, *style, *declaration);
    // The two edits are listed in the order their attributes appear in the tag.
    fix.edits = style->nameStart < attribute.nameStart ? QList<ByteEdit>{extension, removal}
                                                       : QList<ByteEdit>{removal, extension};
    return fix;
}

QuickFix charsetFix(const char* data, qsizetype start, qsizetype end, const QByteArray& label) {
    QuickFix fix;
    fix.caption = QStringLiteral("Zeichensatz „%1“ eintragen").arg(QString::fromLatin1(label));
    fix.edits = {edit(data, start, end, label)};
    return fix;
}
