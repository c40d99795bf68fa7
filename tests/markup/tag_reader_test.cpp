/*
 * Tests the markup reader's three entry points. readTag parses the tag, comment, CDATA section or
 * declaration at an offset and records source spans for it and for each attribute. placeAt
 * classifies a caret position as tag, text, comment, raw text or CDATA, and finds the enclosing
 * element, its end tag and any entity reference there. enclosingElement walks outward from such a
 * place to the innermost element that a predicate accepts. Cases are tables of strings with '|'
 * marking the caret, and every failure message names the case text.
 */
#include "markup/tag_reader.h"

#include <gtest/gtest.h>

using namespace markup;

namespace {

// The text with '|' marking the position, and the position.
std::pair<QString, qsizetype> withCaret(const char* marked) {
    // Only the first '|' counts; the returned caret is the index of the character that followed
    // it.
    QString text = QString::fromUtf8(marked);
    const qsizetype caret = text.indexOf(u'|');
    text.remove(caret, 1);
    return {text, caret};
}

// Spans are half-open [start, end), the convention that every start/end pair below is checked
// against.
QString spanOf(const QString& text, qsizetype start, qsizetype end) {
    return text.mid(start, end - start);
}

} // namespace

// Tag and attribute names keep their written case, and lowerName folds it. A '>' inside a quoted
// value does not end the tag, CR LF counts as blank space, and entities in values stay undecoded.
TEST(TagReader, ReadsAttributesAsWritten) {
    const QString text = QStringLiteral("x<INPUT Value=\"a>b\" type='checkbox'\r\n  checked "
                                        "data-x=1 title = \"x &amp; y\"/>y");
    const auto tag = readTag(text, 1);
    ASSERT_TRUE(tag);
    EXPECT_EQ(tag->kind, TagKind::Start);
    EXPECT_EQ(tag->name, QStringLiteral("INPUT"));
    EXPECT_EQ(tag->lowerName(), QStringLiteral("input"));
    EXPECT_TRUE(tag->closed);
    EXPECT_TRUE(tag->selfClosing);
    // The tag spans from '<' to the final '>', excluding the leading x and the trailing y: mid(1,
    // size - 2).
    EXPECT_EQ(spanOf(text, tag->start, tag->end), text.mid(1, text.size() - 2));
    // attributesEnd stops before '/>', so the self-closing slash is not read as part of an
    // attribute.
    EXPECT_EQ(text.mid(tag->attributesEnd), QStringLiteral("/>y"));
    // Each attribute records whether it had '=', its raw value, the quote used (a null QChar when
    // unquoted or valueless), and a start/end that covers the name through the closing quote,
    // including blanks around '='.
    const struct {
        const char* name;
        bool hasValue;
        const char* value;
        QChar quote;
        const char* written;
    } expected[] = {
        {"Value", true, "a>b", u'"', "Value=\"a>b\""},
        {"type", true, "checkbox", u'\'', "type='checkbox'"},
        {"checked", false, "", QChar(), "checked"},
        {"data-x", true, "1", QChar(), "data-x=1"},
        {"title", true, "x &amp; y", u'"', "title = \"x &amp; y\""},
    };
    ASSERT_EQ(tag->attributes.size(), std::size(expected));
    for (qsizetype i = 0; i < tag->attributes.size(); ++i) {
        const TagAttribute& a = tag->attributes[i];
        const auto& e = expected[i];
        EXPECT_EQ(a.name, QString::fromUtf8(e.name));
        EXPECT_EQ(a.hasValue, e.hasValue) << e.name;
        EXPECT_EQ(a.value, QString::fromUtf8(e.value)) << e.name;
        // valueStart/valueEnd exclude the quotes, so this span equals the raw value.
        EXPECT_EQ(spanOf(text, a.valueStart, a.valueEnd), a.value) << e.name;
        EXPECT_EQ(a.quote, e.quote) << e.name;
        EXPECT_EQ(spanOf(text, a.start, a.end), QString::fromUtf8(e.written)) << e.name;
    }
    // Attribute lookup ignores case, and a missing attribute yields a null pointer.
    EXPECT_EQ(tag->attribute(u"TYPE")->value, QStringLiteral("checkbox"));
    EXPECT_EQ(tag->attribute(u"alt"), nullptr);
}

// Shows how far each kind of markup reaches and when it counts as closed. A comment ends only at
// '-->', so an inner '--' or tag stays inside it. '<!-->' is a whole empty comment, while an
// unterminated comment runs to the end with closed false. A start tag broken off by another '<'
// stops before it, and an unclosed quote runs on to the end of the text. A blank or digit after
// '<' or '</', or a lone '<', is not markup. Declaration names keep their '!' or '?'.
TEST(TagReader, ReadsEveryKindOfMarkup) {
    const struct {
        const char* text;
        std::optional<TagKind> kind;
        const char* name;
        const char* read; // the span of the markup
        bool closed;
    } cases[] = {
        {"</TD >x", TagKind::End, "TD", "</TD >", true},
        {"<!-- a <b> -- c -->x", TagKind::Comment, "", "<!-- a <b> -- c -->", true},
        {"<!-->x", TagKind::Comment, "", "<!-->", true},
        {"<!-- offen", TagKind::Comment, "", "<!-- offen", false},
        {"<![CDATA[ <p> ]]>x", TagKind::CData, "", "<![CDATA[ <p> ]]>", true},
        {"<!DOCTYPE html>x", TagKind::Declaration, "!DOCTYPE", "<!DOCTYPE html>", true},
        {"<?xml version=\"1.0\"?>x", TagKind::Declaration, "?xml", "<?xml version=\"1.0\"?>", true},
        {"<tab <p>", TagKind::Start, "tab", "<tab ", false},
        {"<a href=\"x.htm>", TagKind::Start, "a", "<a href=\"x.htm>", false},
        {"<br/>x", TagKind::Start, "br", "<br/>", true},
        {"<p\r\nclass=x\r\n>x", TagKind::Start, "p", "<p\r\nclass=x\r\n>", true},
        {"< p>", std::nullopt, "", "", false},
        {"<1>", std::nullopt, "", "", false},
        {"</ p>", std::nullopt, "", "", false},
        {"<", std::nullopt, "", "", false},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        const auto tag = readTag(text, 0);
        // The ASSERT stops the test when markup was found or missed against expectation, so
        // *c.kind below is only read when a kind was expected.
        ASSERT_EQ(tag.has_value(), c.kind.has_value()) << c.text;
        if (!tag)
            continue;
        EXPECT_EQ(tag->kind, *c.kind) << c.text;
        EXPECT_EQ(tag->name, QString::fromUtf8(c.name)) << c.text;
        EXPECT_EQ(spanOf(text, tag->start, tag->end), QString::fromUtf8(c.read)) << c.text;
        EXPECT_EQ(tag->closed, c.closed) << c.text;
    }
}

// A caret right after a tag's '>' still counts as in that tag, and an end tag counts too, as in
// <p>a</p>|. Inside script and style, comments and CDATA, a '<' is not read as a tag, while
// textarea and title content is plain text with its element found. Nested same-name elements are
// balanced, so the outer div gets the outer </div>. Void img and br do not become the element.
// Text after a closed element at top level has none.
TEST(TagReader, FindsWhatStandsAtThePosition) {
    const struct {
        const char* text; // '|' marks the position
        Context context;
        const char* tag;     // the tag around it, "" for none
        const char* element; // the element's start tag, "" for none
        const char* endTag;  // its end tag, "" when not found
    } cases[] = {
        {"<input value=\"a>b\" type=\"check|box\">", Context::Tag, "input", "input", ""},
        {"<input value=\"a>b\" type=\"checkbox\">|", Context::Tag, "input", "input", ""},
        {"|<input>", Context::Text, "", "", ""},
        {"<|p>x</p>", Context::Tag, "p", "p", "</p>"},
        {"<p>Te|xt</p>", Context::Text, "", "p", "</p>"},
        {"<p>Text</p>|", Context::Tag, "p", "p", "</p>"},
        {"<p title=\"a > b\">x|</p>", Context::Text, "", "p", "</p>"},
        {"<b>a <i>b</i> c|</b>", Context::Text, "", "b", "</b>"},
        {"<DIV CLASS=x>a|</div>", Context::Text, "", "DIV", "</div>"},
        {"<div>a|<div>b</div>c</div>x", Context::Text, "", "div", "</div>x"},
        {"<div>a<div>b</div>c|</div>", Context::Text, "", "div", "</div>"},
        {"<table><tr><td>A|</td></tr></table>", Context::Text, "", "td", "</td>"},
        {"<table><tr><td>A<td>B|</td></tr></table>", Context::Text, "", "td", "</td>"},
        {"<ul><li>eins|<li>zwei</ul>", Context::Text, "", "li", ""},
        {"<ul><li>eins<li>zw|ei</ul>", Context::Text, "", "li", ""},
        {"<div><img src=\"a.png\">|</div>", Context::Tag, "img", "img", ""},
        {"<div><img src=\"a.png\"> x|</div>", Context::Text, "", "div", "</div>"},
        {"<div><br/> x|</div>", Context::Text, "", "div", "</div>"},
        {"<p>a</p>|<p>b</p>", Context::Tag, "p", "p", "</p>"},
        {"<h1>a</h1> |", Context::Text, "", "", ""},
        {"<!-- <b>x|</b> -->", Context::Comment, "", "", ""},
        {"<!-- a -->|", Context::Comment, "", "", ""},
        {"<!-- a -->x|", Context::Text, "", "", ""},
        {"<!-- <b>|", Context::Comment, "", "", ""},
        {"<script>if (a <b| && c> d) {}</script>", Context::RawText, "", "", ""},
        {"<SCRIPT>var s = '</p>|';</Script >", Context::RawText, "", "", ""},
        {"<style>p > a {col|or: red}</style>", Context::RawText, "", "", ""},
        {"<script src=\"a.js\">|</script>", Context::Tag, "script", "script", "</script>"},
        {"<script>x()</script|>", Context::Tag, "script", "script", "</script>"},
        {"<![CDATA[ <b>|x ]]>", Context::CData, "", "", ""},
        {"<textarea>a <b>|c</textarea>", Context::Text, "", "textarea", "</textarea>"},
        {"<title>a|</title>", Context::Text, "", "title", "</title>"},
        {"<td>a<tab| <p>", Context::Tag, "tab", "tab", ""},
        {"<img\r\n  src='a.png'\r\n  ALT=Bild\r\n  ismap|>", Context::Tag, "img", "img", ""},
        {"<!DOC|TYPE html>", Context::Tag, "!doctype", "", ""},
        // Opened before the text: seen by what closes them further on.
        {"a <b>c|</b> --> <p>", Context::Comment, "", "", ""},
        {"x = \"<b|>\";</script><p>", Context::RawText, "", "", ""},
        {"a <b>c|</b> ]]>", Context::CData, "", "", ""},
        {"<p>a <b>c|</b> <!-- d --> e</p>", Context::Text, "", "b", "</b>"},
        {"<p>a|</p><script>x()</script>", Context::Text, "", "p", "</p>"},
    };
    for (const auto& c : cases) {
        const auto [text, caret] = withCaret(c.text);
        const Place place = placeAt(text, caret);
        EXPECT_EQ(place.context, c.context) << c.text;
        EXPECT_EQ(place.tag ? place.tag->lowerName() : QString(), QString::fromUtf8(c.tag))
            << c.text;
        EXPECT_EQ(place.element ? place.element->start.name : QString(),
                  QString::fromUtf8(c.element))
            << c.text;
        // endTag runs from the found end tag to the end of the text, so cases compare only its
        // start. This lets </div>x tell the outer div's end tag from the inner one's.
        const QString endTag =
            place.element && place.element->end ? text.mid(place.element->end->start) : QString();
        // An empty expected end tag means none may be found, whether the element lacks one, as
        // with li here, or there is no element at all.
        if (*c.endTag)
            EXPECT_TRUE(endTag.startsWith(QString::fromUtf8(c.endTag)))
                << c.text << " end: " << endTag.toStdString();
        else
            EXPECT_TRUE(endTag.isEmpty()) << c.text << " end: " << endTag.toStdString();
    }
}

// entityStart is negative unless the caret is inside a complete reference or directly after its
// ';'. A caret before '&' or after the following blank finds nothing, and so does a reference
// without ';' or with a bad hex digit. Named, decimal and hex forms are recognised, the last also
// with an upper-case X.
TEST(TagReader, FindsEntityReferencesInText) {
    const struct {
        const char* text;
        const char* entity; // "" for none
    } cases[] = {
        {"a &am|p; b", "&amp;"},
        {"a &|amp; b", "&amp;"},
        {"a &amp;| b", "&amp;"},
        {"a |&amp; b", ""},
        {"a &amp; |b", ""},
        {"&#160|;", "&#160;"},
        {"x&#X2F;|", "&#X2F;"},
        {"a &amp| b", ""},
        {"a & b|", ""},
        {"a &#xZ;|", ""},
        {"<p>&uuml;|</p>", "&uuml;"},
    };
    for (const auto& c : cases) {
        const auto [text, caret] = withCaret(c.text);
        const Place place = placeAt(text, caret);
        const QString entity =
            place.entityStart < 0 ? QString() : spanOf(text, place.entityStart, place.entityEnd);
        EXPECT_EQ(entity, QString::fromUtf8(c.entity)) << c.text;
    }
}

// The test accepts any two-letter name starting with h. An unclosed b or a void br inside the
// heading does not hide it, and a caret in the heading's own start tag finds it. A heading that is
// a closed sibling is not found, nor is one when the caret sits in a comment inside it.
TEST(TagReader, FindsTheInnermostElementThatATestAccepts) {
    const auto heading = [](const Tag& start) {
        return start.lowerName().size() == 2 && start.lowerName().startsWith(u'h');
    };
    const struct {
        const char* text;
        const char* found; // the element's source, "" for none
    } cases[] = {
        {"<h2 align=center><b>Ti|tel</b></h2>x", "<h2 align=center><b>Titel</b></h2>"},
        {"<h2><b>Ti|tel</h2>x", "<h2><b>Titel</h2>"},
        {"<h2><b>Titel</b|></h2>x", "<h2><b>Titel</b></h2>"},
        {"<h2><br>Ti|tel</h2>", "<h2><br>Titel</h2>"},
        {"<h3|>a</h3>", "<h3>a</h3>"},
        {"<div><h1>a</h1><p>|b</p></div>", ""},
        {"<h1><!-- <p>|x</p> --></h1>", ""},
    };
    for (const auto& c : cases) {
        const auto [text, caret] = withCaret(c.text);
        const Place place = placeAt(text, caret);
        const auto element = enclosingElement(text, place, heading);
        QString found;
        if (element) {
            // When no end tag was found, the span ends with the start tag.
            const qsizetype end = element->end ? element->end->end : element->start.end;
            found = spanOf(text, element->start.start, end);
        }
        EXPECT_EQ(found, QString::fromUtf8(c.found)) << c.text;
    }
}
