/*
 * Tests the reference help pages from several sides: parsing a page file into its title and
 * blocks, parsing the topic list, the shipped book's topics and page texts, the attribute lists
 * compared with the HTML data set, the classification block, the related-topic links, the tag keys
 * found around a caret and the lines sent to the printer. Blocks inside a page separate their
 * lines with CR alone, so most helpers split or join on cr. The helpers in the unnamed namespaces
 * prepare data for the tests: shownTexts reduces a page to what the window shows, alignmentFault
 * checks the columns of attribute lists, pagesWithElements groups topics by page file with the
 * elements their keys name, and namedAttributes reads the attribute names out of a list. Several
 * tests build on the book and the HTML data set returned by their shipped() functions and on the
 * topic file in the resources.
 */
#include "markup/html_data.h"
#include "reference/reference_pages.h"
#include "reference/reference_print.h"
#include "reference/reference_tags.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// Line separator inside page blocks; the well-formedness test requires that blocks hold no '\n' at
// all.
const QString cr(u'\r');

// The specified topics in the order in which the list receives them.
const QStringList specifiedTopics = {"HTML",
                                     "HEAD",
                                     "BODY",
                                     "BASEFONT",
                                     "TITLE",
                                     "OL",
                                     "UL",
                                     "DL",
                                     "MENU",
                                     "DIR",
                                     "ADDRESS",
                                     "BLOCKQUOTE",
                                     "CENTER",
                                     "PRE",
                                     "NOBR",
                                     "Headline",
                                     "BR",
                                     "P (Paragr.)",
                                     "HR",
                                     "LI",
                                     "DT",
                                     "DD",
                                     "Tabelle",
                                     "Kommentar",
                                     "Link einfügen",
                                     "Bild einfügen",
                                     "IMG",
                                     "Anker setzen",
                                     "MAILTO",
                                     "I (Italic)",
                                     "B (Bold)",
                                     "SMALL",
                                     "BIG",
                                     "FONT",
                                     "TT",
                                     "EM",
                                     "STRONG",
                                     "CITE",
                                     "CODE",
                                     "VAR",
                                     "KBD",
                                     "SAMP",
                                     "Sonderzeichen",
                                     "META",
                                     "DIV",
                                     "DFN",
                                     "DOCTYPE",
                                     "U (Underlined)",
                                     "FRAMESET",
                                     "FRAME",
                                     "NOFRAMES",
                                     "FORM",
                                     "CHECKBOX",
                                     "RADIO",
                                     "SUBMIT/RESET",
                                     "TEXT",
                                     "TEXTAREA",
                                     "SELECT",
                                     "OPTION",
                                     "IMAGE",
                                     "PASSWORD",
                                     "FILE",
                                     "HIDDEN",
                                     "TR",
                                     "TH / TD",
                                     "SUP",
                                     "SUB",
                                     "IFRAME",
                                     "FIELDSET",
                                     "LEGEND",
                                     "HTML-Elemente",
                                     "SPAN",
                                     "BUTTON",
                                     "Favicon",
                                     "NOSCRIPT",
                                     "Script einfügen",
                                     "Style einfügen",
                                     "WBR",
                                     "ABBR",
                                     "Q (Quote)",
                                     "LABEL",
                                     "OPTGROUP",
                                     "MARK",
                                     "DETAILS",
                                     "SUMMARY",
                                     "FIGURE",
                                     "FIGCAPTION",
                                     "ARTICLE",
                                     "SECTION",
                                     "MAIN",
                                     "ASIDE",
                                     "NAV",
                                     "HEADER",
                                     "FOOTER",
                                     "HGROUP",
                                     "BUTTON (neu)",
                                     "NUMBER",
                                     "RANGE",
                                     "DATALIST",
                                     "COLOR",
                                     "DATE/TIME"};

// The topics added after them, in their order.
const QStringList addedTopics = {"PICTURE/SOURCE",
                                 "VIDEO",
                                 "AUDIO",
                                 "TRACK",
                                 "CANVAS",
                                 "SVG im HTML",
                                 "DIALOG",
                                 "TEMPLATE",
                                 "TIME",
                                 "DATA",
                                 "PROGRESS",
                                 "METER",
                                 "OUTPUT",
                                 "DEL/INS",
                                 "S",
                                 "BDI/BDO",
                                 "RUBY",
                                 "COLGROUP/COL",
                                 "THEAD/TBODY/TFOOT",
                                 "CAPTION",
                                 "BASE",
                                 "OBJECT/EMBED",
                                 "MAP/AREA",
                                 "SEARCH",
                                 "EMAIL/TEL/URL/SEARCH"};

// Model page compared with the shipped UL page after shownTexts, so its classification and related
// topics stay empty. The attributes begin with two CRs, and the explanations of all three entries
// start in column 17, for example 9 characters of "TYPE=DISC" plus 8 blanks.
const ReferencePage ulPage{
    "UL - Unordered List",
    "<UL TYPE=DISC|CIRCLE|SQUARE>...</UL>\r",
    "Für Aufzählungen ohne bestimmte Reihenfolge wird die Ungeordnete Liste\r"
    "(Unordered List) verwendet. Einträge innerhalb der Liste werden mittels <LI>\r"
    "gebildet und durch einen Gliederungspunkt hervorgehoben. Außerdem wird\r"
    "der Inhalt einer Liste eingerückt angezeigt.",
    "\r\r"
    "TYPE=DISC        Scheibe vor dem Eintrag\r"
    "TYPE=CIRCLE      Kreis vor dem Eintrag\r"
    "TYPE=SQUARE      Quadrat vor dem Eintrag\r"
    "\r"
    "                  (TYPE=DISC ist Voreinstellung)",
    {},
    {}};

// Serves as both the expected parse result of the first parser case and the input of the first
// print test. The description ends in three CRs because the file had four line breaks before the
// next header: the break that closes the last line is dropped and the three empty lines remain.
const ReferencePage subPage{"SUB - Subscript",
                            "<SUB>...</SUB>\r",
                            "Der mit <SUB> und </SUB> markierte Text wird tiefgestellt.\r\r\r",
                            "Beispiel:\r\rDie Formel für Wasser lautet: H<SUB>2</SUB>O",
                            {},
                            {}};

// The four texts the window shows as its caption and blocks, without the
// classification and the related topics.
ReferencePage shownTexts(ReferencePage page) {
    // Keeps the title and the three blocks and empties the last two fields, so equality with a
    // model page ignores the classification and the related topics.
    return ReferencePage{page.title, page.syntax, page.description, page.attributes, {}, {}};
}

// Passes an absent page through unchanged, so a topic that opens no page compares unequal to its
// model.
std::optional<ReferencePage> shownTexts(const std::optional<ReferencePage>& page) {
    if (!page)
        return std::nullopt;
    return shownTexts(*page);
}

// The column where the explanations of an attribute list start, or -1 when the
// run of lines is no attribute list: its first line is "NAME  explanation".
qsizetype explanationColumn(const QString& line) {
    // The lazy ".*?" makes the first run of two or more blanks end the name, and group 1 is the
    // first character of the explanation. For "A=1    eins und" the name is "A=1" and the column
    // is 7. A line with only single blanks, or one starting with a blank, does not match.
    static const QRegularExpression entry(QStringLiteral(R"(^\S.*?\S  +(\S))"));
    const auto match = entry.match(line);
    return match.hasMatch() ? match.capturedStart(1) : -1;
}

// Every attribute list on the page starts its explanations in one column, and its
// continuation lines are indented to that column; the examples at the end are not
// checked. Returns what is wrong.
QString alignmentFault(const QString& attributes) {
    // pageColumn holds the column of the first list and every later list must use it. listColumn
    // is -1 between runs, -2 inside a run that is not checked, and otherwise the column of the
    // current list.
    qsizetype pageColumn = -1;
    qsizetype listColumn = -1;
    for (const QString& line : attributes.split(cr)) {
        // Everything from the first line starting with "Beispiel" to the end is example text and
        // is not checked.
        if (line.startsWith(QLatin1String("Beispiel")))
            break;
        // A blank line ends the current run, so the next non-blank line may start a new list.
        if (line.trimmed().isEmpty()) {
            listColumn = -1;
            continue;
        }
        if (listColumn < 0) {
            // An indented line or a heading ending in ':' does not start a run, and listColumn
            // stays -1 so the following line can. UL's "(TYPE=DISC ist Voreinstellung)" after a
            // blank line is skipped this way.
            if (line.startsWith(u' ') || line.endsWith(u':'))
                continue;
            listColumn = explanationColumn(line);
            if (listColumn < 0) {
                listColumn = -2; // an example or a note: not checked
                continue;
            }
            // A second list must not move the column: "A=1    eins" and, after a blank line, "B=2
            // zwei" give 7 and then 8, and the check returns the column-change text.
            if (pageColumn >= 0 && pageColumn != listColumn)
                return QStringLiteral("Spalte wechselt: ") + line;
            pageColumn = listColumn;
            continue;
        }
        if (listColumn == -2)
            continue;
        // trimmed() starts at the first non-blank character, so its first occurrence is at the
        // length of the leading whitespace.
        const qsizetype lead = line.indexOf(line.trimmed());
        // An unindented line is a further entry and needs its explanation at listColumn; an
        // indented line continues the entry and must itself start at listColumn. With column 7, a
        // continuation indented by 7 passes and one indented by 8 fails.
        if (lead == 0 ? explanationColumn(line) != listColumn : lead != listColumn)
            return QStringLiteral("nicht ausgerichtet: ") + line;
    }
    // An empty string means that no fault was found.
    return QString();
}

} // namespace

// Each case pairs a page file with the page it must give, or with no page when the file is
// malformed. The cases expect the headers in the order Syntax, Beschreibung, optional Einordnung,
// Attribute, optional Siehe auch, each header once and no text between the title and Syntax. Block
// lines are joined with CR, and related topics are trimmed with their blank lines dropped. CRLF
// files count as one line break per CRLF, so "<X>" followed by an empty line gives "<X>\r".
TEST(ReferencePageFile, ParsesTitleAndBlocksWithTheirLineBreaks) {
    struct Case {
        const char* name;
        QString file;
        std::optional<ReferencePage> page;
    };
    const Case cases[] = {
        {"sub",
         QStringLiteral("SUB - Subscript\n[Syntax]\n<SUB>...</SUB>\n\n[Beschreibung]\n"
                        "Der mit <SUB> und </SUB> markierte Text wird tiefgestellt.\n\n\n\n"
                        "[Attribute]\nBeispiel:\n\n"
                        "Die Formel für Wasser lautet: H<SUB>2</SUB>O\n"),
         subPage},
        {"classification and related topics",
         QStringLiteral("T\n[Syntax]\n<X>\n[Beschreibung]\nd\n[Einordnung]\nKategorie: k\n"
                        "Inhalt:    i\n[Attribute]\na\n[Siehe auch]\nOL\n\n  Link einfügen \n"),
         ReferencePage{"T", "<X>", "d", "a", "Kategorie: k\rInhalt:    i",
                       QStringList{"OL", "Link einfügen"}}},
        {"related topics only",
         QStringLiteral("T\n[Syntax]\n[Beschreibung]\n[Attribute]\na\n[Siehe auch]\nUL"),
         ReferencePage{"T", "", "", "a", "", QStringList{"UL"}}},
        {"classification after attributes",
         QStringLiteral("T\n[Syntax]\n[Beschreibung]\n[Attribute]\n[Einordnung]\nk\n"),
         std::nullopt},
        {"header twice", QStringLiteral("T\n[Syntax]\n[Beschreibung]\n[Attribute]\n[Attribute]\n"),
         std::nullopt},
        {"crlf file",
         QStringLiteral("T\r\n[Syntax]\r\n<X>\r\n\r\n[Beschreibung]\r\nd\r\n[Attribute]\r\na"),
         ReferencePage{"T", "<X>\r", "d", "a", {}, {}}},
        {"empty blocks", QStringLiteral("T\n[Syntax]\n[Beschreibung]\n[Attribute]\n"),
         ReferencePage{"T", "", "", "", {}, {}}},
        {"no title", QStringLiteral("\n[Syntax]\n[Beschreibung]\n[Attribute]\n"), std::nullopt},
        {"block missing", QStringLiteral("T\n[Syntax]\nx\n[Attribute]\na\n"), std::nullopt},
        {"blocks swapped", QStringLiteral("T\n[Beschreibung]\n[Syntax]\n[Attribute]\n"),
         std::nullopt},
        {"text before syntax", QStringLiteral("T\nx\n[Syntax]\n[Beschreibung]\n[Attribute]\n"),
         std::nullopt},
    };
    // The case name tells which case failed.
    for (const Case& c : cases)
        EXPECT_EQ(parseReferencePage(c.file), c.page) << c.name;
}

// A topic line holds a topic, a page file and optional blank-separated keys, separated by tabs;
// the empty line is skipped, so four lines yield three topics. Two topics share one page file.
TEST(ReferencePageFile, TopicLinesCarryPageFileAndKeys) {
    const QList<ReferenceTopic> topics = parseTopicFile(QStringLiteral(
        "IMG\tbild.txt\timg\nBild einfügen\tbild.txt\n\nTH / TD\tthtd.txt\tth td\n"));
    ASSERT_EQ(topics.size(), 3);
    EXPECT_EQ(topics[0].keys, QStringList{"img"});
    EXPECT_EQ(topics[1].topic, QStringLiteral("Bild einfügen"));
    EXPECT_TRUE(topics[1].keys.isEmpty());
    EXPECT_EQ(topics[2].pageFile, QStringLiteral("thtd.txt"));
    EXPECT_EQ(topics[2].keys, (QStringList{"th", "td"}));
}

// The list must be exactly the specified topics followed by the added ones. Page lookup is exact:
// a lower-case name or a trailing blank finds no page.
TEST(ReferenceBook, HoldsTheTopicsInTheirOrderAndTheModelPagesExactly) {
    const ReferenceBook book = ReferenceBook::shipped();
    EXPECT_EQ(book.topics(), specifiedTopics + addedTopics);
    EXPECT_EQ(shownTexts(book.page(QStringLiteral("UL"))), ulPage);
    EXPECT_EQ(shownTexts(book.page(QStringLiteral("SUB"))), subPage);
    EXPECT_FALSE(book.page(QStringLiteral("ul")).has_value());
    EXPECT_FALSE(book.page(QStringLiteral("UL ")).has_value());
}

// Topics that share a page file return the same page, and the title comes from the page file, not
// from the topic name. "Bild einfügen" opens the page of IMG, and RANGE opens the page of NUMBER.
TEST(ReferenceBook, SharedPagesAndTitles) {
    const ReferenceBook book = ReferenceBook::shipped();
    const auto image = book.page(QStringLiteral("IMG"));
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->title, QStringLiteral("Bild einfügen"));
    EXPECT_EQ(book.page(QStringLiteral("Bild einfügen")), image);
    const auto number = book.page(QStringLiteral("NUMBER"));
    ASSERT_TRUE(number.has_value());
    EXPECT_EQ(number->title, QStringLiteral("INPUT TYPE=NUMBER / INPUT TYPE=RANGE"));
    EXPECT_EQ(book.page(QStringLiteral("RANGE")), number);
    const struct {
        const char* topic;
        const char* title;
    } titles[] = {
        {"HTML", "HTML - Hypertext Markup Language"},
        {"P (Paragr.)", "P - Paragraph"},
        {"MAILTO", "MAILTO-Link"},
        {"TH / TD", "TH / TD - Table Header und Table Data"},
        {"SUBMIT/RESET", "INPUT TYPE=SUBMIT / INPUT TYPE=RESET"},
        {"Style einfügen", "Stylesheet einfügen"},
        {"BUTTON (neu)", "BUTTON TYPE=SUBMIT|RESET|BUTTON"},
        {"DATE/TIME", "INPUT TYPE=DATE|TIME|DATETIME-LOCAL|WEEK|MONTH"},
        {"Tabelle", "Tabelle"},
    };
    // Looks up each topic and compares its page's title; the topic text is streamed so a failure
    // names it.
    for (const auto& t : titles)
        EXPECT_EQ(book.page(QString::fromUtf8(t.topic))->title, QString::fromUtf8(t.title))
            << t.topic;
}

// Every topic leads to a page with a title, a syntax, a description and attributes;
// lines are separated by CR alone and fit the page window; attribute lists are aligned.
TEST(ReferenceBook, EveryTopicOpensAWellFormedPage) {
    // Checks each topic's page for non-empty blocks, a syntax with '<' or '&', at most 78
    // characters per line, no trailing blank, no tabs or '\n', and aligned attribute lists.
    const ReferenceBook book = ReferenceBook::shipped();
    // Distinct titles are counted because several topics share a page, so the set ends up smaller
    // than the topic list.
    QSet<QString> titles;
    for (const QString& topic : book.topics()) {
        SCOPED_TRACE(topic.toStdString());
        const auto page = book.page(topic);
        ASSERT_TRUE(page.has_value());
        titles << page->title;
        EXPECT_FALSE(page->title.trimmed().isEmpty());
        EXPECT_FALSE(page->title.contains(cr));
        EXPECT_TRUE(page->syntax.contains(u'<') || page->syntax.contains(u'&'));
        EXPECT_FALSE(page->description.trimmed().isEmpty());
        EXPECT_FALSE(page->attributes.trimmed().isEmpty());
        for (const QString& block :
             {page->syntax, page->description, page->attributes, page->classification}) {
            EXPECT_FALSE(block.contains(u'\n'));
            EXPECT_FALSE(block.contains(u'\t'));
            for (const QString& line : block.split(cr)) {
                EXPECT_LE(line.size(), 78) << line.toStdString();
                EXPECT_FALSE(line.endsWith(u' ')) << line.toStdString();
            }
        }
        EXPECT_EQ(alignmentFault(page->attributes), QString());
        // Example headings must read exactly "Beispiel:" or "Beispiele:". alignmentFault and
        // namedAttributes stop at any line that merely starts with "Beispiel".
        for (const QString& line : page->attributes.split(cr)) {
            if (line.startsWith(QLatin1String("Beispiel"))) {
                EXPECT_TRUE(line == QLatin1String("Beispiel:") ||
                            line == QLatin1String("Beispiele:"))
                    << line.toStdString();
            }
        }
    }
    // 99 distinct pages for the specified topics, plus one more for each added topic, which means
    // each added topic has a page of its own.
    EXPECT_EQ(titles.size(), 99 + addedTopics.size());
}

namespace {

// A page file with the elements it describes: those named by the keys of its topics
// ("input:email" names input). Pages of no element (special characters, comments,
// the document type) have none.
struct ElementPage {
    // The page belongs to this topic, the first one in the topic file that names the page file;
    // later topics of the same file only add elements.
    QString topic; // the first topic of the page
    ReferencePage page;
    QStringList elements;
};

// Reads the topic file itself, not the book, because only the file tells which topics share a page
// file and which keys they carry. The part of each key before ':' is kept when the HTML data set
// knows it as an element, and each element is listed once per page. The page is dereferenced
// without a check, which relies on every topic opening a page.
QList<ElementPage> pagesWithElements() {
    const ReferenceBook book = ReferenceBook::shipped();
    QFile file(QStringLiteral(":/reference/themen.txt"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QList<ElementPage> pages;
    // Maps a page file to its index in pages, so a reference can be taken after any append.
    QHash<QString, qsizetype> byFile;
    for (const ReferenceTopic& topic : parseTopicFile(QString::fromUtf8(file.readAll()))) {
        if (!byFile.contains(topic.pageFile)) {
            byFile.insert(topic.pageFile, pages.size());
            pages.append({topic.topic, *book.page(topic.topic), {}});
        }
        // The reference is taken after the possible append, so growing the list cannot leave it
        // dangling.
        ElementPage& page = pages[byFile.value(topic.pageFile)];
        for (const QString& key : topic.keys) {
            const QString element = key.section(u':', 0, 0);
            if (HtmlData::shipped().isKnownElement(element) && !page.elements.contains(element))
                page.elements << element;
        }
    }
    return pages;
}

// The model pages keep their attribute lists as given.
bool isModelPage(const QString& topic) {
    // UL and SUB are the pages that the model pages above fix exactly.
    return topic == QLatin1String("UL") || topic == QLatin1String("SUB");
}

struct NamedAttribute {
    QString name;  // lower case; "aria-*" stands for the family
    bool obsolete; // its entry says "veraltet"
};

// The attributes an attribute list names: entries that start with an upper-case name,
// followed by "=", two blanks or the line end ("HSPACE/VSPACE=n" names two), with
// their indented continuation lines. Notes and examples name none.
QList<NamedAttribute> namedAttributes(const QString& attributes) {
    // A name starts with an upper-case letter, continues with upper-case letters, digits or
    // hyphens, may end in '*', and may be followed by further names after '/'. The lookahead
    // requires '=', two blanks or the end of the line right after the names, which turns away "Die
    // Angabe LANG hilft.", "RESET sendet nichts." and "<TITLE>  Titel".
    static const QRegularExpression entry(
        QStringLiteral(R"(^([A-Z][A-Z0-9-]*\*?(?:/[A-Z][A-Z0-9-]*)*)(?==|  |$))"));
    QList<NamedAttribute> named;
    QStringList names;
    QString text;
    // Emits the pending names of the entry that just ended, each marked obsolete when the entry
    // text, continuation lines included, contains "veraltet".
    const auto finish = [&] {
        for (const QString& name : names)
            named.append({name.toLower(), text.contains(QLatin1String("veraltet"))});
        names.clear();
    };
    for (const QString& line : attributes.split(cr)) {
        if (line.startsWith(QLatin1String("Beispiel")))
            break;
        // An indented line belongs to the current entry. "ALIGN=...  Lage, Umfluss" followed by "
        // (veraltet)" marks ALIGN obsolete.
        if (line.startsWith(u' ')) {
            text += line;
            continue;
        }
        // Any unindented line ends the previous entry, even if it names nothing itself; text
        // restarts with this line.
        finish();
        text = line;
        const auto match = entry.match(line);
        if (match.hasMatch())
            names = match.captured(1).split(u'/');
    }
    // The last entry has no following line to end it, so it is flushed here.
    finish();
    return named;
}

bool existsFor(const QStringList& elements, const QString& attribute) {
    const HtmlData& data = HtmlData::shipped();
    // A family such as "data-*" is probed with a concrete member, "data-x".
    const QString probe = attribute.endsWith(u'*') ? attribute.chopped(1) + u'x' : attribute;
    return std::any_of(elements.begin(), elements.end(), [&](const QString& element) {
        return data.elementHasAttribute(element, probe);
    });
}

// Attributes from other specifications that the HTML data set does not hold.
const QHash<QString, QStringList> otherSpecifications = {
    {"svg", {"viewbox", "width", "height", "preserveaspectratio"}}, // SVG
};

// Current attributes of the data set that the pages leave out on purpose.
const QHash<QString, QStringList> deliberateOmissions = {
    // Removed from the HTML standard; the data set still lists it.
    {"label", {"form"}},
};

// The row whose first field is "*" holds the global attributes. Everything from its third
// tab-separated field on is split at blanks, and the result is empty when no such row exists.
QStringList globalAttributesOfTheDataSet() {
    HtmlData::shipped();
    QFile file(QStringLiteral(":/htmldata/elements.tsv"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    for (const QString& row : QString::fromUtf8(file.readAll()).split(u'\n')) {
        if (row.startsWith(QLatin1String("*\t")))
            return row.section(u'\t', 2).split(u' ', Qt::SkipEmptyParts);
    }
    return {};
}

} // namespace

// Pages of no element and the two model pages are skipped. Every other named attribute must be
// marked obsolete, come from another specification for one of the page's elements, or exist in the
// data set for at least one of them.
TEST(ReferenceAttributes, EveryNamedAttributeExistsForItsElementOrIsMarkedObsolete) {
    for (const ElementPage& entry : pagesWithElements()) {
        if (entry.elements.isEmpty() || isModelPage(entry.topic))
            continue;
        SCOPED_TRACE(entry.topic.toStdString());
        for (const NamedAttribute& attribute : namedAttributes(entry.page.attributes)) {
            const bool fromOtherSpecification = std::any_of(
                entry.elements.begin(), entry.elements.end(), [&](const QString& element) {
                    return otherSpecifications.value(element).contains(attribute.name);
                });
            EXPECT_TRUE(attribute.obsolete || fromOtherSpecification ||
                        existsFor(entry.elements, attribute.name))
                << attribute.name.toStdString();
        }
    }
}

// The reverse direction: for each element, the names are collected from every page that lists it,
// and each attribute the data set holds for it must be among them.
TEST(ReferenceAttributes, EveryCurrentAttributeOfAnElementIsOnOneOfItsPages) {
    const HtmlData& data = HtmlData::shipped();
    QHash<QString, QSet<QString>> named;
    for (const ElementPage& entry : pagesWithElements()) {
        for (const QString& element : entry.elements) {
            for (const NamedAttribute& attribute : namedAttributes(entry.page.attributes))
                named[element] << attribute.name;
        }
    }
    // Guards against the check passing vacuously because too few elements were found.
    EXPECT_GE(named.size(), 75);
    for (auto element = named.cbegin(); element != named.cend(); ++element) {
        for (const QString& attribute : data.attributesOf(element.key())) {
            // Obsolete attributes and deliberate omissions are exempt, and so is ul, whose model
            // page keeps its list as given.
            if (data.obsoleteAttribute(element.key(), attribute) ||
                deliberateOmissions.value(element.key()).contains(attribute) ||
                element.key() == QLatin1String("ul"))
                continue;
            EXPECT_TRUE(element->contains(attribute))
                << element.key().toStdString() << " " << attribute.toStdString();
        }
    }
}

// The global attributes of the data set, at least 25 of them, must all be named on the page of the
// HTML elements, and so must the families role, aria-* and data-*.
TEST(ReferenceAttributes, TheGlobalAttributesAreOnThePageOfTheElements) {
    const auto page = ReferenceBook::shipped().page(QStringLiteral("HTML-Elemente"));
    ASSERT_TRUE(page.has_value());
    QSet<QString> named;
    for (const NamedAttribute& attribute : namedAttributes(page->attributes))
        named << attribute.name;
    const QStringList globals = globalAttributesOfTheDataSet();
    EXPECT_GE(globals.size(), 25);
    for (const QString& attribute : globals)
        EXPECT_TRUE(named.contains(attribute)) << attribute.toStdString();
    for (const char* family : {"role", "aria-*", "data-*"})
        EXPECT_TRUE(named.contains(QString::fromLatin1(family))) << family;
}

// Worked input for namedAttributes: "HSPACE/VSPACE=n" names two obsolete attributes; "NOWRAP"
// alone on a line counts; ALIGN is obsolete through its continuation line; notes and "<TITLE>"
// name nothing; ALT after "Beispiel:" is never read.
TEST(ReferenceAttributes, TheListReaderFindsNamesAndObsoleteMarks) {
    const QList<NamedAttribute> named = namedAttributes(QStringLiteral(
        "\r\rSRC=\"URL\"   Adresse\rHSPACE/VSPACE=n  Abstand (veraltet)\rNOWRAP\r"
        "ALIGN=...  Lage, Umfluss\r           (veraltet)\rDATA-*=\"x\"  eigene Daten\r"
        "Die Angabe LANG hilft.\rRESET sendet nichts.\r<TITLE>  Titel\r"
        "Beispiel:\r\rALT=\"x\"  nicht mehr gelesen"));
    // Appends "!" to obsolete names, so the names and their marks compare in one list.
    const QStringList names = [&] {
        QStringList all;
        for (const NamedAttribute& attribute : named)
            all << attribute.name + (attribute.obsolete ? "!" : "");
        return all;
    }();
    EXPECT_EQ(names, (QStringList{"src", "hspace!", "vspace!", "nowrap", "align!", "data-*"}));
}

// Kategorie, Inhalt and End-Tag on every page of an element, each a line of its own
// with continuation lines indented to the value; a void element has no end tag.
TEST(ReferenceClassification, EveryElementPageSaysCategoryContentAndEndTag) {
    // "Kategorie: ", "Inhalt:    " and "End-Tag:   " are each 11 characters, so the continuation
    // lines with 11 blanks line up with the values. Group 3 captures the End-Tag value, which has
    // to be the last line.
    static const QRegularExpression form(
        QStringLiteral("^Kategorie: \\S[^\\r]*(\\r {11}\\S[^\\r]*)*\\r"
                       "Inhalt:    \\S[^\\r]*(\\r {11}\\S[^\\r]*)*\\r"
                       "End-Tag:   ([^\\r]*)$"));
    const HtmlData& data = HtmlData::shipped();
    int checked = 0;
    for (const ElementPage& entry : pagesWithElements()) {
        SCOPED_TRACE(entry.topic.toStdString());
        // A page that describes no element must have no classification block.
        if (entry.elements.isEmpty()) {
            EXPECT_TRUE(entry.page.classification.isEmpty());
            continue;
        }
        ++checked;
        const auto match = form.match(entry.page.classification);
        ASSERT_TRUE(match.hasMatch()) << entry.page.classification.toStdString();
        const QString endTag = match.captured(3);
        EXPECT_TRUE(endTag.contains(QLatin1String("Pflicht")) ||
                    endTag.contains(QLatin1String("darf fehlen")) ||
                    endTag.contains(QLatin1String("keiner")))
            << endTag.toStdString();
        // Only pages of a single element are compared with the data set. For a void element the
        // End-Tag must be exactly "keiner", so the phrase "keiner (leeres Element)" has to appear
        // on another line of the block; for any other element neither may hold.
        if (entry.elements.size() == 1) {
            const bool isVoid = data.isVoidElement(entry.elements.first());
            EXPECT_EQ(endTag == QLatin1String("keiner"), isVoid) << endTag.toStdString();
            EXPECT_EQ(entry.page.classification.contains(QLatin1String("keiner (leeres Element)")),
                      isVoid);
        }
    }
    // At least 110 element pages must have been checked, so the loop cannot pass with few pages.
    EXPECT_GE(checked, 110);
}

// Every page lists related topics, each of them a topic of the book and each opening a page with a
// different title, so no link leads back to the same page.
TEST(ReferenceSeeAlso, EveryPageLinksToOtherExistingTopics) {
    const ReferenceBook book = ReferenceBook::shipped();
    const QStringList topics = book.topics();
    for (const QString& topic : topics) {
        SCOPED_TRACE(topic.toStdString());
        const ReferencePage page = *book.page(topic);
        EXPECT_FALSE(page.seeAlso.isEmpty());
        for (const QString& related : page.seeAlso) {
            EXPECT_TRUE(topics.contains(related)) << related.toStdString();
            EXPECT_NE(book.page(related)->title, page.title) << related.toStdString();
        }
    }
}

// Statements that were wrong once: each page says what is right and no longer what
// was wrong. Lines are joined and runs of blanks count as one.
TEST(ReferenceCorrections, PagesStateTodaysHtml) {
    // Each case gives phrases a page must contain and phrases it must not contain.
    const struct {
        const char* topic;
        std::vector<const char*> says;
        std::vector<const char*> saysNot;
    } cases[] = {
        {"FRAMESET",
         {"In HTML5 dürfen Autoren sie nicht mehr verwenden",
          "Browser zeigen sie aber weiterhin an"},
         {"nicht mehr unterstützt"}},
        {"IFRAME",
         {"Inhalt: nichts (kein Ersatzinhalt)", "Ersatzinhalt ist nicht vorgesehen"},
         {"...</IFRAME>"}},
        {"BUTTON (neu)",
         {"Inhalt: Phrasierungsinhalt ohne interaktiven Inhalt",
          "aber keine Verweise, Felder oder anderen interaktiven Elemente"},
         {"beliebiger Inhalt"}},
        {"Script einfügen",
         {"DEFER wirkt nur bei externen klassischen Scripten",
          "Module (TYPE=\"module\") werden ohnehin erst nach dem Aufbau der Seite ausgeführt"},
         {}},
        {"SELECT", {"Mit MULTIPLE", "ohne SIZE zeigt das Listenfeld dann vier Zeilen"}, {}},
        {"SUBMIT/RESET",
         {"Nur bei SUBMIT, für das Absenden mit dieser Schaltfläche:",
          "bei SUBMIT mit NAME auch der gesendete Wert", "RESET sendet nichts"},
         {"abweichende Adresse für diese Schaltfläche"}},
        {"COLOR",
         {"Ohne ALPHA und COLORSPACE ist der Wert eine Farbe in der Form #rrggbb",
          "Mit ALPHA oder COLORSPACE darf der Wert jede CSS-Farbe sein"},
         {"Wert ist immer"}},
        {"Sonderzeichen",
         {"> braucht im Text nie eine Umschreibung", "& nur, wo es eine Referenz beginnen würde"},
         {"müssen immer umschrieben werden"}},
        {"TEXTAREA",
         {"nur ein Zeilenumbruch direkt nach dem Start-Tag entfällt",
          "Zeichenreferenzen wie &lt; und &amp; werden aufgelöst"},
         {"genau so übernommen"}},
        {"RADIO", {"höchstens eine", "Zu Beginn darf auch keines gewählt sein"}, {"genau eine"}},
        {"HTML", {"DIR=LTR|RTL|AUTO"}, {}},
        {"CENTER", {"wird zentriert", "Browser stellen es aber weiterhin so dar"}, {"wurde"}},
        {"FONT", {"Browser stellen es aber weiterhin dar"}, {"wurden"}},
        {"BIG", {"wird eine Stufe größer", "weiterhin dargestellt"}, {"wurde"}},
        {"TT", {"TT steht für \"Teletype\"", "weiterhin so dar"}, {"wurde"}},
        {"BASEFONT", {"aktuelle Browser ignorieren es"}, {}},
    };
    const ReferenceBook book = ReferenceBook::shipped();
    for (const auto& c : cases) {
        const auto page = book.page(QString::fromUtf8(c.topic));
        ASSERT_TRUE(page.has_value()) << c.topic;
        // Joining with CR and then turning every CR into a blank before simplified() makes a
        // phrase match even when it is split over two lines or has several blanks.
        const QString text =
            QStringList{page->syntax, page->description, page->classification, page->attributes}
                .join(cr)
                .replace(cr, QStringLiteral(" "))
                .simplified();
        for (const char* said : c.says)
            EXPECT_TRUE(text.contains(QString::fromUtf8(said))) << c.topic << ": " << said;
        for (const char* wrong : c.saysNot)
            EXPECT_FALSE(text.contains(QString::fromUtf8(wrong))) << c.topic << ": " << wrong;
    }
    EXPECT_EQ(book.page(QStringLiteral("TT"))->title,
              QStringLiteral("TT - Teletext (Typewriter Text)"));
    // The table page names BORDER=n in its list, while its examples, from the first "Beispiel" on,
    // no longer use BORDER.
    const QString table = book.page(QStringLiteral("Tabelle"))->attributes;
    EXPECT_TRUE(table.contains(QLatin1String("BORDER=n")));
    EXPECT_FALSE(
        table.mid(table.indexOf(QLatin1String("Beispiel"))).contains(QLatin1String("BORDER")));
    // No page's description or attributes may contain "Vorlese-".
    for (const QString& topic : book.topics()) {
        const ReferencePage page = *book.page(topic);
        EXPECT_FALSE((page.description + page.attributes).contains(QLatin1String("Vorlese-")))
            << topic.toStdString();
    }
}

// Worked inputs for alignmentFault: column 7 then column 6 in one list fails; a continuation
// indented by 8 under column 7 fails, by 7 passes; a second list at 8 after a list at 7 fails.
TEST(ReferenceBook, AlignmentCheckFindsMisalignedLists) {
    EXPECT_EQ(alignmentFault(ulPage.attributes), QString());
    EXPECT_NE(alignmentFault(QStringLiteral("A=1    eins\rBB=2  zwei")), QString());
    EXPECT_NE(alignmentFault(QStringLiteral("A=1    eins und\r        mehr")), QString());
    EXPECT_EQ(alignmentFault(QStringLiteral("A=1    eins und\r       mehr\r\rB=2    zwei")),
              QString());
    EXPECT_NE(alignmentFault(QStringLiteral("A=1    eins\r\rB=2     zwei")), QString());
}

// Sorting ignores case: "Anker setzen" falls between ADDRESS and ARTICLE, "big" sorts before
// "bild" ('g' before 'l'), and "tab" before "tex".
TEST(ReferenceTopics, SortWithoutRegardToCase) {
    const QStringList sorted = sortedTopics(specifiedTopics + addedTopics);
    EXPECT_EQ(sorted.first(), QStringLiteral("ABBR"));
    EXPECT_EQ(sorted.mid(0, 6),
              (QStringList{"ABBR", "ADDRESS", "Anker setzen", "ARTICLE", "ASIDE", "AUDIO"}));
    EXPECT_LT(sorted.indexOf("BIG"), sorted.indexOf("Bild einfügen"));
    EXPECT_LT(sorted.indexOf("Bild einfügen"), sorted.indexOf("BLOCKQUOTE"));
    EXPECT_LT(sorted.indexOf("SUMMARY"), sorted.indexOf("Tabelle"));
    EXPECT_LT(sorted.indexOf("Tabelle"), sorted.indexOf("TEXT"));
    EXPECT_EQ(sorted.last(), QStringLiteral("WBR"));
}

// The cases expect, for the tag around the caret, the element name in lower case, with a typed
// form such as "input:checkbox" first where the tag carries one; "input" without TYPE gives
// "input:text". A '>' inside quotes does not end the tag, a caret before '<' or after text outside
// tags gives nothing, comments give "!--", entities give "&", and script or style content gives
// nothing.
TEST(ReferenceTags, KeysOfTheTagAroundTheCaret) {
    struct Case {
        const char* text; // '|' marks the caret
        QStringList keys;
    };
    const Case cases[] = {
        {"<table bo|rder=\"1\">", {"table"}},
        {"<|table>", {"table"}},
        {"<table|>", {"table"}},
        {"|<table>", {}},
        {"<table>|", {"table"}},
        {"<input value=\"a>b\" type=\"checkbox\" na|me=\"a\">", {"input:checkbox", "input"}},
        {"<input type=\"email\"|>", {"input:email", "input"}},
        {"<!-- <table bor|der=\"1\"> -->", {"!--"}},
        {"<script>if (a <b| && c> d) x();</script>", {}},
        {"<style>p > a {col|or: red}</style>", {}},
        {"a &am|p; b", {"&"}},
        {"a &amp;| b", {"&"}},
        {"a & b|", {}},
        {"<?xml ver|sion=\"1.0\"?>", {}},
        {"<p>Text| hier</p>", {}},
        {"</TA|BLE>", {"table"}},
        {"<H2 class=\"x\">|", {"h2"}},
        {"<h2 cla|ss=\"x\">", {"h2"}},
        {"<input type=\"checkbox\" na|me=\"a\">", {"input:checkbox", "input"}},
        {"<INPUT TYPE=Radio|>", {"input:radio", "input"}},
        {"<input na|me='x'>", {"input:text", "input"}},
        {"<a href=\"mailto:a@b.de\">|", {"a:mailto", "a"}},
        {"<a hr|ef=\"MAILTO:a@b.de\">", {"a:mailto", "a"}},
        {"<a href=\"x.htm\"|>", {"a"}},
        {"<a na|me=\"oben\">", {"a:anker", "a"}},
        {"<link rel=\"shortcut icon\" hr|ef=\"f.ico\">", {"link:shortcut", "link:icon", "link"}},
        {"<!DOC|TYPE html>", {"!doctype"}},
        {"<!-- Kom|mentar -->", {"!--"}},
        {"<tab|", {"tab"}},
        {"<tab| <p>", {"tab"}},
        {"a < b| und c", {}},
        {"x > y|", {}},
        {"<| p>", {}},
        {"|", {}},
    };
    for (const Case& c : cases) {
        QString text = QString::fromUtf8(c.text);
        // The caret is the index where '|' stood, so after its removal the caret sits between its
        // two neighbours.
        const qsizetype caret = text.indexOf(u'|');
        text.remove(caret, 1);
        EXPECT_EQ(tagKeysAt(text, caret), c.keys) << c.text;
    }
}

// Key lists are given in the order the previous test returns them, most specific first. "button"
// alone leads to BUTTON (neu), while "input:button" leads to BUTTON; an unknown element gives no
// topic.
TEST(ReferenceTags, LeadToTheirTopics) {
    const ReferenceBook book = ReferenceBook::shipped();
    const struct {
        QStringList keys;
        const char* topic;
    } cases[] = {
        {{"table"}, "Tabelle"},
        {{"h4"}, "Headline"},
        {{"img"}, "IMG"},
        {{"input:checkbox", "input"}, "CHECKBOX"},
        {{"input:datetime-local", "input"}, "DATE/TIME"},
        {{"input:range", "input"}, "RANGE"},
        {{"a:mailto", "a"}, "MAILTO"},
        {{"&"}, "Sonderzeichen"},
        {{"a:anker", "a"}, "Anker setzen"},
        {{"a"}, "Link einfügen"},
        {{"link:shortcut", "link:icon", "link"}, "Favicon"},
        {{"!doctype"}, "DOCTYPE"},
        {{"!--"}, "Kommentar"},
        {{"td"}, "TH / TD"},
        {{"button"}, "BUTTON (neu)"},
        {{"input:button", "input"}, "BUTTON"},
        {{"p"}, "P (Paragr.)"},
        {{"input:email", "input"}, "EMAIL/TEL/URL/SEARCH"},
        {{"input:search", "input"}, "EMAIL/TEL/URL/SEARCH"},
        {{"search"}, "SEARCH"},
        {{"caption"}, "CAPTION"},
        {{"tbody"}, "THEAD/TBODY/TFOOT"},
        {{"col"}, "COLGROUP/COL"},
        {{"source"}, "PICTURE/SOURCE"},
        {{"video"}, "VIDEO"},
        {{"strike"}, "S"},
        {{"rt"}, "RUBY"},
        {{"link:preload", "link"}, "Style einfügen"},
        {{"embed"}, "OBJECT/EMBED"},
        {{"area"}, "MAP/AREA"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(book.topicForKeys(c.keys), QString::fromUtf8(c.topic)) << c.topic;
    EXPECT_FALSE(book.topicForKeys({"blink"}).has_value());
}

// F1 reaches every topic filed under a key: no key is shadowed by an earlier topic.
TEST(ReferenceTags, EveryKeyLeadsToItsOwnPage) {
    // Each key of the topic file, looked up alone, must lead to a page with the same title as its
    // own topic's page. A key filed under two topics passes only when both topics share a page.
    const ReferenceBook book = ReferenceBook::shipped();
    QFile file(QStringLiteral(":/reference/themen.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    int keys = 0;
    for (const ReferenceTopic& topic : parseTopicFile(QString::fromUtf8(file.readAll()))) {
        for (const QString& key : topic.keys) {
            ++keys;
            const auto found = book.topicForKeys({key});
            ASSERT_TRUE(found.has_value()) << key.toStdString();
            EXPECT_EQ(book.page(*found)->title, book.page(topic.topic)->title) << key.toStdString();
        }
    }
    // At least 150 keys, so an empty or unread file fails.
    EXPECT_GE(keys, 150);
}

// The flag chooses between two fixed-pitch fonts of size 11, bold for false and plain for true.
// Each block ends with its line break plus one blank line, both in the block's font:
// "<SUB>...</SUB>\r" gives the syntax line and two blank lines, and the description's three CRs
// give four blank lines. The page header is the underlined line between two pairs of blank lines.
TEST(ReferencePrint, StepsGiveHeaderTitleAndBlocksInTheirFonts) {
    const PrintFont arial{"Arial", 11, {}};
    const PrintFont underlined{"Arial", 11, {.underline = true}};
    const PrintFont fixed = referenceFixedFont(false);
    EXPECT_EQ(fixed, (PrintFont{"Courier New", 11, {.bold = true}}));
    EXPECT_EQ(referenceFixedFont(true), (PrintFont{"Consolas", 11, {}}));
    const QList<PrintedLine> expected = {
        {arial, ""},
        {arial, ""},
        {underlined, "Tessilor Hilfe  -  https://www.tessilor.de"},
        {arial, ""},
        {arial, ""},
        {arial, "SUB - Subscript"},
        {arial, ""},
        {arial, ""},
        {fixed, "<SUB>...</SUB>"},
        {fixed, ""},
        {fixed, ""},
        {arial, "Der mit <SUB> und </SUB> markierte Text wird tiefgestellt."},
        {arial, ""},
        {arial, ""},
        {arial, ""},
        {arial, ""},
        {fixed, "Beispiel:"},
        {fixed, ""},
        {fixed, "Die Formel für Wasser lautet: H<SUB>2</SUB>O"},
    };
    EXPECT_EQ(referencePrintLines(subPage, fixed), expected);
}

TEST(ReferencePrint, TheClassificationFollowsTheDescriptionInTheFixedPitchFont) {
    const PrintFont fixed = referenceFixedFont(true);
    const PrintFont arial{"Arial", 11, {}};
    const QList<PrintedLine> lines = referencePrintLines(
        ReferencePage{"T", "<X>", "d", "\ra", "Kategorie: k\rEnd-Tag:   keiner", {"OL"}}, fixed);
    const QList<PrintedLine> expected = {
        {arial, "d"}, {arial, ""}, {fixed, "Kategorie: k"}, {fixed, "End-Tag:   keiner"},
        {fixed, ""},  {fixed, "a"}};
    EXPECT_EQ(lines.mid(10), expected);
}

// "<X>" without a final CR gives "<X>" and one blank line; the description starts on the next line
// and its last line "zwei" is followed by one blank line before the attributes.
TEST(ReferencePrint, TextsWithoutAFinalCrGoOnTheLineOfTheNextStep) {
    const PrintFont fixed = referenceFixedFont(true);
    const QList<PrintedLine> lines =
        referencePrintLines(ReferencePage{"T", "<X>", "eins\rzwei", "a", {}, {}}, fixed);
    const QList<PrintedLine> tail = lines.mid(8);
    const PrintFont arial{"Arial", 11, {}};
    const QList<PrintedLine> expected = {{fixed, "<X>"},  {fixed, ""}, {arial, "eins"},
                                         {arial, "zwei"}, {arial, ""}, {fixed, "a"}};
    EXPECT_EQ(tail, expected);
}
