/*
 * Tests the text functions behind the spell checker without a window. They cover which words of
 * markup a reader sees and where they lie in the source, how character references are decoded and
 * written back, how a start offset limits the result, and how a page's lang attribute becomes a
 * dictionary name.
 */
#include "tools/spell_text.h"

#include <gtest/gtest.h>

using spelling::Word;

namespace {

// Reduces words to their texts, for tests that do not care about positions.
QStringList textsOf(const QList<Word>& words) {
    QStringList texts;
    for (const Word& word : words)
        texts << word.text;
    return texts;
}

} // namespace

// Going by these cases: only the values of submit and reset inputs are read. Comments, scripts,
// styles, doctype and processing instructions are skipped, as are URLs, www names and mail
// addresses. Tokens with digits, one-letter tokens and a lone "<" give no word. A hyphenated word
// stays whole, and a trailing dot is dropped. An unfinished tag still has its attribute value
// read.
TEST(SpellText, OnlyWhatAReaderSeesIsRead) {
    const struct {
        const char* markup;
        QStringList words;
    } cases[] = {
        {"<p class=\"Absatz\">Hallo Welt</p>", {"Hallo", "Welt"}},
        {"<img src=\"bild.png\" alt=\"Ein Bild\" title='Mein Titel'>",
         {"Ein", "Bild", "Mein", "Titel"}},
        {"<input placeholder=\"Name eingeben\" value=\"Vorgabe\">", {"Name", "eingeben"}},
        {"<input type=\"submit\" value=\"Absenden\">", {"Absenden"}},
        {"<input value=\"Abbrechen\" type=reset>", {"Abbrechen"}},
        {"<button type=\"button\" value=\"intern\">Knopf</button>", {"Knopf"}},
        {"Vor<!-- Kommentar hier -->nach", {"Vor", "nach"}},
        {"<script>var Fehlr = 1;</script>Text<style>p { colr: red }</style>Ende", {"Text", "Ende"}},
        {"<SCRIPT type=\"text/javascript\">if (a < b) x();</SCRIPT>danach", {"danach"}},
        {"<!DOCTYPE html><?xml version=\"1.0\"?>Text", {"Text"}},
        {"Siehe http://example.com/Seite und www.beispiel.de oder post@beispiel.de.",
         {"Siehe", "und", "oder"}},
        {"Die E-Mail, z.B. diese; H2O und 3D nicht.",
         {"Die", "E-Mail", "z.B", "diese", "und", "nicht"}},
        {"a < b und c>d", {"und"}},
        {"unfertig <a href=\"x\" title=\"Ende", {"unfertig", "Ende"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(textsOf(spelling::readableWords(QString::fromUtf8(c.markup))), c.words)
            << c.markup;
}

// start and length are offsets into the markup, while text is decoded. For example,
// "Gr&uuml;&szlig;e" begins at 3, after "<p>", and spans 2 + 6 + 7 + 1 = 16 characters. Decimal
// and hex references decode alike, and "&amp;" gives no word.
TEST(SpellText, ReferencesAreDecodedAndTheWordSpansThem) {
    const QString markup = QStringLiteral("<p>Gr&uuml;&szlig;e an Ma&#223;e &amp; Ma&#xDF;e</p>");
    const QList<Word> words = spelling::readableWords(markup);
    ASSERT_EQ(words.size(), 4);
    EXPECT_EQ(words[0], (Word{3, 16, QStringLiteral("Grüße")}));
    EXPECT_EQ(markup.mid(words[0].start, words[0].length), QStringLiteral("Gr&uuml;&szlig;e"));
    EXPECT_EQ(words[2].text, QStringLiteral("Maße"));
    EXPECT_EQ(markup.mid(words[3].start, words[3].length), QStringLiteral("Ma&#xDF;e"));
    EXPECT_EQ(words[3].text, QStringLiteral("Maße"));
    // A soft hyphen joins; an unknown reference breaks the word.
    EXPECT_EQ(textsOf(spelling::readableWords(QStringLiteral("Silben&shy;trennung Wort&foo;teil"))),
              (QStringList{"Silbentrennung", "Wort", "foo", "teil"}));
}

// A start offset still lets the earlier text set the context, so starting inside the script skips
// its words. A word cut by the start, such as starting at 1 inside "Vorher", is not reported.
// plainWords does not decode references, so "&uuml;" gives the word "uuml".
TEST(SpellText, WordsBeforeTheStartOnlyGiveTheContext) {
    const QString markup = QStringLiteral("Vorher <script>\r\nvar Fehlr;\r\n</script> Nachher");
    const qsizetype inScript = markup.indexOf(QStringLiteral("var"));
    EXPECT_EQ(textsOf(spelling::readableWords(markup, inScript)), (QStringList{"Nachher"}));
    EXPECT_EQ(textsOf(spelling::readableWords(markup, 1)), (QStringList{"Nachher"}));
    EXPECT_EQ(spelling::readableWords(markup, markup.size()), QList<Word>());
    EXPECT_EQ(textsOf(spelling::plainWords(QStringLiteral("Hallo &uuml; Welt"), 2)),
              (QStringList{"uuml", "Welt"}));
}

// Named references are case-sensitive and need their semicolon. Numeric ones accept x or X for
// hex, and zero, surrogates, values above U+10FFFF and signs give nullopt.
TEST(SpellText, ReferencedCharacters) {
    const struct {
        const char* reference;
        std::optional<char32_t> character;
    } cases[] = {
        {"&auml;", U'ä'},
        {"&Auml;", U'Ä'},
        {"&szlig;", U'ß'},
        {"&#252;", U'ü'},
        {"&#xFC;", U'ü'},
        {"&#XFC;", U'ü'},
        {"&euro;", 0x20AC},
        {"&nbsp;", 0xA0},
        {"&#128512;", 0x1F600},
        {"&AUML;", std::nullopt},
        {"&#0;", std::nullopt},
        {"&#xD800;", std::nullopt},
        {"&#x110000;", std::nullopt},
        {"&#-5;", std::nullopt},
        {"&auml", std::nullopt},
        {"&;", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(spelling::referencedCharacter(QString::fromUtf8(c.reference)), c.character)
            << c.reference;
}

// Only the html element's lang counts, in any case and with any quoting. A region subtag is
// upper-cased, a bare language is doubled ("fr" becomes fr_FR), and anything else falls back to
// de_DE.
TEST(SpellText, TheLanguageOfThePageChoosesTheDictionary) {
    const struct {
        const char* start;
        const char* dictionary;
    } cases[] = {
        {"<!DOCTYPE html>\r\n<html lang=\"de\">", "de_DE"},
        {"<HTML LANG='en'>", "en_US"},
        {"<html class=\"x\" lang=de-AT>", "de_AT"},
        {"<html lang=\"en-gb\">", "en_GB"},
        {"<html lang=\"fr\">", "fr_FR"},
        {"<html>", "de_DE"},
        {"<p lang=\"en\">", "de_DE"},
        {"", "de_DE"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(spelling::dictionaryName(spelling::documentLanguage(QString::fromUtf8(c.start))),
                  QString::fromLatin1(c.dictionary))
            << c.start;
}

// The reverse of decoding: umlauts and ß become named references, and plain letters stay as they
// are.
TEST(SpellText, SuggestionsGetTheirReferencesBack) {
    EXPECT_EQ(spelling::withReferences(QStringLiteral("Grüße")),
              QStringLiteral("Gr&uuml;&szlig;e"));
    EXPECT_EQ(spelling::withReferences(QStringLiteral("Haus")), QStringLiteral("Haus"));
}
