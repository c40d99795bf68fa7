/*
 * Finds the words a spell checker should see in HTML-like markup or plain text, and maps page
 * languages to dictionary names. readableWords scans the markup for comments, declarations, end
 * tags and start tags, and passes the text between them to addWords; it also passes the values of
 * the readable attributes that readStartTag collected. addWords decodes a range into Units that
 * keep their source span, splits it at spaces into chunks, and wordsOfChunk cuts each chunk into
 * Words. Offsets in every Word point into the source, so a word written with references covers the
 * whole reference text.
 */
#include "tools/spell_text.h"

#include <QRegularExpression>
#include <algorithm>
#include <vector>

namespace spelling {
namespace {

// The named references of the characters 160 to 255, in that order.
constexpr const char* latin1Names[96] = {
    "nbsp",   "iexcl",  "cent",   "pound",  "curren", "yen",    "brvbar", "sect",   "uml",
    "copy",   "ordf",   "laquo",  "not",    "shy",    "reg",    "macr",   "deg",    "plusmn",
    "sup2",   "sup3",   "acute",  "micro",  "para",   "middot", "cedil",  "sup1",   "ordm",
    "raquo",  "frac14", "frac12", "frac34", "iquest", "Agrave", "Aacute", "Acirc",  "Atilde",
    "Auml",   "Aring",  "AElig",  "Ccedil", "Egrave", "Eacute", "Ecirc",  "Euml",   "Igrave",
    "Iacute", "Icirc",  "Iuml",   "ETH",    "Ntilde", "Ograve", "Oacute", "Ocirc",  "Otilde",
    "Ouml",   "times",  "Oslash", "Ugrave", "Uacute", "Ucirc",  "Uuml",   "Yacute", "THORN",
    "szlig",  "agrave", "aacute", "acirc",  "atilde", "auml",   "aring",  "aelig",  "ccedil",
    "egrave", "eacute", "ecirc",  "euml",   "igrave", "iacute", "icirc",  "iuml",   "eth",
    "ntilde", "ograve", "oacute", "ocirc",  "otilde", "ouml",   "divide", "oslash", "ugrave",
    "uacute", "ucirc",  "uuml",   "yacute", "thorn",  "yuml",
};

// Pairs a reference name with its character, for the references outside the 160 to 255 block.
struct NamedReference {
    const char* name;
    char32_t character;
};

// The other named references that text is commonly written with.
constexpr NamedReference otherNames[] = {
    {"amp", U'&'},     {"lt", U'<'},      {"gt", U'>'},       {"quot", U'"'},    {"apos", U'\''},
    {"OElig", 0x152},  {"oelig", 0x153},  {"Scaron", 0x160},  {"scaron", 0x161}, {"Yuml", 0x178},
    {"ensp", 0x2002},  {"emsp", 0x2003},  {"thinsp", 0x2009}, {"zwnj", 0x200C},  {"zwj", 0x200D},
    {"ndash", 0x2013}, {"mdash", 0x2014}, {"lsquo", 0x2018},  {"rsquo", 0x2019}, {"sbquo", 0x201A},
    {"ldquo", 0x201C}, {"rdquo", 0x201D}, {"bdquo", 0x201E},  {"bull", 0x2022},  {"hellip", 0x2026},
    {"euro", 0x20AC},  {"trade", 0x2122},
};

constexpr char16_t softHyphen = 0xAD;
// decode looks for the ";" only within longestReference + 1 units of the "&", so a longer run is
// never read as a reference.
constexpr qsizetype longestReference = 10; // "&#x10FFFF;"

// Searches both tables linearly and compares case-sensitively, so "Auml" and "auml" give different
// characters. Returns nothing for an unknown name.
std::optional<char32_t> namedCharacter(QStringView name) {
    for (int i = 0; i < 96; ++i) {
        if (name == QLatin1String(latin1Names[i]))
            return char32_t(160 + i);
    }
    for (const NamedReference& reference : otherNames) {
        if (name == QLatin1String(reference.name))
            return reference.character;
    }
    return std::nullopt;
}

// A character of the text as read, with the source it comes from.
struct Unit {
    // The decoded character; the source span below can be longer than one unit.
    char32_t character;
    // First UTF-16 unit of the source this character came from.
    qsizetype start;
    // One past the last source unit: the full "&...;" text for a reference, or two units for a
    // surrogate pair.
    qsizetype end;
};

// Walks [begin, end) once, so each source unit belongs to exactly one Unit. The spans are
// contiguous and in order, which lets later steps rebuild source offsets from start and end.
std::vector<Unit> decode(QStringView s, qsizetype begin, qsizetype end, bool references) {
    std::vector<Unit> units;
    // No source unit gives more than one Unit, so this capacity always suffices.
    units.reserve(std::size_t(end - begin));
    qsizetype i = begin;
    while (i < end) {
        if (references && s[i] == u'&') {
            // close is relative to i; when it is 0 or no ";" appears in the window, the "&" falls
            // through and is read as an ordinary character.
            const qsizetype close = s.mid(i, std::min(end - i, longestReference + 1)).indexOf(u';');
            if (close > 0) {
                // Unknown or malformed references such as "&foo;" also fall through, so their text
                // is read literally.
                if (const auto character = referencedCharacter(s.mid(i, close + 1))) {
                    units.push_back({*character, i, i + close + 1});
                    i += close + 1;
                    continue;
                }
            }
        }
        // A surrogate without its partner inside the range is kept as a single Unit of its own.
        if (s[i].isHighSurrogate() && i + 1 < end && s[i + 1].isLowSurrogate()) {
            units.push_back({QChar::surrogateToUcs4(s[i], s[i + 1]), i, i + 2});
            i += 2;
            continue;
        }
        units.push_back({s[i].unicode(), i, i + 1});
        ++i;
    }
    return units;
}

// Combining marks count so that a base letter followed by an accent mark stays one word.
bool isWordCharacter(char32_t c) {
    return QChar::isLetterOrNumber(c) || QChar::isMark(c);
}

// Characters that join the parts of one word: "E-Mail", "z.B", soft hyphens. An
// apostrophe does not: "geht's" is read as "geht".
bool isJoiner(char32_t c) {
    return c == U'-' || c == U'.' || c == softHyphen;
}

bool isSpace(char32_t c) {
    return QChar::isSpace(c) || c == 0x200B;
}

QString textOf(const Unit* first, const Unit* last) {
    QString text;
    for (const Unit* unit = first; unit <= last; ++unit) {
        if (unit->character == softHyphen)
            continue;
        text += QString::fromUcs4(&unit->character, 1);
    }
    return text;
}

bool hasDigit(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
}

// Addresses are not words: "http://…", "www.…", "name@host".
bool isAddress(const Unit* first, const Unit* end) {
    // The 2048 limit bounds the work for a very long chunk. A chunk is everything between spaces,
    // so an "@" anywhere in it discards every word in that chunk.
    QString chunk;
    for (const Unit* unit = first; unit != end && chunk.size() < 2048; ++unit)
        chunk += QString::fromUcs4(&unit->character, 1);
    return chunk.contains(u'@') || chunk.contains(QLatin1String("://")) ||
           chunk.startsWith(QLatin1String("www."), Qt::CaseInsensitive);
}

void wordsOfChunk(const Unit* first, const Unit* end, qsizetype from, QList<Word>& words) {
    if (isAddress(first, end))
        return;
    const Unit* unit = first;
    // Characters that are not word characters, such as punctuation or a leading joiner, are
    // skipped one at a time.
    while (unit != end) {
        if (!isWordCharacter(unit->character)) {
            ++unit;
            continue;
        }
        const Unit* last = unit;
        // Extends over word characters, and over a joiner only when a word character follows it.
        // "E-Mail" stays one word, while the dot in "Ende." is left out, because nothing follows
        // it.
        while (last + 1 != end && (isWordCharacter(last[1].character) ||
                                   (isJoiner(last[1].character) && last + 2 != end &&
                                    isWordCharacter(last[2].character))))
            ++last;
        const QString text = textOf(unit, last);
        // Words starting before from are still decoded for context but not returned. Single
        // characters and anything with a digit ("A4", "2te") are never checked. The length is
        // taken from source spans: "Gr&uuml;&szlig;e" gives length 16 and the text "Grüße".
        if (unit->start >= from && text.size() > 1 && !hasDigit(text))
            words.append({unit->start, last->end - unit->start, text});
        // Resumes after the word, so the remaining units of a chunk are scanned in turn.
        unit = last + 1;
    }
}

void addWords(QStringView s, qsizetype begin, qsizetype end, bool references, qsizetype from,
              QList<Word>& words) {
    // An empty range, or one that ends at or before from, cannot produce a returned word, so it is
    // not decoded.
    if (end <= begin || end <= from)
        return;
    const std::vector<Unit> units = decode(s, begin, end, references);
    const Unit* unit = units.data();
    const Unit* const stop = units.data() + units.size();
    while (unit != stop) {
        // Leading spaces are skipped, then the chunk runs up to the next space or the end of the
        // range.
        while (unit != stop && isSpace(unit->character))
            ++unit;
        const Unit* chunkEnd = unit;
        while (chunkEnd != stop && !isSpace(chunkEnd->character))
            ++chunkEnd;
        if (unit != chunkEnd)
            wordsOfChunk(unit, chunkEnd, from, words);
        unit = chunkEnd;
    }
}

// A tag must start with an ASCII letter, so text such as "a < b" or "<3" stays readable text.
bool isAsciiLetter(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// An attribute without "=" keeps the value span 0 to 0, which addWords treats as empty.
struct Attribute {
    QString name;
    qsizetype valueStart = 0;
    qsizetype valueEnd = 0;
};

// Reads a start tag from its "<"; returns where the tag ends (after its ">").
qsizetype readStartTag(QStringView s, qsizetype i, QString& element,
                       std::vector<Attribute>& attributes) {
    // Reads the element name up to a space, ">" or "/", then attribute after attribute until ">".
    const qsizetype n = s.size();
    qsizetype j = i + 1;
    while (j < n && !s[j].isSpace() && s[j] != u'>' && s[j] != u'/')
        ++j;
    // Lowered so that "SCRIPT" and "Input" match the lowercase comparisons made later.
    element = s.mid(i + 1, j - i - 1).toString().toLower();
    while (j < n) {
        // Slashes are skipped like spaces, so "<br/>" and "<img src=x />" end at their ">".
        while (j < n && (s[j].isSpace() || s[j] == u'/'))
            ++j;
        if (j >= n)
            break;
        if (s[j] == u'>')
            return j + 1;
        const qsizetype nameStart = j;
        while (j < n && !s[j].isSpace() && s[j] != u'>' && s[j] != u'=' && s[j] != u'/')
            ++j;
        Attribute attribute{s.mid(nameStart, j - nameStart).toString().toLower()};
        while (j < n && s[j].isSpace())
            ++j;
        if (j < n && s[j] == u'=') {
            ++j;
            while (j < n && s[j].isSpace())
                ++j;
            if (j < n && (s[j] == u'"' || s[j] == u'\'')) {
                // A quote that is never closed makes the value run to the end of the input, and
                // the tag then ends there.
                const qsizetype close = s.indexOf(s[j], j + 1);
                attribute.valueStart = j + 1;
                attribute.valueEnd = close < 0 ? n : close;
                j = close < 0 ? n : close + 1;
            } else {
                attribute.valueStart = j;
                // An unquoted value ends at a space or ">", so in "<a title=x/>" the "/" belongs
                // to the value.
                while (j < n && !s[j].isSpace() && s[j] != u'>')
                    ++j;
                attribute.valueEnd = j;
            }
        }
        attributes.push_back(std::move(attribute));
    }
    // Reached only when no ">" follows: the tag takes the rest of the input.
    return n;
}

// Case-insensitive, so type="SUBMIT" counts as a button.
bool isButtonType(QStringView type) {
    for (const char* button : {"button", "submit", "reset"}) {
        if (type.compare(QLatin1String(button), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

void addAttributeWords(QStringView s, const QString& element,
                       const std::vector<Attribute>& attributes, qsizetype from,
                       QList<Word>& words) {
    bool button = false;
    // When type occurs more than once, the last one decides. Only input elements can have a
    // readable value.
    for (const Attribute& a : attributes) {
        if (element == QLatin1String("input") && a.name == QLatin1String("type"))
            button = isButtonType(s.mid(a.valueStart, a.valueEnd - a.valueStart).trimmed());
    }
    for (const Attribute& a : attributes) {
        const bool readable = a.name == QLatin1String("alt") || a.name == QLatin1String("title") ||
                              a.name == QLatin1String("placeholder") ||
                              (button && a.name == QLatin1String("value"));
        // Attribute values are decoded with references, like text content.
        if (readable)
            addWords(s, a.valueStart, a.valueEnd, true, from, words);
    }
}

// A missing terminator makes the construct run to the end of the input.
qsizetype endOf(QStringView s, qsizetype found, qsizetype length) {
    return found < 0 ? s.size() : found + length;
}

} // namespace

std::optional<char32_t> referencedCharacter(QStringView reference) {
    // "&;" and anything shorter than three units, or without both delimiters, is refused before
    // the body is read.
    if (reference.size() < 3 || reference.front() != u'&' || reference.back() != u';')
        return std::nullopt;
    const QStringView body = reference.mid(1, reference.size() - 2);
    if (body.front() != u'#')
        return namedCharacter(body);
    // "&#x" or "&#X" selects base 16. "&#xFC;" gives digits "FC", read as 252.
    const bool hex = body.size() > 1 && (body[1] == u'x' || body[1] == u'X');
    const QStringView digits = body.mid(hex ? 2 : 1);
    // Signs are refused here explicitly, so "&#+65;" is not read as a number.
    if (digits.isEmpty() || digits.front() == u'+' || digits.front() == u'-')
        return std::nullopt;
    bool ok = false;
    const uint value = digits.toUInt(&ok, hex ? 16 : 10);
    // Zero, values above the Unicode range, and surrogate code points give no character.
    if (!ok || value == 0 || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return std::nullopt;
    return char32_t(value);
}

// The whole markup is scanned from its start, so tags and comments that open before from are still
// skipped correctly.
QList<Word> readableWords(QStringView s, qsizetype from) {
    QList<Word> words;
    const qsizetype n = s.size();
    qsizetype textStart = 0;
    qsizetype i = 0;
    while (i < n) {
        i = s.indexOf(u'<', i);
        if (i < 0)
            break;
        // A "<" at the very end has a null next, which matches none of the cases and is read as
        // text.
        const QChar next = i + 1 < n ? s[i + 1] : QChar();
        const bool comment = s.mid(i, 4) == QLatin1String("<!--");
        const bool declarationOrEndTag =
            next == u'!' || next == u'?' || (next == u'/' && i + 2 < n && isAsciiLetter(s[i + 2]));
        // A "<" that starts nothing is text. textStart stays put, so the text around it is read as
        // one range.
        if (!comment && !declarationOrEndTag && !isAsciiLetter(next)) {
            ++i;
            continue;
        }
        // Passes the text collected since the last construct before the construct itself is
        // skipped.
        addWords(s, textStart, i, true, from, words);
        if (comment) {
            i = endOf(s, s.indexOf(QLatin1String("-->"), i + 4), 3);
        } else if (declarationOrEndTag) {
            // Declarations, processing instructions and end tags end at the first ">", so no words
            // are read from them.
            i = endOf(s, s.indexOf(u'>', i), 1);
        } else {
            QString element;
            std::vector<Attribute> attributes;
            const qsizetype tagEnd = readStartTag(s, i, element, attributes);
            addAttributeWords(s, element, attributes, from, words);
            i = tagEnd;
            // The character before the ">" tells whether the tag was written as "<script/>".
            const bool selfClosing = tagEnd >= 2 && s[tagEnd - 2] == u'/';
            if ((element == QLatin1String("script") || element == QLatin1String("style")) &&
                !selfClosing) {
                // Jumps to the "</script" or "</style" itself. The next pass reads it as an end
                // tag, so nothing inside reaches addWords. Without a closing tag, the rest of the
                // input is skipped.
                const qsizetype found =
                    s.indexOf(QString(QStringLiteral("</") + element), tagEnd, Qt::CaseInsensitive);
                i = found < 0 ? n : found;
            }
        }
        textStart = i;
    }
    // Reads the text after the last construct, or the whole input when there is no markup.
    addWords(s, textStart, n, true, from, words);
    return words;
}

// Without reference decoding, "&uuml;" is read as the word "uuml" between two punctuation
// characters.
QList<Word> plainWords(QStringView text, qsizetype from) {
    QList<Word> words;
    addWords(text, 0, text.size(), false, from, words);
    return words;
}

QString documentLanguage(QStringView start) {
    // Matches the first html start tag with a lang attribute, quoted or not, and captures the
    // language tag. For example, <html lang="de-AT"> yields "de-AT". Subtags are limited to eight
    // characters each.
    static const QRegularExpression lang(
        QStringLiteral(
            R"(<html\b[^>]*?\blang\s*=\s*["']?\s*([A-Za-z]{1,8}(?:[-_][A-Za-z0-9]{1,8})*))"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = lang.match(start.toString());
    return match.hasMatch() ? match.captured(1) : QString();
}

// "de-AT" splits into "de" and "AT" and gives "de_AT". "fr" gives "fr_FR". A second part that is
// not two letters long, as in "zh-Hant", falls through to "zh_ZH". An empty language gives
// "de_DE".
QString dictionaryName(QStringView language) {
    static const QRegularExpression separator(QStringLiteral("[-_]"));
    const QStringList parts = language.toString().split(separator);
    const QString primary = parts.value(0).toLower();
    if (primary.isEmpty())
        return QStringLiteral("de_DE");
    if (parts.size() > 1 && parts[1].size() == 2)
        return primary + u'_' + parts[1].toUpper();
    if (primary == QLatin1String("en"))
        return QStringLiteral("en_US");
    return primary + u'_' + primary.toUpper();
}

QString withReferences(const QString& word) {
    QString written;
    for (const QChar c : word) {
        // Only letters from 161 to 255 get a reference, so "für" is written back as "f&uuml;r".
        // Other characters are copied as they are.
        if (c.unicode() > 160 && c.unicode() <= 255 && c.isLetter())
            written +=
                QLatin1Char('&') + QLatin1String(latin1Names[c.unicode() - 160]) + QLatin1Char(';');
        else
            written += c;
    }
    return written;
}

} // namespace spelling
