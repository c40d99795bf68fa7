/*
 * Edits the source of one element as text. editElement copies the source into a Rewrite, applies
 * each ElementChange in turn, and turns the result into the smallest TextEdit by trimming the
 * prefix and suffix the result shares with the source. Every change reads the start tag again from
 * the current text, so offsets found by one change never serve the next. Style edits go through
 * declarationsOf, whose offsets let a declaration be replaced in place. readField and writeField
 * map a dialog field onto an attribute, a CSS declaration or both.
 */
#include "markup/element_edit.h"

namespace markup {

namespace {

using namespace Qt::StringLiterals;

bool isBlank(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f';
}

// Walks back over blanks and returns where the run of blanks ending at `at` begins; for "a  b" and
// at 3 that is 1.
qsizetype blanksBefore(QStringView text, qsizetype at) {
    while (at > 0 && isBlank(text[at - 1]))
        --at;
    return at;
}

qsizetype blanksAfter(QStringView text, qsizetype at) {
    while (at < text.size() && isBlank(text[at]))
        ++at;
    return at;
}

// Shrinks [start, end) past the blanks at both ends and writes the bounds back. end is kept at or
// after start, so an all-blank span such as "  " from 0 to 2 ends as the empty span 2 to 2.
QStringView trimmedSpan(QStringView text, qsizetype& start, qsizetype& end) {
    start = blanksAfter(text, start);
    end = std::max(start, blanksBefore(text, end));
    return text.sliced(start, end - start);
}

// True where an unquoted value could not stand: an empty value, or one holding a blank, a quote,
// '=', '<', '>' or a backtick.
bool needsQuotes(QStringView value) {
    if (value.isEmpty())
        return true;
    for (const QChar c : value) {
        if (isBlank(c) || c == u'"' || c == u'\'' || c == u'=' || c == u'<' || c == u'>' ||
            c == u'`')
            return true;
    }
    return false;
}

QString doubleQuoted(QStringView value) {
    // Only '"' is replaced, so character references the value holds are written as they were
    // typed.
    QString escaped = value.toString();
    escaped.replace(u'"', u"&quot;"_s);
    return u'"' + escaped + u'"';
}

// The value with the quotes it is written in: the old quote character where it can stand.
QString writtenValue(QStringView value, QChar oldQuote) {
    // A single-quoted value stays single-quoted unless it now holds a "'"; for example, old quote
    // "'" and value it's give it's in double quotes. Callers pass '"' for new values, which always
    // falls through to double quotes.
    if (oldQuote == u'\'' && !value.contains(u'\''))
        return u'\'' + value.toString() + u'\'';
    if (oldQuote.isNull() && !needsQuotes(value))
        return value.toString();
    return doubleQuoted(value);
}

// True only with at least one upper-case letter and no lower-case one: "H1" gives true, while "h1"
// and "123" give false.
bool isAllUpper(QStringView name) {
    bool letters = false;
    for (const QChar c : name) {
        if (c.isLower())
            return false;
        letters = letters || c.isUpper();
    }
    return letters;
}

// The element's source as it is being changed; every change reads the start tag anew.
class Rewrite {
public:
    explicit Rewrite(QStringView source) : text_(source.toString()) {}

    const QString& text() const { return text_; }

    // Fails, keeping the text as changed so far, unless the text opens with a finished start tag.
    // ReplaceContent also fails when no end tag follows.
    bool apply(const ElementChange& change) {
        const auto tag = readTag(text_, 0);
        if (!tag || tag->kind != TagKind::Start || !tag->closed)
            return false;
        switch (change.kind) {
        case ElementChange::Kind::SetAttribute:
            setAttribute(*tag, change.name, change.value);
            return true;
        case ElementChange::Kind::RemoveAttribute:
            removeAttribute(*tag, change.name);
            return true;
        case ElementChange::Kind::SetDeclaration:
            setDeclaration(*tag, change.name, change.value.value_or(QString()));
            return true;
        case ElementChange::Kind::RemoveDeclaration:
            removeDeclaration(*tag, change.name, change.value);
            return true;
        case ElementChange::Kind::ReplaceContent:
            return replaceContent(*tag, change.value.value_or(QString()));
        case ElementChange::Kind::Rename:
            rename(*tag, change.name);
            return true;
        }
        return false;
    }

private:
    void replace(qsizetype start, qsizetype end, QStringView with) {
        text_.replace(start, end - start, with.toString());
    }

    // A missing attribute is appended behind the last one, and a valueless one gets "=value" after
    // its name. A present value that differs is rewritten with its quotes, while an equal value
    // changes nothing.
    void setAttribute(const Tag& tag, const QString& name, const std::optional<QString>& value) {
        const TagAttribute* attribute = tag.attribute(name);
        if (!attribute) {
            QString added = u' ' + name;
            // "a=" before '>' is an empty value; a blank and a name behind it would become it.
            const TagAttribute* last = tag.attributes.isEmpty() ? nullptr : &tag.attributes.last();
            if (last && last->hasValue && last->quote.isNull() && last->value.isEmpty())
                added.prepend(u"\"\""_s);
            if (value)
                added += u'=' + writtenValue(*value, u'"');
            replace(tag.attributesEnd, tag.attributesEnd, added);
        } else if (value && !attribute->hasValue) {
            replace(attribute->end, attribute->end, u'=' + writtenValue(*value, u'"'));
        } else if (value && attribute->value != *value) {
            // Starts one character early for a quoted value so the old opening quote is replaced
            // too, since writtenValue writes both quotes again.
            const qsizetype from = attribute->valueStart - (attribute->quote.isNull() ? 0 : 1);
            replace(from, attribute->end, writtenValue(*value, attribute->quote));
        }
    }

    void removeAttribute(const Tag& tag, const QString& name) {
        // Goes from the last attribute back, so each removal leaves the offsets of those before it
        // valid. Every attribute of that name, in any letter case, goes with the blanks before it.
        for (qsizetype i = tag.attributes.size() - 1; i >= 0; --i) {
            const TagAttribute& attribute = tag.attributes[i];
            if (attribute.name.compare(name, Qt::CaseInsensitive) == 0)
                replace(blanksBefore(text_, attribute.start), attribute.end, {});
        }
    }

    // Writes the style's new value, or removes the style when nothing is left of it.
    void setStyle(const Tag& tag, const TagAttribute& style, const QString& value) {
        if (value == style.value)
            return;
        if (declarationsOf(value).isEmpty()) {
            removeAttribute(tag, style.name);
            return;
        }
        const qsizetype from = style.valueStart - (style.quote.isNull() ? 0 : 1);
        replace(from, style.end, writtenValue(value, style.quote));
    }

    void setDeclaration(const Tag& tag, const QString& property, const QString& value) {
        const TagAttribute* style = tag.attribute(u"style");
        // Without a style, or with one that holds only blanks and ';', the whole style value
        // becomes the single new declaration.
        if (!style || declarationsOf(style->value).isEmpty()) {
            setAttribute(tag, u"style"_s, property + u": "_s + value);
            return;
        }
        QString styleValue = style->value;
        const QList<Declaration> declarations = declarationsOf(styleValue);
        // The search runs backwards because the last declaration of a property is the one that
        // takes effect. Only its trimmed value span is replaced, keeping the blanks around it.
        for (qsizetype i = declarations.size() - 1; i >= 0; --i) {
            const Declaration& d = declarations[i];
            if (d.hasColon && d.property.compare(property, Qt::CaseInsensitive) == 0) {
                styleValue.replace(d.valueStart, d.valueEnd - d.valueStart, value);
                setStyle(tag, *style, styleValue);
                return;
            }
        }
        const Declaration& last = declarations.last();
        const QString added = property + u": "_s + value;
        // Example: in "color: red;" the ';' is at 10, so " width: 5px;" goes in at 11; in "color:
        // red", "; width: 5px" goes at the end.
        if (last.separator >= 0)
            styleValue.insert(last.separator + 1, u' ' + added + u';');
        else
            styleValue.insert(last.end, u"; "_s + added);
        setStyle(tag, *style, styleValue);
    }

    void removeDeclaration(const Tag& tag, const QString& property,
                           const std::optional<QString>& value) {
        const TagAttribute* style = tag.attribute(u"style");
        if (!style)
            return;
        QString styleValue = style->value;
        // Removes one matching declaration per pass and parses the changed value again, since a
        // removal shifts every later offset. The loop ends on the first pass that removes nothing,
        // so all matches go.
        for (bool removed = true; removed;) {
            removed = false;
            const QList<Declaration> declarations = declarationsOf(styleValue);
            for (qsizetype i = declarations.size() - 1; i >= 0 && !removed; --i) {
                if (declarations[i].property.compare(property, Qt::CaseInsensitive) != 0 ||
                    (value && declarations[i].value.compare(*value, Qt::CaseInsensitive) != 0))
                    continue;
                const auto [from, to] = declarationExtent(styleValue, declarations, i);
                styleValue.remove(from, to - from);
                removed = true;
            }
        }
        setStyle(tag, *style, styleValue);
    }

    // What goes with a declaration: its ';' and the blanks before it, or for the last
    // declaration without ';' the separator before it.
    static std::pair<qsizetype, qsizetype>
    declarationExtent(QStringView style, const QList<Declaration>& all, qsizetype i) {
        // Example: in "a: 1; b: 2", removing b (no ';') cuts from the end of "a: 1" and leaves "a:
        // 1". Removing a cuts through its ';' and the blank after it and leaves "b: 2".
        const Declaration& d = all[i];
        if (d.separator >= 0) {
            if (i == 0)
                return {d.start, blanksAfter(style, d.separator + 1)};
            return {blanksBefore(style, d.start), d.separator + 1};
        }
        if (i == 0)
            return {d.start, d.end};
        return {all[i - 1].end, d.end};
    }

    bool replaceContent(const Tag& tag, const QString& content) {
        // The content is everything between the start tag and the end tag that endTagAfter finds
        // for it.
        const auto end = endTagAfter(text_, tag);
        if (!end)
            return false;
        replace(tag.end, end->start, content);
        return true;
    }

    void rename(const Tag& tag, const QString& name) {
        const QString written = isAllUpper(tag.name) ? name.toUpper() : name;
        // The end tag is renamed first: it lies behind the start tag, so the start tag's offsets
        // still hold afterwards. Example: <TD>…</TD> renamed to th becomes <TH>…</TH>.
        if (const auto end = endTagAfter(text_, tag))
            replace(end->nameStart, end->nameEnd, written);
        replace(tag.nameStart, tag.nameEnd, written);
    }

    QString text_;
};

} // namespace

// Scans once, tracking an open quote and the parenthesis depth, and ends a declaration at each ';'
// outside both. Index size stands for a final ';', which closes the last declaration even inside
// an unclosed quote or parenthesis. Segments of blanks only are skipped, so ";;" gives no
// declaration.
QList<Declaration> declarationsOf(QStringView style) {
    QList<Declaration> declarations;
    qsizetype segmentStart = 0;
    QChar quote;
    int depth = 0;
    for (qsizetype i = 0; i <= style.size(); ++i) {
        const QChar c = i < style.size() ? style[i] : QChar(u';');
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            if (i < style.size())
                continue;
        } else if (c == u'"' || c == u'\'') {
            quote = c;
            continue;
        } else if (c == u'(') {
            ++depth;
        } else if (c == u')') {
            depth = std::max(0, depth - 1);
        }
        if (c != u';' || (depth > 0 && i < style.size()))
            continue;
        Declaration d;
        qsizetype start = segmentStart;
        qsizetype end = i;
        if (!trimmedSpan(style, start, end).isEmpty()) {
            d.start = start;
            d.end = end;
            d.separator = i < style.size() ? i : -1;
            const qsizetype colon = style.sliced(start, end - start).indexOf(u':');
            d.hasColon = colon >= 0;
            // Without a colon the whole segment is the property, and the value is the empty span
            // at its end.
            qsizetype nameEnd = d.hasColon ? start + colon : end;
            qsizetype nameStart = start;
            d.property = trimmedSpan(style, nameStart, nameEnd).toString();
            d.valueStart = d.hasColon ? start + colon + 1 : end;
            d.valueEnd = end;
            d.value = trimmedSpan(style, d.valueStart, d.valueEnd).toString();
            declarations.append(d);
        }
        segmentStart = i + 1;
    }
    return declarations;
}

QString applyEdit(QStringView text, const TextEdit& edit) {
    return text.first(edit.start).toString() + edit.inserted +
           text.sliced(edit.start + edit.removed).toString();
}

std::optional<TextEdit> editElement(QStringView source, const QList<ElementChange>& changes) {
    Rewrite rewrite(source);
    for (const ElementChange& change : changes) {
        // One failing change discards the whole edit, so no list of changes applies only in part.
        if (!rewrite.apply(change))
            return std::nullopt;
    }
    const QString& result = rewrite.text();
    const qsizetype shorter = std::min(source.size(), result.size());
    qsizetype prefix = 0;
    while (prefix < shorter && source[prefix] == result[prefix])
        ++prefix;
    qsizetype suffix = 0;
    // The suffix is limited to what the prefix left, so the two never overlap. Example: <p> edited
    // to <p id="a"> shares the prefix "<p" and the suffix ">", giving start 2, removed 0 and
    // inserted ` id="a"`. Equal texts give an empty edit.
    while (suffix < shorter - prefix &&
           source[source.size() - 1 - suffix] == result[result.size() - 1 - suffix])
        ++suffix;
    return TextEdit{prefix, source.size() - prefix - suffix,
                    result.sliced(prefix, result.size() - prefix - suffix)};
}

std::optional<FieldValue> readField(const Tag& startTag, const FieldSpelling& field) {
    if (!field.property.isEmpty()) {
        if (const TagAttribute* style = startTag.attribute(u"style")) {
            const QList<Declaration> declarations = declarationsOf(style->value);
            // Backwards, so the last declaration of the property is the one read; declarations
            // without a colon are passed over.
            for (qsizetype i = declarations.size() - 1; i >= 0; --i) {
                const Declaration& d = declarations[i];
                if (d.hasColon && d.property.compare(field.property, Qt::CaseInsensitive) == 0)
                    return FieldValue{d.value, true};
            }
        }
    }
    if (!field.attribute.isEmpty()) {
        if (const TagAttribute* attribute = startTag.attribute(field.attribute))
            return FieldValue{attribute->value, false};
    }
    return std::nullopt;
}

QList<ElementChange> writeField(const FieldSpelling& field, const QString& value, bool css) {
    QList<ElementChange> changes;
    // The CSS form is chosen when the field has a property and either CSS is wanted or the field
    // has no attribute; otherwise the attribute form is used, if there is one.
    const bool asCss = !field.property.isEmpty() && (css || field.attribute.isEmpty());
    const bool asAttribute = !asCss && !field.attribute.isEmpty();
    if (!value.isEmpty() && asCss)
        changes << ElementChange::setDeclaration(field.property, value);
    if (!value.isEmpty() && asAttribute)
        changes << ElementChange::setAttribute(field.attribute, value);
    // Example: field align/text-align with value center and css false gives setAttribute
    // align=center and removeDeclaration text-align. An empty value gives only the two removals.
    if (!field.attribute.isEmpty() && (value.isEmpty() || !asAttribute))
        changes << ElementChange::removeAttribute(field.attribute);
    if (!field.property.isEmpty() && (value.isEmpty() || !asCss))
        changes << ElementChange::removeDeclaration(field.property);
    return changes;
}

} // namespace markup
