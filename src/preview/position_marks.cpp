#include "preview/position_marks.h"

#include <array>
#include <string_view>

namespace {

constexpr qsizetype notFound = -1;

// Elements whose content the browser reads as text up to their end tag (the pane runs
// scripts, so noscript is one of them).
constexpr std::array<std::u16string_view, 9> textContentElements = {
    u"style",    u"xmp",      u"iframe", u"noembed", u"noframes",
    u"noscript", u"textarea", u"title",  u"script"};

bool isSpace(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f';
}

bool isAsciiLetter(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool endsTagName(QChar c) {
    return isSpace(c) || c == u'/' || c == u'>';
}

bool startsWith(const QString& s, qsizetype at, QStringView word) {
    return QStringView(s).mid(at).startsWith(word, Qt::CaseInsensitive);
}

// "<name" (or "</name" with slash) at the offset, followed by what ends a tag name.
bool tagAt(const QString& s, qsizetype at, QStringView name, bool slash) {
    const qsizetype nameAt = at + (slash ? 2 : 1);
    if (s[at] != u'<' || (slash && (at + 1 >= s.size() || s[at + 1] != u'/')))
        return false;
    const qsizetype after = nameAt + name.size();
    return after < s.size() && startsWith(s, nameAt, name) && endsTagName(s[after]);
}

// Past the end of the text after the offset, or notFound.
qsizetype after(const QString& s, qsizetype from, QStringView end) {
    const qsizetype at = s.indexOf(end, from);
    return at < 0 ? notFound : at + end.size();
}

// Past the ">" that ends the tag whose attributes begin at the offset; quotes count
// only around attribute values, as the browser reads them.
qsizetype endOfTag(const QString& s, qsizetype at) {
    enum { BeforeName, Name, AfterName, BeforeValue, Unquoted } state = BeforeName;
    for (const qsizetype n = s.size(); at < n; ++at) {
        const QChar c = s[at];
        if (c == u'>')
            return at + 1;
        switch (state) {
        case BeforeName:
            if (!isSpace(c) && c != u'/')
                state = Name;
            break;
        case Name:
            if (isSpace(c))
                state = AfterName;
            else if (c == u'/')
                state = BeforeName;
            else if (c == u'=')
                state = BeforeValue;
            break;
        case AfterName:
            if (c == u'=')
                state = BeforeValue;
            else if (c == u'/')
                state = BeforeName;
            else if (!isSpace(c))
                state = Name;
            break;
        case BeforeValue:
            if (c == u'"' || c == u'\'') {
                at = s.indexOf(c, at + 1);
                if (at < 0)
                    return notFound;
                state = BeforeName;
            } else if (!isSpace(c)) {
                state = Unquoted;
            }
            break;
        case Unquoted:
            if (isSpace(c))
                state = BeforeName;
            break;
        }
    }
    return notFound;
}

// The offset of the end tag that closes a script's content: a script may hide
// "</script>" inside "<!-- <script> ... -->".
qsizetype endOfScript(const QString& s, qsizetype at) {
    enum { Data, Escaped, DoubleEscaped } mode = Data;
    int dashes = 0;
    for (const qsizetype n = s.size(); at < n;) {
        const QChar c = s[at];
        if (mode == Data) {
            if (startsWith(s, at, u"<!--")) {
                mode = Escaped;
                dashes = 2;
                at += 4;
                continue;
            }
            if (c == u'<' && tagAt(s, at, u"script", true))
                return at;
            ++at;
            continue;
        }
        if (c == u'-') {
            ++dashes;
            ++at;
            continue;
        }
        if (c == u'>' && dashes >= 2) {
            mode = Data;
            dashes = 0;
            ++at;
            continue;
        }
        dashes = 0;
        if (c == u'<' && mode == Escaped && tagAt(s, at, u"script", true))
            return at;
        if (c == u'<' && mode == Escaped && tagAt(s, at, u"script", false)) {
            mode = DoubleEscaped;
            at += 7;
            continue;
        }
        if (c == u'<' && mode == DoubleEscaped && tagAt(s, at, u"script", true)) {
            mode = Escaped;
            at += 8;
            continue;
        }
        ++at;
    }
    return notFound;
}

// The offset of the end tag that closes the text content of the element.
qsizetype endOfTextContent(const QString& s, qsizetype at, QStringView name) {
    if (name == u"script")
        return endOfScript(s, at);
    for (at = s.indexOf(QStringLiteral("</"), at); at >= 0;
         at = s.indexOf(QStringLiteral("</"), at + 2)) {
        if (tagAt(s, at, name, true))
            return at;
    }
    return notFound;
}

// Past the markup that is not a start tag at the offset of its "<": an end tag, a
// comment, character data, a declaration or a processing instruction; the offset
// after "<" for a "<" that starts no markup.
qsizetype afterOtherMarkup(const QString& s, qsizetype at) {
    const QChar next = at + 1 < s.size() ? s[at + 1] : QChar();
    if (next == u'/') {
        if (at + 2 < s.size() && isAsciiLetter(s[at + 2]))
            return endOfTag(s, at + 2);
        return after(s, at + 2, u">");
    }
    if (next == u'!') {
        if (startsWith(s, at, u"<!-->"))
            return at + 5;
        if (startsWith(s, at, u"<!--->"))
            return at + 6;
        if (startsWith(s, at, u"<!--")) {
            // A comment ends at "-->" or "--!>", whichever comes first.
            const qsizetype plain = after(s, at + 4, u"-->");
            const qsizetype bang = after(s, at + 4, u"--!>");
            if (plain == notFound || bang == notFound)
                return std::max(plain, bang);
            return std::min(plain, bang);
        }
        // Character data runs to "]]>" inside SVG and MathML; elsewhere the browser
        // ends it at the first ">", and what follows stays unmarked (the safe side).
        if (startsWith(s, at, u"<![CDATA["))
            return after(s, at + 9, u"]]>");
        return after(s, at + 2, u">");
    }
    if (next == u'?')
        return after(s, at + 2, u">");
    return at + 1;
}

} // namespace

QString withPositionMarks(const QString& source) {
    const QString attribute = QLatin1Char(' ') + QLatin1String(positionAttribute);
    QString marked;
    marked.reserve(source.size() + source.size() / 8);
    qsizetype copied = 0;
    for (qsizetype at = source.indexOf(u'<'); at >= 0 && at < source.size();) {
        if (at + 1 >= source.size() || !isAsciiLetter(source[at + 1])) {
            const qsizetype next = afterOtherMarkup(source, at);
            at = next == notFound ? notFound : source.indexOf(u'<', next);
            continue;
        }
        qsizetype nameEnd = at + 1;
        while (nameEnd < source.size() && !endsTagName(source[nameEnd]))
            ++nameEnd;
        const qsizetype tagEnd = endOfTag(source, nameEnd);
        if (tagEnd == notFound)
            break;
        marked.append(QStringView(source).mid(copied, nameEnd - copied));
        marked.append(attribute).append(u"=\"").append(QString::number(at)).append(u'"');
        copied = nameEnd;
        const QString name = source.mid(at + 1, nameEnd - at - 1).toLower();
        if (name == u"plaintext")
            break;
        qsizetype next = tagEnd;
        for (const std::u16string_view element : textContentElements) {
            if (QStringView(name) == QStringView(element)) {
                next = endOfTextContent(source, tagEnd, name);
                break;
            }
        }
        at = next == notFound ? notFound : source.indexOf(u'<', next);
    }
    marked.append(QStringView(source).mid(copied));
    return marked;
}
