/*
 * Reads HTML markup in a QString at given positions. readTag recognises the comment, CDATA
 * section, declaration, start tag or end tag at a '<', with its offsets and attributes, and
 * nextMarkup scans forward for the next one. placeAt walks all markup before a position, keeping a
 * stack of open elements that respects void elements, self-closing tags and implied end tags. It
 * reports the context, the enclosing start tags, the tag or entity under the position and the
 * element around it. endTagOf and enclosingElement search forward for a matching end tag, and
 * contextClosedAhead corrects the context when the text starts inside an unclosed comment, CDATA
 * section, script or style.
 */
#include "markup/tag_reader.h"

#include "markup/html_data.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <span>

namespace markup {

namespace {

using namespace Qt::StringLiterals;

bool isBlank(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f';
}

bool isAsciiLetter(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool startsWithAt(QStringView text, qsizetype at, QStringView what,
                  Qt::CaseSensitivity cs = Qt::CaseSensitive) {
    // The length check comes first, so a prefix that would run past the end is false.
    return at + what.size() <= text.size() && text.mid(at, what.size()).compare(what, cs) == 0;
}

// Skips blanks and stray slashes between attributes.
qsizetype skipBetweenAttributes(QStringView text, qsizetype i) {
    // A slash directly in front of '>' is left in place so the caller sees "/>" and marks the tag
    // self-closing.
    while (i < text.size() &&
           (isBlank(text[i]) || (text[i] == u'/' && !(i + 1 < text.size() && text[i + 1] == u'>'))))
        ++i;
    return i;
}

qsizetype skipBlanks(QStringView text, qsizetype i) {
    while (i < text.size() && isBlank(text[i]))
        ++i;
    return i;
}

// Reads the value after '=' starting at `i`; false when a quote stays open.
bool readValue(QStringView text, qsizetype i, TagAttribute& attribute) {
    attribute.hasValue = true;
    // A quoted value excludes its quotes from [valueStart, valueEnd), while end lies past the
    // closing quote. An unclosed quote takes the value to the end of the text.
    if (i < text.size() && (text[i] == u'"' || text[i] == u'\'')) {
        attribute.quote = text[i];
        const qsizetype close = text.indexOf(attribute.quote, i + 1);
        attribute.valueStart = i + 1;
        attribute.valueEnd = close < 0 ? text.size() : close;
        attribute.end = close < 0 ? text.size() : close + 1;
    } else {
        qsizetype end = i;
        while (end < text.size() && !isBlank(text[end]) && text[end] != u'>')
            ++end;
        attribute.valueStart = i;
        attribute.valueEnd = end;
        attribute.end = end;
    }
    attribute.value =
        text.sliced(attribute.valueStart, attribute.valueEnd - attribute.valueStart).toString();
    // quote stays null for an unquoted value, so only a quoted value whose closing quote is
    // missing counts as incomplete.
    return attribute.quote.isNull() || attribute.valueEnd < text.size();
}

// The name and attributes of a start or end tag whose name starts at `i`.
Tag readElementTag(QStringView text, Tag tag, qsizetype i) {
    // The name also stops at '<', so a tag missing its '>' does not swallow the next tag.
    tag.nameStart = i;
    while (i < text.size() && !isBlank(text[i]) && text[i] != u'/' && text[i] != u'>' &&
           text[i] != u'<')
        ++i;
    tag.nameEnd = i;
    tag.name = text.sliced(tag.nameStart, i - tag.nameStart).toString();
    tag.attributesEnd = i;
    for (;;) {
        i = skipBetweenAttributes(text, i);
        if (i >= text.size() || text[i] == u'<') {
            tag.end = i; // unfinished: stops before the next tag
            return tag;
        }
        // A '/' here is always followed by '>', because skipBetweenAttributes consumed every other
        // slash. end therefore steps over both characters.
        if (text[i] == u'>' || text[i] == u'/') {
            tag.selfClosing = text[i] == u'/';
            tag.closed = true;
            tag.end = i + (tag.selfClosing ? 2 : 1);
            return tag;
        }
        TagAttribute attribute;
        attribute.start = i;
        ++i; // a name may start with '='
        while (i < text.size() && !isBlank(text[i]) && text[i] != u'/' && text[i] != u'>' &&
               text[i] != u'=' && text[i] != u'<')
            ++i;
        attribute.name = text.sliced(attribute.start, i - attribute.start).toString();
        // Without '=' the attribute ends at its name, and the blanks after it are skipped by the
        // next round.
        attribute.end = attribute.valueStart = attribute.valueEnd = i;
        const qsizetype afterBlanks = skipBlanks(text, i);
        bool complete = true;
        if (afterBlanks < text.size() && text[afterBlanks] == u'=')
            complete = readValue(text, skipBlanks(text, afterBlanks + 1), attribute);
        i = attribute.end;
        tag.attributesEnd = attribute.end;
        tag.attributes.append(std::move(attribute));
        // After an unclosed quoted value the tag runs to the end of the text.
        if (!complete) {
            tag.end = text.size();
            return tag;
        }
    }
}

// Markup that runs to a fixed closing delimiter ("-->", "]]>", ">").
Tag readDelimited(QStringView text, Tag tag, qsizetype searchFrom, QStringView closing) {
    // An unclosed comment, CDATA section or declaration runs to the end of the text with closed
    // false.
    const qsizetype close = text.indexOf(closing, searchFrom);
    tag.closed = close >= 0;
    tag.end = close < 0 ? text.size() : close + closing.size();
    return tag;
}

// Elements whose content is text up to their end tag; in script and style it is no
// text of the page.
struct TextContent {
    QStringView name;
    Context context;
};
// script and style contain raw text, while textarea and title contain page text. That difference
// decides the context placeAt reports inside them.
constexpr TextContent textContentElements[] = {
    TextContent{u"script", Context::RawText}, TextContent{u"style", Context::RawText},
    TextContent{u"textarea", Context::Text}, TextContent{u"title", Context::Text}};

const TextContent* textContentOf(const Tag& tag) {
    // A self-closing form such as "<script/>" opens no text content here.
    if (tag.kind != TagKind::Start || tag.selfClosing)
        return nullptr;
    for (const TextContent& element : textContentElements) {
        if (tag.name.compare(element.name, Qt::CaseInsensitive) == 0)
            return &element;
    }
    return nullptr;
}

// Where the content of a text-content element ends: its end tag, or the end of the text.
qsizetype textContentEnd(QStringView text, const Tag& tag) {
    // "</name" is searched case-insensitively and only counts when a blank, '/', '>' or the end of
    // the text follows it, so "</scripts" does not end a script.
    const QString closing = u"</"_s + tag.name;
    for (qsizetype at = text.indexOf(closing, tag.end, Qt::CaseInsensitive); at >= 0;
         at = text.indexOf(closing, at + 1, Qt::CaseInsensitive)) {
        const qsizetype after = at + closing.size();
        if (after >= text.size() || isBlank(text[after]) || text[after] == u'/' ||
            text[after] == u'>')
            return at;
    }
    return text.size();
}

// After the end tag of a text-content element, or the end of the text.
qsizetype afterTextContent(QStringView text, const Tag& tag) {
    // When the content runs to the end of the text there is no end tag to read, and the end of the
    // text is returned.
    const auto close = readTag(text, textContentEnd(text, tag));
    return close ? close->end : text.size();
}

// A start tag of one of these names ends an open element of the listed names.
struct ImpliedEnd {
    QStringView opening;
    std::array<QStringView, 6> closes;
};
// Each row says which innermost open elements a start tag ends unwritten. For example, <li> ends
// an open li, and <td> ends an open td or th.
constexpr ImpliedEnd impliedEnds[] = {
    ImpliedEnd{u"li", {u"li"}},
    ImpliedEnd{u"dt", {u"dt", u"dd"}},
    ImpliedEnd{u"dd", {u"dt", u"dd"}},
    ImpliedEnd{u"p", {u"p"}},
    ImpliedEnd{u"option", {u"option"}},
    ImpliedEnd{u"optgroup", {u"optgroup", u"option"}},
    ImpliedEnd{u"tr", {u"tr", u"td", u"th"}},
    ImpliedEnd{u"td", {u"td", u"th"}},
    ImpliedEnd{u"th", {u"td", u"th"}},
    ImpliedEnd{u"thead", {u"thead", u"tbody", u"tfoot", u"tr", u"td", u"th"}},
    ImpliedEnd{u"tbody", {u"thead", u"tbody", u"tfoot", u"tr", u"td", u"th"}},
    ImpliedEnd{u"tfoot", {u"thead", u"tbody", u"tfoot", u"tr", u"td", u"th"}},
};

// Names are compared exactly, so callers pass lower-case names. The first row for the start name
// decides, and a start name without a row ends nothing.
bool endsImplicitly(const QString& openName, const QString& startName) {
    for (const ImpliedEnd& rule : impliedEnds) {
        if (rule.opening == startName)
            return std::find(rule.closes.begin(), rule.closes.end(), openName) != rule.closes.end();
    }
    return false;
}

// The next markup at or after `from`, read as page text.
std::optional<Tag> nextMarkup(QStringView text, qsizetype from) {
    // A '<' that begins no markup, as in "a < b", is passed over, and the search continues at the
    // next '<'.
    for (qsizetype at = text.indexOf(u'<', from); at >= 0; at = text.indexOf(u'<', at + 1)) {
        if (auto tag = readTag(text, at))
            return tag;
    }
    return std::nullopt;
}

// The start tags open at a position, innermost last, with lower-case names.
class OpenElements {
public:
    // A start tag first pops the elements it ends implicitly; void and self-closing tags are not
    // pushed. An end tag pops its nearest matching open element and everything inside it, and is
    // ignored when none matches; with html, body and p open, </body> leaves only html.
    void take(const Tag& tag) {
        const QString name = tag.lowerName();
        if (tag.kind == TagKind::Start) {
            endImplied(name);
            if (!tag.selfClosing && !HtmlData::shipped().isVoidElement(name))
                open_.push_back(tag);
        } else if (tag.kind == TagKind::End) {
            const auto match = std::find_if(open_.rbegin(), open_.rend(), [&](const Tag& start) {
                return start.lowerName() == name;
            });
            if (match != open_.rend())
                open_.erase(std::prev(match.base()), open_.end());
        }
    }
    const QList<Tag>& tags() const { return open_; }
    // Ends the open elements that a start tag of that name ends unwritten.
    void endImplied(const QString& startName) {
        while (!open_.empty() && endsImplicitly(open_.back().lowerName(), startName))
            open_.pop_back();
    }

private:
    QList<Tag> open_;
};

// The end tag of the element opened by `start`, looked for from `from` on; the open
// elements around it tell where it ends unwritten.
std::optional<Tag> endTagOf(QStringView text, const Tag& start, qsizetype from,
                            std::span<const Tag> ancestors) {
    // For script, style, textarea and title the end tag is read directly where textContentEnd
    // finds it.
    if (textContentOf(start))
        return readTag(text, textContentEnd(text, start));
    const QString name = start.lowerName();
    // depth counts nested start tags of the same name. In <div><div></div></div> the outer div
    // therefore ends at the second </div>.
    int depth = 0;
    for (auto tag = nextMarkup(text, from); tag; tag = nextMarkup(text, tag->end)) {
        const QString tagName = tag->lowerName();
        if (textContentOf(*tag)) {
            // The contents of text-content elements are skipped whole, so tag-like text inside
            // them is not counted.
            tag->end = afterTextContent(text, *tag);
            continue;
        }
        if (tag->kind == TagKind::Start) {
            // At depth 0, a start tag that implies this element's end, such as <p> while a p is
            // open, means the element has no written end tag.
            if (depth == 0 && endsImplicitly(name, tagName))
                return std::nullopt;
            if (tagName == name && !tag->selfClosing)
                ++depth;
        } else if (tag->kind == TagKind::End) {
            if (tagName == name && depth-- == 0)
                return tag;
            // An end tag of an ancestor ends this element unwritten, for example </ul> while
            // looking for the end of an li.
            if (std::any_of(ancestors.begin(), ancestors.end(),
                            [&](const Tag& open) { return open.lowerName() == tagName; }))
                return std::nullopt;
        }
    }
    return std::nullopt;
}

// A comment, script, style or CDATA section that opened before the text shows itself
// by its closing delimiter in what follows `from`.
std::optional<Context> contextClosedAhead(QStringView text, qsizetype from) {
    // Reports whichever of "-->" and "]]>" comes first in the stretch of text between two pieces
    // of markup.
    const auto closesIn = [&](qsizetype begin, qsizetype end) -> std::optional<Context> {
        const QStringView between = text.sliced(begin, end - begin);
        const qsizetype comment = between.indexOf(u"-->");
        const qsizetype cdata = between.indexOf(u"]]>");
        if (comment < 0 && cdata < 0)
            return std::nullopt;
        if (cdata < 0 || (comment >= 0 && comment < cdata))
            return Context::Comment;
        return Context::CData;
    };
    qsizetype at = from;
    for (auto tag = nextMarkup(text, from); tag; tag = nextMarkup(text, at)) {
        if (const auto closed = closesIn(at, tag->start))
            return closed;
        // An end tag of script or style with no start in front of it means the text began inside
        // that element.
        if (tag->kind == TagKind::End &&
            (tag->lowerName() == u"script"_s || tag->lowerName() == u"style"_s))
            return Context::RawText;
        at = textContentOf(*tag) ? afterTextContent(text, *tag) : tag->end;
    }
    // The text after the last markup is checked as well.
    return closesIn(std::min(at, text.size()), text.size());
}

// Looks back at most 40 characters for an '&' with no blank or angle bracket in between. It then
// reads &name;, &#digits; or &#xhex; forward. The range [&, after ';') is returned only when pos
// lies from just after '&' up to just after ';'. In "a &amp; b" with pos 4, amp is 2 and the
// result is (2, 7).
std::optional<std::pair<qsizetype, qsizetype>> entityAround(QStringView text, qsizetype pos) {
    constexpr qsizetype longestEntity = 40;
    const qsizetype from = std::max<qsizetype>(0, pos - longestEntity);
    qsizetype amp = pos - 1;
    while (amp >= from && text[amp] != u'&' && !isBlank(text[amp]) && text[amp] != u'<' &&
           text[amp] != u'>')
        --amp;
    if (amp < from || text[amp] != u'&')
        return std::nullopt;
    qsizetype i = amp + 1;
    const auto run = [&](auto belongs) {
        const qsizetype first = i;
        while (i < text.size() && belongs(text[i]))
            ++i;
        return i > first;
    };
    const auto isDigit = [](QChar c) { return c >= u'0' && c <= u'9'; };
    const auto isHexDigit = [&](QChar c) {
        return isDigit(c) || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
    };
    bool body = false;
    if (i < text.size() && text[i] == u'#') {
        ++i;
        const bool hex = i < text.size() && (text[i] == u'x' || text[i] == u'X');
        i += hex ? 1 : 0;
        body = hex ? run(isHexDigit) : run(isDigit);
    } else if (i < text.size() && isAsciiLetter(text[i])) {
        body = run([&](QChar c) { return isAsciiLetter(c) || isDigit(c); });
    }
    if (!body || i >= text.size() || text[i] != u';' || pos > i + 1)
        return std::nullopt;
    return std::pair{amp, i + 1};
}

} // namespace

const TagAttribute* Tag::attribute(QStringView attributeName) const {
    // Names are compared case-insensitively, and the first match wins when an attribute is
    // duplicated.
    for (const TagAttribute& candidate : attributes) {
        if (candidate.name.compare(attributeName, Qt::CaseInsensitive) == 0)
            return &candidate;
    }
    return nullptr;
}

std::optional<Element> enclosingElement(QStringView text, const Place& place,
                                        const std::function<bool(const Tag&)>& accepts) {
    // The element at the place is returned if accepted. Otherwise the enclosing starts are tried
    // from innermost outward, and the end tag is searched from past the inner element, using the
    // start tags outside the chosen one as ancestors.
    if (place.element && accepts(place.element->start))
        return place.element;
    qsizetype from = place.position;
    if (place.element) {
        const Element& inner = *place.element;
        from = std::max(from, inner.end ? inner.end->end : inner.start.end);
    }
    for (qsizetype k = place.enclosing.size() - 1; k >= 0; --k) {
        const Tag& start = place.enclosing[k];
        if (accepts(start)) {
            const std::span<const Tag> ancestors(place.enclosing.constData(), k);
            return Element{start, endTagOf(text, start, from, ancestors)};
        }
    }
    return std::nullopt;
}

std::optional<Tag> endTagAfter(QStringView text, const Tag& start) {
    return endTagOf(text, start, start.end, {});
}

std::optional<Tag> readTag(QStringView text, qsizetype at) {
    // At least one character must follow '<'. Comments and CDATA are tested before the generic
    // "<!" and "<?" case.
    if (at < 0 || at + 1 >= text.size() || text[at] != u'<')
        return std::nullopt;
    Tag tag;
    tag.start = at;
    const QChar next = text[at + 1];
    if (startsWithAt(text, at, u"<!--")) {
        tag.kind = TagKind::Comment;
        // The search for "-->" starts at the first dash, so "<!-->" is a complete comment.
        return readDelimited(text, tag, at + 2, u"-->");
    }
    if (startsWithAt(text, at, u"<![CDATA[")) {
        tag.kind = TagKind::CData;
        return readDelimited(text, tag, at + 9, u"]]>");
    }
    if (next == u'!' || next == u'?') {
        tag.kind = TagKind::Declaration;
        tag.nameStart = at + 1;
        qsizetype end = at + 2;
        while (end < text.size() && !isBlank(text[end]) && text[end] != u'>')
            ++end;
        tag.nameEnd = tag.attributesEnd = end;
        tag.name = text.sliced(tag.nameStart, end - tag.nameStart).toString();
        return readDelimited(text, tag, at + 2, u">");
    }
    // "</" must be followed by a letter, so "</3" or "</ >" is not markup here.
    if (next == u'/' && at + 2 < text.size() && isAsciiLetter(text[at + 2])) {
        tag.kind = TagKind::End;
        return readElementTag(text, tag, at + 2);
    }
    if (isAsciiLetter(next)) {
        tag.kind = TagKind::Start;
        return readElementTag(text, tag, at + 1);
    }
    return std::nullopt;
}

Place placeAt(QStringView text, qsizetype pos) {
    pos = std::clamp<qsizetype>(pos, 0, text.size());
    Place place;
    place.position = pos;
    OpenElements open;
    qsizetype at = 0;
    for (auto tag = nextMarkup(text, 0); tag && tag->start < pos; tag = nextMarkup(text, at)) {
        // The position lies inside this piece of markup or right at its end.
        if (pos <= tag->end) {
            switch (tag->kind) {
            case TagKind::Comment:
                place.context = Context::Comment;
                break;
            case TagKind::CData:
                place.context = Context::CData;
                break;
            case TagKind::Start:
                place.context = Context::Tag;
                open.endImplied(tag->lowerName());
                place.enclosing = open.tags();
                // endImplied runs first so that enclosing leaves out the elements this start tag
                // ends unwritten; the tag itself is not pushed.
                place.element = Element{*tag, endTagOf(text, *tag, tag->end, place.enclosing)};
                break;
            case TagKind::End: {
                place.context = Context::Tag;
                const QList<Tag>& tags = open.tags();
                // An end tag under the position pairs with its nearest matching open start, and
                // enclosing holds the starts outside that one. With no match there is no element.
                for (qsizetype k = tags.size() - 1; k >= 0 && !place.element; --k) {
                    if (tags[k].lowerName() == tag->lowerName()) {
                        place.element = Element{tags[k], *tag};
                        place.enclosing = tags.first(k);
                    }
                }
                break;
            }
            case TagKind::Declaration:
                place.context = Context::Tag;
                break;
            }
            place.tag = tag;
            // at moves past the tag, or past the whole content of a text-content element, for
            // contextClosedAhead.
            at = textContentOf(*tag) ? afterTextContent(text, *tag) : tag->end;
            break;
        }
        // Inside script, style, textarea or title the position lies in content, and the tags there
        // are not read. For textarea and title the element is the start just pushed by take, which
        // is why enclosing drops the last entry.
        if (const TextContent* content = textContentOf(*tag)) {
            const qsizetype contentEnd = textContentEnd(text, *tag);
            open.take(*tag);
            if (pos <= contentEnd) {
                place.context = content->context;
                if (content->context == Context::Text) {
                    place.element = Element{*tag, readTag(text, contentEnd)};
                    place.enclosing = open.tags().first(open.tags().size() - 1);
                }
                return place;
            }
            // The next scan starts at the element's end tag, which is then read as ordinary
            // markup.
            at = contentEnd;
            continue;
        }
        open.take(*tag);
        at = tag->end;
    }
    // The position lies in plain text. The innermost open element becomes the element, and its end
    // tag is searched from the position.
    if (!place.tag) {
        at = pos;
        if (const auto entity = entityAround(text, pos)) {
            place.entityStart = entity->first;
            place.entityEnd = entity->second;
        }
        if (!open.tags().empty()) {
            place.enclosing = open.tags();
            const Tag innermost = place.enclosing.takeLast();
            place.element = Element{innermost, endTagOf(text, innermost, pos, place.enclosing)};
        }
    }
    // A closing "-->", "]]>", </script> or </style> found ahead resets the place to that context,
    // keeping only the position.
    if (place.context == Context::Text || place.context == Context::Tag) {
        if (const auto closed = contextClosedAhead(text, at)) {
            place = Place{};
            place.context = *closed;
            place.position = pos;
        }
    }
    return place;
}

} // namespace markup
