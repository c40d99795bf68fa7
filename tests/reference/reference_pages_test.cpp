#include "reference/reference_pages.h"
#include "reference/reference_print.h"
#include "reference/reference_tags.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

const QString cr(u'\r');

// The topics in the order in which the list receives them.
const QStringList allTopics = {"HTML",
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

const ReferencePage ulPage{
    "UL - Unordered List", "<UL TYPE=DISC|CIRCLE|SQUARE>...</UL>\r",
    "Für Aufzählungen ohne bestimmte Reihenfolge wird die Ungeordnete Liste\r"
    "(Unordered List) verwendet. Einträge innerhalb der Liste werden mittels <LI>\r"
    "gebildet und durch einen Gliederungspunkt hervorgehoben. Außerdem wird\r"
    "der Inhalt einer Liste eingerückt angezeigt.",
    "\r\r"
    "TYPE=DISC        Scheibe vor dem Eintrag\r"
    "TYPE=CIRCLE      Kreis vor dem Eintrag\r"
    "TYPE=SQUARE      Quadrat vor dem Eintrag\r"
    "\r"
    "                  (TYPE=DISC ist Voreinstellung)"};

const ReferencePage subPage{"SUB - Subscript", "<SUB>...</SUB>\r",
                            "Der mit <SUB> und </SUB> markierte Text wird tiefgestellt.\r\r\r",
                            "Beispiel:\r\rDie Formel für Wasser lautet: H<SUB>2</SUB>O"};

// The column where the explanations of an attribute list start, or -1 when the
// run of lines is no attribute list: its first line is "NAME  explanation".
qsizetype explanationColumn(const QString& line) {
    static const QRegularExpression entry(QStringLiteral(R"(^\S.*?\S  +(\S))"));
    const auto match = entry.match(line);
    return match.hasMatch() ? match.capturedStart(1) : -1;
}

// Every attribute list on the page starts its explanations in one column, and its
// continuation lines are indented to that column; the examples at the end are not
// checked. Returns what is wrong.
QString alignmentFault(const QString& attributes) {
    qsizetype pageColumn = -1;
    qsizetype listColumn = -1;
    for (const QString& line : attributes.split(cr)) {
        if (line.startsWith(QLatin1String("Beispiel")))
            break;
        if (line.trimmed().isEmpty()) {
            listColumn = -1;
            continue;
        }
        if (listColumn < 0) {
            if (line.startsWith(u' ') || line.endsWith(u':'))
                continue;
            listColumn = explanationColumn(line);
            if (listColumn < 0) {
                listColumn = -2; // an example or a note: not checked
                continue;
            }
            if (pageColumn >= 0 && pageColumn != listColumn)
                return QStringLiteral("Spalte wechselt: ") + line;
            pageColumn = listColumn;
            continue;
        }
        if (listColumn == -2)
            continue;
        const qsizetype lead = line.indexOf(line.trimmed());
        if (lead == 0 ? explanationColumn(line) != listColumn : lead != listColumn)
            return QStringLiteral("nicht ausgerichtet: ") + line;
    }
    return QString();
}

} // namespace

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
        {"crlf file",
         QStringLiteral("T\r\n[Syntax]\r\n<X>\r\n\r\n[Beschreibung]\r\nd\r\n[Attribute]\r\na"),
         ReferencePage{"T", "<X>\r", "d", "a"}},
        {"empty blocks", QStringLiteral("T\n[Syntax]\n[Beschreibung]\n[Attribute]\n"),
         ReferencePage{"T", "", "", ""}},
        {"no title", QStringLiteral("\n[Syntax]\n[Beschreibung]\n[Attribute]\n"), std::nullopt},
        {"block missing", QStringLiteral("T\n[Syntax]\nx\n[Attribute]\na\n"), std::nullopt},
        {"blocks swapped", QStringLiteral("T\n[Beschreibung]\n[Syntax]\n[Attribute]\n"),
         std::nullopt},
        {"text before syntax", QStringLiteral("T\nx\n[Syntax]\n[Beschreibung]\n[Attribute]\n"),
         std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parseReferencePage(c.file), c.page) << c.name;
}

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

TEST(ReferenceBook, HoldsTheTopicsInTheirOrderAndTheModelPagesExactly) {
    const ReferenceBook book = ReferenceBook::shipped();
    EXPECT_EQ(book.topics(), allTopics);
    EXPECT_EQ(book.page(QStringLiteral("UL")), ulPage);
    EXPECT_EQ(book.page(QStringLiteral("SUB")), subPage);
    EXPECT_FALSE(book.page(QStringLiteral("ul")).has_value());
    EXPECT_FALSE(book.page(QStringLiteral("UL ")).has_value());
}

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
    for (const auto& t : titles)
        EXPECT_EQ(book.page(QString::fromUtf8(t.topic))->title, QString::fromUtf8(t.title))
            << t.topic;
}

// Every topic leads to a page with a title, a syntax, a description and attributes;
// lines are separated by CR alone and fit the page window; attribute lists are aligned.
TEST(ReferenceBook, EveryTopicOpensAWellFormedPage) {
    const ReferenceBook book = ReferenceBook::shipped();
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
        for (const QString& block : {page->syntax, page->description, page->attributes}) {
            EXPECT_FALSE(block.contains(u'\n'));
            EXPECT_FALSE(block.contains(u'\t'));
            for (const QString& line : block.split(cr)) {
                EXPECT_LE(line.size(), 78) << line.toStdString();
                EXPECT_FALSE(line.endsWith(u' ')) << line.toStdString();
            }
        }
        EXPECT_EQ(alignmentFault(page->attributes), QString());
        for (const QString& line : page->attributes.split(cr)) {
            if (line.startsWith(QLatin1String("Beispiel"))) {
                EXPECT_TRUE(line == QLatin1String("Beispiel:") ||
                            line == QLatin1String("Beispiele:"))
                    << line.toStdString();
            }
        }
    }
    EXPECT_EQ(titles.size(), 99);
}

TEST(ReferenceBook, AlignmentCheckFindsMisalignedLists) {
    EXPECT_EQ(alignmentFault(ulPage.attributes), QString());
    EXPECT_NE(alignmentFault(QStringLiteral("A=1    eins\rBB=2  zwei")), QString());
    EXPECT_NE(alignmentFault(QStringLiteral("A=1    eins und\r        mehr")), QString());
    EXPECT_EQ(alignmentFault(QStringLiteral("A=1    eins und\r       mehr\r\rB=2    zwei")),
              QString());
    EXPECT_NE(alignmentFault(QStringLiteral("A=1    eins\r\rB=2     zwei")), QString());
}

TEST(ReferenceTopics, SortWithoutRegardToCase) {
    const QStringList sorted = sortedTopics(allTopics);
    EXPECT_EQ(sorted.first(), QStringLiteral("ABBR"));
    EXPECT_EQ(sorted.mid(0, 6),
              (QStringList{"ABBR", "ADDRESS", "Anker setzen", "ARTICLE", "ASIDE", "B (Bold)"}));
    EXPECT_LT(sorted.indexOf("BIG"), sorted.indexOf("Bild einfügen"));
    EXPECT_LT(sorted.indexOf("Bild einfügen"), sorted.indexOf("BLOCKQUOTE"));
    EXPECT_LT(sorted.indexOf("SUMMARY"), sorted.indexOf("Tabelle"));
    EXPECT_LT(sorted.indexOf("Tabelle"), sorted.indexOf("TEXT"));
    EXPECT_EQ(sorted.last(), QStringLiteral("WBR"));
}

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
        const qsizetype caret = text.indexOf(u'|');
        text.remove(caret, 1);
        EXPECT_EQ(tagKeysAt(text, caret), c.keys) << c.text;
    }
}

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
        {{"input:email", "input"}, "TEXT"},
        {{"input:tel", "input"}, "TEXT"},
        {{"input:url", "input"}, "TEXT"},
        {{"input:search", "input"}, "TEXT"},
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
    };
    for (const auto& c : cases)
        EXPECT_EQ(book.topicForKeys(c.keys), QString::fromUtf8(c.topic)) << c.topic;
    EXPECT_FALSE(book.topicForKeys({"input:week-day", "input"}).has_value());
    EXPECT_FALSE(book.topicForKeys({"blink"}).has_value());
}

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

TEST(ReferencePrint, TextsWithoutAFinalCrGoOnTheLineOfTheNextStep) {
    const PrintFont fixed = referenceFixedFont(true);
    const QList<PrintedLine> lines =
        referencePrintLines(ReferencePage{"T", "<X>", "eins\rzwei", "a"}, fixed);
    const QList<PrintedLine> tail = lines.mid(8);
    const PrintFont arial{"Arial", 11, {}};
    const QList<PrintedLine> expected = {{fixed, "<X>"},  {fixed, ""}, {arial, "eins"},
                                         {arial, "zwei"}, {arial, ""}, {fixed, "a"}};
    EXPECT_EQ(tail, expected);
}
