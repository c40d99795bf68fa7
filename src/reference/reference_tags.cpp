#include "reference/reference_tags.h"

#include <QHash>
#include <QRegularExpression>

namespace {

struct TagSpan {
    qsizetype start = -1; // the '<'
    qsizetype end = 0;    // after the '>' or where the unfinished tag stops
};

// The tag whose '<' lies before the caret with no '>' in between; it ends at its
// '>' or, unfinished, before the next '<'.
TagSpan tagAround(const QString& text, qsizetype caret) {
    caret = std::clamp<qsizetype>(caret, 0, text.size());
    qsizetype open = caret - 1;
    while (open >= 0 && text[open] != u'<' && text[open] != u'>')
        --open;
    if (open < 0 || text[open] != u'<')
        return {};
    qsizetype close = open + 1;
    while (close < text.size() && text[close] != u'>' && text[close] != u'<')
        ++close;
    const bool closed = close < text.size() && text[close] == u'>';
    if (!closed && close < caret)
        return {};
    return {open, closed ? close + 1 : close};
}

QHash<QString, QString> attributesOf(const QString& tag) {
    static const QRegularExpression attribute(QStringLiteral(
        R"re(([A-Za-z_:][-A-Za-z0-9_:.]*)\s*=\s*(?:"([^"]*)"|'([^']*)'|([^\s"'>]+)))re"));
    QHash<QString, QString> attributes;
    for (auto match = attribute.globalMatch(tag); match.hasNext();) {
        const auto found = match.next();
        QString value = found.captured(2) + found.captured(3) + found.captured(4);
        attributes.insert(found.captured(1).toLower(), value.trimmed());
    }
    return attributes;
}

QStringList specificKeys(const QString& name, const QString& tag) {
    const QHash<QString, QString> attributes = attributesOf(tag);
    if (name == QLatin1String("input"))
        return {QStringLiteral("input:") +
                attributes.value(QStringLiteral("type"), QStringLiteral("text")).toLower()};
    if (name == QLatin1String("a")) {
        const QString href = attributes.value(QStringLiteral("href"));
        if (href.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive))
            return {QStringLiteral("a:mailto")};
        if (!attributes.contains(QStringLiteral("href")) &&
            (attributes.contains(QStringLiteral("name")) ||
             attributes.contains(QStringLiteral("id"))))
            return {QStringLiteral("a:anker")};
        return {};
    }
    if (name == QLatin1String("link")) {
        QStringList keys;
        for (const QString& relation :
             attributes.value(QStringLiteral("rel")).toLower().split(u' ', Qt::SkipEmptyParts))
            keys << QStringLiteral("link:") + relation;
        return keys;
    }
    return {};
}

} // namespace

QStringList tagKeysAt(const QString& text, qsizetype caret) {
    const TagSpan span = tagAround(text, caret);
    if (span.start < 0)
        return {};
    const QString tag = text.mid(span.start, span.end - span.start);
    if (tag.startsWith(QLatin1String("<!--")))
        return {QStringLiteral("!--")};
    static const QRegularExpression element(QStringLiteral(R"(^</?(!?[A-Za-z][A-Za-z0-9-]*))"));
    const auto match = element.match(tag);
    if (!match.hasMatch())
        return {};
    const QString name = match.captured(1).toLower();
    return specificKeys(name, tag) << name;
}
