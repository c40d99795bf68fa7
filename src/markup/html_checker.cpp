/*
 * Checks an HTML document given as UTF-8 bytes and returns its findings ordered by position, each
 * with line, column and severity. Checker::run parses the bytes and walks the tree, reading and
 * checking each element's start tag from the bytes. The walk also records the byte ranges it
 * accounted for, the end tags that close an element, open forms, ids, anchors, links and sized
 * pictures. scanTags then searches the remaining bytes for tags the parser dropped, and
 * checkDocument adds document-wide hints. checkLinks tests links against anchors and files, and
 * ordered builds the Findings; each step reads what the earlier ones gathered.
 */
#include "markup/html_checker.h"

#include "markup/html_data.h"
#include "markup/link_targets.h"
#include "markup/parsed_html.h"
#include "markup/quick_fixes.h"
#include "markup/start_tag.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

namespace {

// Indexed in ordered by the numeric value of CheckRule, so its entries must follow the enum's
// order, one for each rule.
constexpr std::array<Severity, 17> severityOfRule = {
    Severity::Error,   // OpenElement
    Severity::Error,   // StrayTag
    Severity::Error,   // Misnested
    Severity::Error,   // DuplicateId
    Severity::Error,   // DuplicateAttribute
    Severity::Error,   // UnknownAttribute
    Severity::Warning, // ObsoleteElement
    Severity::Warning, // ObsoleteAttribute
    Severity::Error,   // MissingAlt
    Severity::Warning, // PictureSize
    Severity::Error,   // MissingFile
    Severity::Error,   // MissingAnchor
    Severity::Error,   // Charset
    Severity::Hint,    // MissingDoctype
    Severity::Hint,    // MissingTitle
    Severity::Hint,    // MissingLang
    Severity::Error,   // CharacterReference
};

// Elements whose end tag may be left out.
const QSet<QByteArray> optionalEndTags = {
    "html",     "head",   "body",     "li",      "dt",    "dd",    "p",     "rt", "rp", "rb", "rtc",
    "optgroup", "option", "colgroup", "caption", "thead", "tbody", "tfoot", "tr", "td", "th"};

// Elements the adoption agency reopens after a misnested end tag.
const QSet<QByteArray> formattingElements = {"a",    "b", "big",   "code",   "em",     "font", "i",
                                             "nobr", "s", "small", "strike", "strong", "tt",   "u"};

// Attributes of RDFa Lite, which the HTML checkers accept on every element.
const QSet<QByteArray> rdfaAttributes = {"about",    "datatype", "inlist", "prefix",
                                         "property", "resource", "typeof", "vocab"};

// Elements whose content is text, not markup; besides them textarea and title hold text in
// which character references count.
constexpr std::array<GumboTag, 7> rawTextElements = {
    GUMBO_TAG_SCRIPT,  GUMBO_TAG_STYLE,    GUMBO_TAG_XMP,      GUMBO_TAG_IFRAME,
    GUMBO_TAG_NOEMBED, GUMBO_TAG_NOFRAMES, GUMBO_TAG_PLAINTEXT};

// Attributes that hold a link to another file, and the elements that have them.
struct LinkAttribute {
    const char* attribute;
    const char* elements; // separated and surrounded by blanks
};
// factsOf finds an element here by its name with a blank on each side, so a matches " a area link
// " only as the whole word, never inside area.
constexpr std::array<LinkAttribute, 6> linkAttributes = {{
    {"href", " a area link "},
    {"src", " img script iframe frame embed audio video source track input "},
    {"srcset", " img source "},
    {"poster", " video "},
    {"data", " object "},
    {"background", " body table td th "},
}};

QString text(const QByteArray& bytes) {
    return QString::fromUtf8(bytes);
}

// Wraps text in the German low and high quotation marks that every message uses.
QString quoted(const QString& written) {
    return QStringLiteral("„%1“").arg(written);
}

QString quoted(const QByteArray& bytes) {
    return quoted(text(bytes));
}

QString quoted(const char* latin) {
    return quoted(QString::fromLatin1(latin));
}

// ASCII letters only; no byte of a multi-byte UTF-8 character counts as a letter.
bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isAlphanumeric(char c) {
    return isLetter(c) || (c >= '0' && c <= '9');
}

// The lower-case name of a tag as written ("<Td ...>" or "</td>").
QByteArray tagNameOf(const char* tag, qsizetype length) {
    // Reads tag[1] to skip "</", so the text must hold '<' and at least one more byte. The name
    // ends at a blank, '/' or '>', so "<br/>" gives "br".
    qsizetype at = tag[1] == '/' ? 2 : 1;
    const qsizetype from = at;
    while (at < length && tag[at] != ' ' && tag[at] != '\t' && tag[at] != '\n' && tag[at] != '\r' &&
           tag[at] != '\f' && tag[at] != '/' && tag[at] != '>')
        ++at;
    return QByteArray(tag + from, at - from).toLower();
}

// Where the lines of the text start (after CR LF, a lone CR or a lone LF).
class LineIndex {
public:
    explicit LineIndex(const QByteArray& text) {
        starts_.push_back(0);
        const char* data = text.constData();
        for (qsizetype at = 0; at < text.size(); ++at) {
            // A line starts after each LF and after each CR not followed by LF, so CR LF counts as
            // one break.
            if (data[at] == '\n' ||
                (data[at] == '\r' && (at + 1 == text.size() || data[at + 1] != '\n')))
                starts_.push_back(at + 1);
        }
    }
    // 1-based.
    int lineOf(qsizetype offset) const {
        return static_cast<int>(std::upper_bound(starts_.begin(), starts_.end(), offset) -
                                starts_.begin());
    }
    qsizetype startOf(int line) const { return starts_[static_cast<std::size_t>(line - 1)]; }

private:
    std::vector<qsizetype> starts_;
};

enum class Encoding { Utf8, Windows1252, Other };

// Sorts a trimmed, lower-cased charset label into UTF-8, Windows-1252 or anything else. ASCII and
// Latin-1 labels count as Windows-1252, as browsers decode them that way.
Encoding encodingOfLabel(const QByteArray& label) {
    static const QSet<QByteArray> utf8 = {"utf-8",         "utf8",          "unicode-1-1-utf-8",
                                          "unicode11utf8", "unicode20utf8", "x-unicode20utf8"};
    static const QSet<QByteArray> latin = {
        "windows-1252", "iso-8859-1",      "latin1",    "l1",
        "ascii",        "us-ascii",        "cp1252",    "cp819",
        "ibm819",       "iso-ir-100",      "iso8859-1", "iso88591",
        "iso_8859-1",   "iso_8859-1:1987", "x-cp1252",  "ansi_x3.4-1968",
        "csisolatin1",  "iso-8859-1:1987", "us"};
    const QByteArray name = label.trimmed().toLower();
    if (utf8.contains(name))
        return Encoding::Utf8;
    if (latin.contains(name))
        return Encoding::Windows1252;
    return Encoding::Other;
}

class Checker {
public:
    // All offsets are into input.utf8, which must outlive the checker; offsetOf expects the
    // parser's text pointers to point into this same buffer.
    explicit Checker(const CheckInput& input)
        : input_(input), data_(input.utf8.constData()), html_(HtmlData::shipped()) {}

    QList<Finding> run() {
        const ParsedHtml parsed(input_.utf8);
        quirksNotParsed_ = quirksNotParsed(parsed.output().document->v.document);
        walk(parsed.output().root);
        scanTags();
        checkDocument(parsed.output());
        checkLinks();
        return ordered();
    }

private:
    // A finding before its line and column are known; offset is where it starts in the bytes.
    struct Raw {
        CheckRule rule;
        qsizetype offset;
        qsizetype tagEnd;
        QByteArray element;
        QString message;
        std::optional<QuickFix> fix;
    };
    struct Link {
        qsizetype tagStart;
        qsizetype tagEnd;
        QByteArray element;
        QByteArray attribute;
        QByteArray url;
    };
    // A picture with a size given in its attributes.
    struct Image {
        qsizetype tagStart;
        qsizetype tagEnd;
        QByteArray url;
        std::optional<QByteArray> width;
        std::optional<QByteArray> height;
    };

    void add(CheckRule rule, qsizetype offset, qsizetype tagEnd, const QByteArray& element,
             const QString& message, std::optional<QuickFix> fix = std::nullopt) {
        // A quick fix is given the start and the bytes of the span it was found in.
        if (fix) {
            fix->tagStart = offset;
            fix->tag = QByteArray(data_ + offset, tagEnd - offset);
        }
        found_.push_back({rule, offset, tagEnd, element, message, std::move(fix)});
    }

    qsizetype offsetOf(const char* at) const { return at - data_; }

    void walk(GumboNode* root) {
        struct Step {
            GumboNode* node;
            bool inTemplate;
        };
        // An explicit stack replaces recursion. Children are pushed last to first so they are
        // visited in document order, each carrying whether a template encloses it.
        std::vector<Step> stack{{root, false}};
        while (!stack.empty()) {
            const Step step = stack.back();
            stack.pop_back();
            GumboNode* node = step.node;
            if (node->type == GUMBO_NODE_ELEMENT || node->type == GUMBO_NODE_TEMPLATE) {
                visitElement(node, step.inTemplate);
                const GumboVector& children = node->v.element.children;
                const bool inTemplate = step.inTemplate || node->type == GUMBO_NODE_TEMPLATE;
                for (unsigned i = children.length; i > 0; --i)
                    stack.push_back({static_cast<GumboNode*>(children.data[i - 1]), inTemplate});
            } else if (node->type == GUMBO_NODE_DOCUMENT) {
                const GumboVector& children = node->v.document.children;
                for (unsigned i = children.length; i > 0; --i)
                    stack.push_back({static_cast<GumboNode*>(children.data[i - 1]), false});
            } else {
                // Every other node kind holds text: text, blanks, comments or CDATA.
                visitText(node);
            }
        }
    }

    void visitText(GumboNode* node) {
        const GumboStringPiece& original = node->v.text.original_text;
        // Nodes the parser made up have no text in the source and are passed over.
        if (!original.data || original.length == 0)
            return;
        const qsizetype start = offsetOf(original.data);
        const qsizetype end = start + static_cast<qsizetype>(original.length);
        const GumboNode* parent = node->parent;
        const bool html = parent && parent->type == GUMBO_NODE_ELEMENT &&
                          parent->v.element.tag_namespace == GUMBO_NAMESPACE_HTML;
        const GumboTag tag = html ? parent->v.element.tag : GUMBO_TAG_UNKNOWN;
        const bool raw =
            std::find(rawTextElements.begin(), rawTextElements.end(), tag) != rawTextElements.end();
        // Text and blanks the parser ignored a tag in span that tag, so only text that
        // holds no markup is passed over by the tag scan.
        if (node->type == GUMBO_NODE_COMMENT || node->type == GUMBO_NODE_CDATA || raw ||
            tag == GUMBO_TAG_TEXTAREA || tag == GUMBO_TAG_TITLE)
            excluded_.push_back({start, end});
        // Only text nodes outside raw-text elements are checked for references; comments, CDATA
        // and blank-only nodes are not.
        if (node->type == GUMBO_NODE_TEXT && !raw)
            checkCharacterReferences(start, end, false);
    }

    // Gives the name as written, lower-cased, so unknown and custom elements keep it. When the
    // element has no start tag of its own, or its tag is an end tag, the parser's normalized name
    // is used.
    QByteArray elementName(GumboNode* node) const {
        const GumboElement& element = node->v.element;
        if (element.original_tag.length > 1 && element.original_tag.data[1] != '/')
            return tagNameOf(element.original_tag.data,
                             static_cast<qsizetype>(element.original_tag.length));
        return QByteArray(gumbo_normalized_tagname(element.tag));
    }

    void visitElement(GumboNode* node, bool inTemplate) {
        const GumboElement& element = node->v.element;
        const QByteArray name = elementName(node);
        const bool html = element.tag_namespace == GUMBO_NAMESPACE_HTML;
        if (name == "title" && html)
            hasTitle_ = true;
        // "</p>" and "</br>" without an open element make one: they close nothing.
        if (!(node->parse_flags & GUMBO_INSERTION_CONVERTED_FROM_END_TAG) &&
            element.original_end_tag.length > 2 && element.original_end_tag.data[1] == '/' &&
            tagNameOf(element.original_end_tag.data,
                      static_cast<qsizetype>(element.original_end_tag.length)) == name)
            closingEndTags_.push_back(offsetOf(element.original_end_tag.data));
        const unsigned copies =
            GUMBO_INSERTION_BY_PARSER | GUMBO_INSERTION_RECONSTRUCTED_FORMATTING_ELEMENT |
            GUMBO_INSERTION_ADOPTION_AGENCY_CLONED | GUMBO_INSERTION_CONVERTED_FROM_END_TAG;
        // Skips elements the parser inserted, reconstructed, cloned or converted from an end tag,
        // and those without a start tag written in the source. The checks below therefore run only
        // on start tags the document holds.
        if ((node->parse_flags & copies) || element.original_tag.length < 2 ||
            element.original_tag.data[1] == '/')
            return;
        const qsizetype start = offsetOf(element.original_tag.data);
        const StartTag tag = readStartTag(data_, start, start + element.original_tag.length);
        // The start tag's range is marked as accounted for, so scanTags does not report it as
        // dropped.
        excluded_.push_back({start, tag.end});
        if (name == "html" && html)
            htmlTag_ = tag;
        // Only HTML elements get facts. SVG and MathML elements skip the attribute-name and HTML
        // checks but still have their closing, duplicate attributes, references and ids checked.
        ElementFacts* facts = html ? &factsOf(name) : nullptr;
        // Set before the checks, because valueOf reads the attributes of this element.
        element_ = &element;
        checkClosing(node, name, tag, facts);
        checkAttributes(tag, facts);
        if (!inTemplate)
            collectIds(tag);
        if (facts)
            checkHtmlElement(tag, *facts);
    }

    // What the data set says about an HTML element and its attributes, looked up once.
    struct ElementFacts {
        bool endTagOptional = false;
        bool attributesChecked = false; // known, neither custom nor obsolete
        std::optional<QString> obsolete;
        QList<QByteArray> linkAttributes;
        struct Attribute {
            bool allowed = true;
            std::optional<QString> obsolete;
        };
        QHash<QByteArray, Attribute> attributes;
    };

    ElementFacts& factsOf(const QByteArray& name) {
        auto found = facts_.find(name);
        if (found != facts_.end())
            return *found;
        const QString element = QString::fromUtf8(name);
        ElementFacts facts;
        // Void elements have no end tag and the listed ones may leave it out; either way
        // checkClosing asks for none.
        facts.endTagOptional = html_.isVoidElement(element) || optionalEndTags.contains(name);
        facts.obsolete = html_.obsoleteElement(element);
        // Custom elements (names with '-'), unknown elements and obsolete ones have their
        // attribute names left unchecked.
        facts.attributesChecked =
            !name.contains('-') && html_.isKnownElement(element) && !facts.obsolete;
        const QByteArray padded = ' ' + name + ' ';
        for (const LinkAttribute& row : linkAttributes)
            if (std::string_view(row.elements).find(padded.constData()) != std::string_view::npos)
                facts.linkAttributes << row.attribute;
        return *facts_.insert(name, facts);
    }

    const ElementFacts::Attribute& attributeFacts(ElementFacts& facts, const QByteArray& element,
                                                  const QByteArray& attribute) {
        auto found = facts.attributes.find(attribute);
        if (found != facts.attributes.end())
            return *found;
        ElementFacts::Attribute verdict;
        // Namespaced names such as xlink:href, xmlns and the RDFa attributes are accepted on any
        // element.
        const bool extension =
            attribute.contains(':') || attribute == "xmlns" || rdfaAttributes.contains(attribute);
        if (facts.attributesChecked && !extension) {
            const QString elementName = QString::fromUtf8(element);
            const QString name = QString::fromUtf8(attribute);
            verdict.obsolete = html_.obsoleteAttribute(elementName, name);
            // An obsolete attribute counts as allowed, since it gets its own finding instead of an
            // unknown-attribute one.
            verdict.allowed = verdict.obsolete || html_.elementHasAttribute(elementName, name);
        }
        return *facts.attributes.insert(attribute, verdict);
    }

    void checkClosing(GumboNode* node, const QByteArray& name, const StartTag& tag,
                      const ElementFacts* facts) {
        const GumboElement& element = node->v.element;
        const bool html = facts;
        if (html && facts->endTagOptional)
            return;
        // A foreign element written self-closing, its '/' just before the closing '>', needs no
        // end tag.
        if (!html && data_[tag.end - 2] == '/')
            return;
        const GumboStringPiece& end = element.original_end_tag;
        const bool endTag = end.length > 2 && end.data[1] == '/';
        const QByteArray endName =
            endTag ? tagNameOf(end.data, static_cast<qsizetype>(end.length)) : QByteArray();
        // With no end tag, endName is empty and cannot match.
        if (endName == name)
            return;
        // The parser keeps no end tag of a form; the tag scan pairs them.
        if (html && name == "form" && !endTag) {
            openForms_.push_back({tag.start, tag.end});
            return;
        }
        // Example: in <b><i>x</b></i> the i element is ended by </b>, so </b> is reported as
        // misnested. One stray </i> is counted for i, which scanTags then passes over instead of
        // reporting it again.
        if (html && formattingElements.contains(name) && formattingElements.contains(endName)) {
            const qsizetype at = offsetOf(end.data);
            ++misnestedEnds_[name];
            add(CheckRule::Misnested, at, at + static_cast<qsizetype>(end.length), name,
                QStringLiteral("Falsch verschachtelt: %1 schließt %2, bevor das darin geöffnete "
                               "Element %3 geschlossen ist. %4 vor %1 setzen.")
                    .arg(quoted("</" + endName + ">"), quoted(endName), quoted(name),
                         quoted("</" + name + ">")));
            return;
        }
        add(CheckRule::OpenElement, tag.start, tag.end, name,
            QStringLiteral("Das Element %1 wird nicht geschlossen: %2 fehlt.")
                .arg(quoted(name), quoted("</" + name + ">")));
    }

    void checkAttributes(const StartTag& tag, ElementFacts* facts) {
        for (auto attribute = tag.attributes.cbegin(); attribute != tag.attributes.cend();
             ++attribute) {
            // Each name is compared with every earlier attribute of the tag. Only the first
            // attribute of a name has its name checked, and each later one is reported as a
            // duplicate.
            const bool repeated =
                std::any_of(tag.attributes.cbegin(), attribute, [&](const TagAttribute& before) {
                    return before.name == attribute->name;
                });
            if (!repeated) {
                if (facts)
                    checkAttributeName(tag, *attribute, *facts);
            } else {
                add(CheckRule::DuplicateAttribute, tag.start, tag.end, tag.name,
                    QStringLiteral("Das Attribut %1 steht mehrmals im Element %2: nur eines "
                                   "behalten.")
                        .arg(quoted(attribute->name), quoted(tag.name)));
            }
            // References are checked in every value, duplicates included.
            if (attribute->hasValue())
                checkCharacterReferences(attribute->valueStart, attribute->valueEnd, true);
        }
    }

    void checkAttributeName(const StartTag& tag, const TagAttribute& attribute,
                            ElementFacts& facts) {
        const ElementFacts::Attribute& verdict = attributeFacts(facts, tag.name, attribute.name);
        // Obsolete attributes come with a quick fix from cssFix; unknown ones are offered the
        // data- prefix, which HTML allows on any element.
        if (verdict.obsolete) {
            add(CheckRule::ObsoleteAttribute, tag.start, tag.end, tag.name,
                QStringLiteral("Das Attribut %1 des Elements %2 ist veraltet: stattdessen %3.")
                    .arg(quoted(attribute.name), quoted(tag.name), *verdict.obsolete),
                cssFix(data_, tag, attribute));
            return;
        }
        if (!verdict.allowed)
            add(CheckRule::UnknownAttribute, tag.start, tag.end, tag.name,
                QStringLiteral("Das Element %1 hat kein Attribut %2: entfernen oder als %3 "
                               "schreiben.")
                    .arg(quoted(tag.name), quoted(attribute.name),
                         quoted("data-" + attribute.name)));
    }

    // An attribute's value as the browser reads it, references decoded; nothing when the
    // element being visited has no such attribute.
    std::optional<QByteArray> valueOf(const char* name) const {
        const GumboAttribute* attribute = gumbo_get_attribute(&element_->attributes, name);
        return attribute ? std::optional<QByteArray>(QByteArray(attribute->value)) : std::nullopt;
    }

    void collectIds(const StartTag& tag) {
        if (const std::optional<QByteArray> id = valueOf("id")) {
            const QByteArray& value = *id;
            if (!value.isEmpty()) {
                // The first element with an id keeps it in ids_ with its tag's offset, for the
                // line the message names. Later ones are reported and still count as anchors.
                if (const auto first = ids_.constFind(value); first != ids_.cend()) {
                    add(CheckRule::DuplicateId, tag.start, tag.end, tag.name,
                        QStringLiteral("Die id %1 steht schon in Zeile %2: eine andere id "
                                       "wählen.")
                            .arg(quoted(value))
                            .arg(lines().lineOf(*first)));
                } else {
                    ids_.insert(value, tag.start);
                }
                anchors_.insert(value);
            }
        }
        // An a element's name also serves as an anchor, empty or not.
        if (tag.name == "a")
            if (const std::optional<QByteArray> anchor = valueOf("name"))
                anchors_.insert(*anchor);
    }

    void checkHtmlElement(const StartTag& tag, const ElementFacts& facts) {
        if (facts.obsolete)
            add(CheckRule::ObsoleteElement, tag.start, tag.end, tag.name,
                QStringLiteral("Das Element %1 ist veraltet: stattdessen %2.")
                    .arg(quoted(tag.name), *facts.obsolete));
        if (tag.name == "img")
            checkImage(tag);
        if (tag.name == "meta")
            checkCharset(tag);
        // A base href changes how relative links resolve, so checkLinks then skips the file
        // checks.
        if (tag.name == "base" && tag.attribute("href"))
            hasBase_ = true;
        collectLinks(tag, facts);
    }

    void checkImage(const StartTag& tag) {
        if (!tag.attribute("alt"))
            add(CheckRule::MissingAlt, tag.start, tag.end, tag.name,
                QStringLiteral("Dem Element %1 fehlt das Attribut %2: den Inhalt des Bildes "
                               "beschreiben, bei reinem Schmuck alt=\"\".")
                    .arg(quoted("img"), quoted("alt")),
                altFix(tag));
        const std::optional<QByteArray> source = valueOf("src");
        std::optional<QByteArray> width = valueOf("width");
        std::optional<QByteArray> height = valueOf("height");
        // Only pictures with a source and a width or height are kept for checkPictureSize.
        if (source && (width || height))
            images_.push_back({tag.start, tag.end, *source, std::move(width), std::move(height)});
    }

    void checkCharset(const StartTag& tag) {
        // Finds the byte span of the charset label without its quotes, so the quick fix replaces
        // just the label.
        qsizetype start = 0;
        qsizetype end = 0;
        if (const TagAttribute* charset = tag.attribute("charset");
            charset && charset->hasValue()) {
            start = charset->valueStart + (charset->quoted(data_) ? 1 : 0);
            end = charset->valueEnd - (charset->quoted(data_) ? 1 : 0);
        } else if (const TagAttribute* content = tag.attribute("content")) {
            const std::optional<QByteArray> equiv = valueOf("http-equiv");
            if (!equiv || equiv->toLower() != "content-type" || !content->hasValue())
                return;
            const QByteArray value(data_ + content->valueStart,
                                   content->valueEnd - content->valueStart);
            // The offset found in the lower-cased copy holds in the original, since lower-casing
            // bytes keeps the length; 8 is the length of "charset=". Example: content="text/html;
            // charset=ISO-8859-1" yields ISO-8859-1, ended by the closing quote.
            const qsizetype key = value.toLower().indexOf("charset=");
            if (key < 0)
                return;
            start = content->valueStart + key + 8;
            end = start;
            while (end < content->valueEnd && data_[end] != '"' && data_[end] != '\'' &&
                   data_[end] != ';' && data_[end] != ' ')
                ++end;
        } else {
            return;
        }
        const QByteArray label(data_ + start, end - start);
        const Encoding declared = encodingOfLabel(label);
        const bool utf8 = input_.encoding == SaveEncoding::Utf8;
        // A label naming the encoding the document is saved in passes; any other label, unknown
        // ones included, is reported.
        if (declared == (utf8 ? Encoding::Utf8 : Encoding::Windows1252))
            return;
        const QByteArray wanted = utf8 ? "utf-8" : "windows-1252";
        add(CheckRule::Charset, tag.start, tag.end, tag.name,
            QStringLiteral("Der Zeichensatz %1 im Element %2 passt nicht zur Speicherung als "
                           "%3: %4 angeben.")
                .arg(quoted(label), quoted("meta"),
                     utf8 ? QStringLiteral("UTF-8") : QStringLiteral("Windows-1252"),
                     quoted(wanted)),
            charsetFix(data_, start, end, wanted));
    }

    void collectLinks(const StartTag& tag, const ElementFacts& facts) {
        for (const QByteArray& name : facts.linkAttributes) {
            const std::optional<QByteArray> value = valueOf(name.constData());
            if (!value)
                continue;
            // A srcset holds several URLs, and each is checked as a link of its own.
            const QList<QByteArray> urls =
                name == "srcset" ? srcsetUrls(*value) : QList<QByteArray>{*value};
            for (const QByteArray& url : urls)
                links_.push_back({tag.start, tag.end, tag.name, name, url});
        }
    }

    // The characters "&" that start no known or no closed character reference.
    void checkCharacterReferences(qsizetype start, qsizetype end, bool inAttribute) {
        // Each '&' in [start, end) is checked on its own, and the search goes on from the byte
        // after it.
        const char* at = static_cast<const char*>(memchr(data_ + start, '&', end - start));
        while (at) {
            const qsizetype from = offsetOf(at);
            checkReference(from, end, inAttribute);
            at = from + 1 < end
                     ? static_cast<const char*>(memchr(data_ + from + 1, '&', end - from - 1))
                     : nullptr;
        }
    }

    // Numeric: "&#" without digits is reported as unknown, and "&#65" without ';' as unterminated.
    // Named: an '&' followed by no letter or digit is plain text, and a closed known name passes.
    // Otherwise the longest prefix, from at most 8 characters down to 2, that
    // isLegacyCharacterReference accepts is reported as unterminated. A closed name with no such
    // prefix is reported as unknown, ';' included; an unclosed one is left alone.
    void checkReference(qsizetype from, qsizetype end, bool inAttribute) {
        qsizetype at = from + 1;
        if (at < end && data_[at] == '#') {
            ++at;
            const bool hex = at < end && (data_[at] == 'x' || data_[at] == 'X');
            if (hex)
                ++at;
            const qsizetype digits = at;
            while (at < end && (hex ? std::isxdigit(static_cast<unsigned char>(data_[at]))
                                    : (data_[at] >= '0' && data_[at] <= '9')))
                ++at;
            if (at == digits)
                reportReference(from, at, false);
            else if (at >= end || data_[at] != ';')
                reportReference(from, at, true);
            return;
        }
        while (at < end && isAlphanumeric(data_[at]))
            ++at;
        if (at == from + 1)
            return;
        const QString name = QString::fromLatin1(data_ + from + 1, at - from - 1);
        const bool closed = at < end && data_[at] == ';';
        if (closed && html_.isCharacterReference(name))
            return;
        for (qsizetype length = std::min<qsizetype>(name.size(), 8); length >= 2; --length) {
            if (!html_.isLegacyCharacterReference(QStringView(name).left(length)))
                continue;
            const qsizetype after = from + 1 + length;
            // In an attribute, a legacy name followed by a letter, digit or '=' is kept as text,
            // as in a URL query, so it is not reported.
            if (inAttribute && after < end && (isAlphanumeric(data_[after]) || data_[after] == '='))
                return;
            reportReference(from, after, true);
            return;
        }
        if (closed)
            reportReference(from, at + 1, false);
    }

    // [from, to) is the reference as written. An unterminated one is offered with ';' added, and
    // an unknown one with its '&' written as "&amp;".
    void reportReference(qsizetype from, qsizetype to, bool unterminated) {
        const QByteArray written(data_ + from, to - from);
        if (unterminated)
            add(CheckRule::CharacterReference, from, to, {},
                QStringLiteral("Die Zeichenreferenz %1 ist nicht mit %2 abgeschlossen: %3 "
                               "schreiben.")
                    .arg(quoted(written), quoted(";"), quoted(written + ';')));
        else
            add(CheckRule::CharacterReference, from, to, {},
                QStringLiteral("Das Zeichen %1 beginnt die unbekannte Zeichenreferenz %2: %1 als "
                               "%3 schreiben.")
                    .arg(quoted("&"), quoted(written), quoted("&amp;")));
    }

    // The tags the parser left out of its tree: end tags that close no open element and
    // start tags that are not allowed where they stand.
    void scanTags() {
        // Sorting lets the scan walk each list once with a forward cursor and lets closesElement
        // search by halves.
        std::sort(excluded_.begin(), excluded_.end());
        std::sort(openForms_.begin(), openForms_.end());
        std::sort(closingEndTags_.begin(), closingEndTags_.end());
        const qsizetype size = input_.utf8.size();
        std::size_t range = 0;
        std::size_t form = 0;
        std::vector<std::pair<qsizetype, qsizetype>> forms;
        qsizetype at = 0;
        while (at < size) {
            const char* next = static_cast<const char*>(memchr(data_ + at, '<', size - at));
            if (!next)
                break;
            at = offsetOf(next);
            // Ranges ending at or before the '<' lie behind it. A '<' inside the next range
            // belongs to text or an already checked tag, and the scan jumps to that range's end.
            while (range < excluded_.size() && excluded_[range].second <= at)
                ++range;
            if (range < excluded_.size() && excluded_[range].first <= at) {
                at = excluded_[range].second;
                continue;
            }
            const bool endTag = at + 2 < size && data_[at + 1] == '/' && isLetter(data_[at + 2]);
            // A '<' followed by neither a letter nor '/' and a letter starts no tag.
            if (!endTag && !(at + 1 < size && isLetter(data_[at + 1]))) {
                ++at;
                continue;
            }
            const char* close = static_cast<const char*>(memchr(data_ + at, '>', size - at));
            // A tag with no '>' runs to the end of the text.
            const qsizetype tagEnd = close ? offsetOf(close) + 1 : size;
            const QByteArray name = tagNameOf(data_ + at, tagEnd - at);
            // A form the tree left without an end tag becomes open once the scan passes its start
            // tag; a "</form>" then closes the latest one, like a stack.
            while (form < openForms_.size() && openForms_[form].first < at)
                forms.push_back(openForms_[form++]);
            // Checked in this order: a form end tag, an end tag a misnesting finding already
            // names, then other end tags that close nothing (except "</p>" in the quirks case).
            // Any start tag reaching this point was dropped by the parser.
            if (endTag && name == "form" && !forms.empty())
                forms.pop_back();
            else if (endTag && misnestedEnds_.value(name) > 0 && !closesElement(at))
                --misnestedEnds_[name]; // the end tag the misnesting finding already names
            else if (endTag && !closesElement(at) && !(quirksNotParsed_ && name == "p"))
                add(CheckRule::StrayTag, at, tagEnd, name,
                    QStringLiteral("Das End-Tag %1 schließt kein offenes Element: entfernen.")
                        .arg(quoted("</" + name + ">")));
            else if (!endTag)
                add(CheckRule::StrayTag, at, tagEnd, name,
                    QStringLiteral("Das Start-Tag %1 ist an dieser Stelle nicht erlaubt: "
                                   "entfernen.")
                        .arg(quoted("<" + name + ">")));
            // Resuming after the tag passes over any '<' inside its attribute values.
            at = tagEnd;
        }
        // Forms whose start tags the scan never passed stay open too.
        forms.insert(forms.end(), openForms_.begin() + static_cast<std::ptrdiff_t>(form),
                     openForms_.end());
        for (const auto& [start, end] : forms)
            add(CheckRule::OpenElement, start, end, "form",
                QStringLiteral("Das Element %1 wird nicht geschlossen: %2 fehlt.")
                    .arg(quoted("form"), quoted("</form>")));
    }

    // Browsers read a page with these document types in quirks mode, where a table stays
    // inside an open paragraph; the parser closes the paragraph, so an end tag "</p>" after
    // the table seems to close nothing.
    static bool quirksNotParsed(const GumboDocument& document) {
        // True only with a doctype read in no-quirks mode, no system identifier, and an HTML 4.01
        // Transitional or Frameset public identifier.
        const QByteArray publicId = QByteArray(document.public_identifier).toLower();
        return document.has_doctype && document.doc_type_quirks_mode == GUMBO_DOCTYPE_NO_QUIRKS &&
               !*document.system_identifier &&
               (publicId.startsWith("-//w3c//dtd html 4.01 transitional//") ||
                publicId.startsWith("-//w3c//dtd html 4.01 frameset//"));
    }

    // Needs closingEndTags_ sorted, which scanTags does before its first call.
    bool closesElement(qsizetype endTag) const {
        return std::binary_search(closingEndTags_.begin(), closingEndTags_.end(), endTag);
    }

    void checkDocument(const GumboOutput& output) {
        if (!output.document->v.document.has_doctype)
            add(CheckRule::MissingDoctype, 0, 0, {},
                QStringLiteral("Die Angabe %1 fehlt: an den Anfang des Dokuments setzen.")
                    .arg(quoted("<!DOCTYPE html>")));
        // Document-wide findings point at the html start tag, or at the empty span at offset 0
        // when that tag is not written.
        const qsizetype htmlStart = htmlTag_ ? htmlTag_->start : 0;
        const qsizetype htmlEnd = htmlTag_ ? htmlTag_->end : 0;
        if (!hasTitle_)
            add(CheckRule::MissingTitle, htmlStart, htmlEnd, "title",
                QStringLiteral("Das Element %1 fehlt: einen Seitentitel in %2 angeben.")
                    .arg(quoted("title"), quoted("head")));
        if (!htmlTag_ || !htmlTag_->attribute("lang"))
            add(CheckRule::MissingLang, htmlStart, htmlEnd, "html",
                QStringLiteral("Das Element %1 hat kein Attribut %2: die Sprache der Seite "
                               "angeben, etwa lang=\"de\".")
                    .arg(quoted("html"), quoted("lang")));
    }

    void checkLinks() {
        // Files are looked up only when the document's folder is known and no base href redirects
        // relative links.
        const bool files = !input_.documentFolder.isEmpty() && !hasBase_;
        for (const Link& link : links_) {
            const LinkTarget target = linkTarget(link.url);
            if (target.kind == LinkTarget::InDocument) {
                // A fragment must name an id or an a name collected in the walk; "top" in any
                // letter case passes, as browsers take it for the page's top.
                if (!anchors_.contains(target.fragment) && target.fragment.toLower() != "top")
                    add(CheckRule::MissingAnchor, link.tagStart, link.tagEnd, link.element,
                        QStringLiteral("Den Anker %1 gibt es im Dokument nicht: ein Element mit "
                                       "id=\"%2\" anlegen oder den Link ändern.")
                            .arg(quoted('#' + target.fragment), text(target.fragment)));
                continue;
            }
            if (target.kind != LinkTarget::File || !files)
                continue;
            const QString path = targets_.resolve(input_.documentFolder, target.path);
            if (!targets_.exists(path)) {
                add(CheckRule::MissingFile, link.tagStart, link.tagEnd, link.element,
                    QStringLiteral("Die Datei %1 aus dem Attribut %2 gibt es nicht.")
                        .arg(quoted(target.path), quoted(link.attribute)));
                continue;
            }
            // A file that exists is also searched for the fragment when it is a page.
            if (!target.fragment.isEmpty() && targets_.isPage(path) &&
                !targets_.anchorsOf(path).contains(target.fragment))
                add(CheckRule::MissingAnchor, link.tagStart, link.tagEnd, link.element,
                    QStringLiteral("Die Seite %1 hat keinen Anker %2.")
                        .arg(quoted(target.path), quoted(target.fragment)));
        }
        // Sizes are compared only when the input offers a way to read a picture's size.
        if (files && input_.pictureSize)
            for (const Image& image : images_)
                checkPictureSize(image);
    }

    // Only file links to pictures that exist are measured.
    void checkPictureSize(const Image& image) {
        const LinkTarget target = linkTarget(image.url);
        if (target.kind != LinkTarget::File)
            return;
        const QString path = targets_.resolve(input_.documentFolder, target.path);
        if (!targets_.exists(path))
            return;
        // Each path's size is read once. A picture whose size cannot be read is cached as nullopt
        // and gives no finding.
        auto size = pictureSizes_.constFind(path);
        if (size == pictureSizes_.cend())
            size = pictureSizes_.insert(path, input_.pictureSize(path));
        if (!*size)
            return;
        const struct {
            const std::optional<QByteArray>& given;
            int real;
            const char* what;
        } sides[] = {{image.width, (*size)->width(), "Breite"},
                     {image.height, (*size)->height(), "Höhe"}};
        for (const auto& side : sides) {
            bool number = false;
            // Only whole numbers are compared: "50%" or an empty value fails toInt and is passed
            // over. Example: width="120" and no height on a 100 × 80 picture gives one finding,
            // for the width.
            const int given = side.given ? side.given->trimmed().toInt(&number) : 0;
            if (number && given != side.real)
                add(CheckRule::PictureSize, image.tagStart, image.tagEnd, "img",
                    QStringLiteral("Die %1 %2 im Element %3 weicht von der Größe des Bildes %4 "
                                   "ab (%5 × %6 Pixel).")
                        .arg(QString::fromUtf8(side.what))
                        .arg(given)
                        .arg(quoted("img"), quoted(target.path))
                        .arg((*size)->width())
                        .arg((*size)->height()));
        }
    }

    const LineIndex& lines() {
        // Built on first use, so a text without findings is never split into lines.
        if (!lines_)
            lines_.emplace(input_.utf8);
        return *lines_;
    }

    QList<Finding> ordered() {
        // The stable sort keeps findings at the same offset in the order they were found.
        std::stable_sort(found_.begin(), found_.end(),
                         [](const Raw& a, const Raw& b) { return a.offset < b.offset; });
        QList<Finding> findings;
        findings.reserve(static_cast<qsizetype>(found_.size()));
        // Columns count characters from the line's start, counted on from one finding to the
        // next, so that a long line is read once.
        int line = 0;
        qsizetype counted = 0;
        int column = 1;
        for (Raw& raw : found_) {
            // A finding on a new line restarts the count at that line's start; on the same line
            // the count goes on from the previous finding.
            if (const int at = lines().lineOf(raw.offset); at != line) {
                line = at;
                counted = lines().startOf(at);
                column = 1;
            }
            // Counts bytes that are not UTF-8 continuation bytes, so each character counts once:
            // in "äb<" the '<' sits at byte 3 of the line and in column 3.
            for (; counted < raw.offset; ++counted)
                if ((static_cast<unsigned char>(data_[counted]) & 0xC0) != 0x80)
                    ++column;
            Finding finding;
            finding.rule = raw.rule;
            finding.severity = severityOfRule[static_cast<std::size_t>(raw.rule)];
            finding.line = line;
            finding.column = column;
            finding.tagStart = raw.offset;
            finding.tagEnd = raw.tagEnd;
            finding.element = text(raw.element);
            finding.message = std::move(raw.message);
            finding.fix = std::move(raw.fix);
            findings.append(std::move(finding));
        }
        return findings;
    }

    const CheckInput& input_;
    const char* data_;
    const HtmlData& html_;
    std::vector<Raw> found_;
    // Byte ranges the walk already accounted for, as [start, end).
    std::vector<std::pair<qsizetype, qsizetype>> excluded_;
    // Start tags of forms the tree holds without an end tag.
    std::vector<std::pair<qsizetype, qsizetype>> openForms_;
    // Offsets of end tags that close an element in the tree.
    std::vector<qsizetype> closingEndTags_;
    QHash<QByteArray, ElementFacts> facts_;
    // For each element name, the stray end tags that a misnesting finding already covers.
    QHash<QByteArray, int> misnestedEnds_;
    QHash<QByteArray, qsizetype> ids_;
    QSet<QByteArray> anchors_;
    std::vector<Link> links_;
    std::vector<Image> images_;
    const GumboElement* element_ = nullptr; // the element being visited
    std::optional<StartTag> htmlTag_;
    std::optional<LineIndex> lines_;
    LinkTargets targets_;
    // Picture sizes by path; nullopt where the size could not be read.
    QHash<QString, std::optional<QSize>> pictureSizes_;
    bool hasTitle_ = false;
    bool quirksNotParsed_ = false;
    bool hasBase_ = false;
};

} // namespace

// Each call builds a fresh Checker, so no state carries over between documents.
QList<Finding> checkHtml(const CheckInput& input) {
    return Checker(input).run();
}

QString severityName(Severity severity) {
    switch (severity) {
    case Severity::Error:
        return QStringLiteral("Fehler");
    case Severity::Warning:
        return QStringLiteral("Warnung");
    case Severity::Hint:
        return QStringLiteral("Hinweis");
    }
    return {};
}

// counts is indexed by the severity's numeric value, which the text reads as errors, warnings,
// hints. "Fehler" is the same in singular and plural, so only the other two words change with
// their count.
QString findingCounts(const QList<Finding>& findings) {
    std::array<int, 3> counts{};
    for (const Finding& finding : findings)
        ++counts[static_cast<std::size_t>(finding.severity)];
    return QStringLiteral("%1 Fehler, %2 %3, %4 %5")
        .arg(counts[0])
        .arg(counts[1])
        .arg(counts[1] == 1 ? QStringLiteral("Warnung") : QStringLiteral("Warnungen"))
        .arg(counts[2])
        .arg(counts[2] == 1 ? QStringLiteral("Hinweis") : QStringLiteral("Hinweise"));
}
