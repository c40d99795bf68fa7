#pragma once

#include <QList>
#include <QString>
#include <QStringView>
#include <algorithm>
#include <functional>
#include <optional>

// Reads HTML as people write it around one position of a document: quote-aware tags,
// comments, script and style content and CDATA. It works on a window of the text;
// offsets are positions between characters of that window.
namespace markup {

// How far around a position a caller hands the reader the text. A comment or script
// that opened before the window is still recognised by its end within the window.
inline constexpr qsizetype lookBehind = 64 * 1024;
inline constexpr qsizetype lookAhead = 64 * 1024;

// The stretch of a text of `length` characters handed to the reader for `pos`.
struct TextWindow {
    qsizetype start = 0;
    qsizetype end = 0;
};
inline TextWindow windowAround(qsizetype pos, qsizetype length) {
    return {std::max<qsizetype>(0, pos - lookBehind), std::min(pos + lookAhead, length)};
}

struct TagAttribute {
    QString name;          // as written
    qsizetype start = 0;   // the first character of the name
    qsizetype end = 0;     // after the value and its closing quote
    bool hasValue = false; // false for a boolean attribute written without "="
    QString value;         // as written: entity references stay undecoded
    qsizetype valueStart = 0;
    qsizetype valueEnd = 0; // the value without its quotes
    QChar quote;            // '"', '\'' or null when unquoted
};

enum class TagKind { Start, End, Comment, Declaration, CData };

struct Tag {
    TagKind kind = TagKind::Start;
    qsizetype start = 0;      // the '<'
    qsizetype end = 0;        // after the closing '>', or where an unfinished tag stops
    bool closed = false;      // ends with its '>' (or "-->", "]]>")
    bool selfClosing = false; // ends with "/>"
    QString name;             // as written: "TD", "!DOCTYPE", "?xml"; empty for comments and CDATA
    qsizetype nameStart = 0;
    qsizetype nameEnd = 0;
    QList<TagAttribute> attributes;
    qsizetype attributesEnd = 0; // after the last attribute, or after the name

    QString lowerName() const { return name.toLower(); }
    // The first attribute of that name, compared without regard to case.
    const TagAttribute* attribute(QStringView attributeName) const;
};

// The markup that opens with the '<' at `at`; nullopt when none opens there (a '<'
// before a blank, a digit, ...).
std::optional<Tag> readTag(QStringView text, qsizetype at);

// An element: its start tag and, where found within the text, its end tag.
struct Element {
    Tag start;
    std::optional<Tag> end;
};

enum class Context { Text, Tag, Comment, RawText, CData };

struct Place {
    Context context = Context::Text;
    // The tag, comment, declaration or CDATA section around the position: from after
    // its '<' up to and including the place right after its closing '>'.
    std::optional<Tag> tag;
    // An entity reference ("&amp;", "&#160;") around the position, in text.
    qsizetype entityStart = -1;
    qsizetype entityEnd = -1;
    // In text: the innermost enclosing element; on a start or end tag: its element.
    std::optional<Element> element;
    // The start tags of the elements around `element`, outermost first.
    QList<Tag> enclosing;
    qsizetype position = 0;
};

// What stands at `pos`. The text is read from its start as markup; a comment,
// script, style or CDATA section that opened before the text is recognised by its
// closing delimiter standing further on in the text.
Place placeAt(QStringView text, qsizetype pos);

// The innermost element at the place whose start tag `accepts` takes: the place's
// element or one around it, with its end tag where found.
std::optional<Element> enclosingElement(QStringView text, const Place& place,
                                        const std::function<bool(const Tag&)>& accepts);

// The end tag of the element that `start` opens, looked for from the start tag's end.
std::optional<Tag> endTagAfter(QStringView text, const Tag& start);

} // namespace markup
