/*
 * Finds the reference keys at a caret in markup text, most specific first, so that the most
 * specific topic can be looked up before the bare element name. markup::placeAt classifies the
 * caret; only tags, comments and entity references in text give keys.
 */
#include "reference/reference_tags.h"

#include "markup/tag_reader.h"

namespace {

using markup::Tag;

QString attributeValue(const Tag& tag, QStringView name) {
    const markup::TagAttribute* attribute = tag.attribute(name);
    // Trimmed value, or empty when the attribute is absent.
    return attribute ? attribute->value.trimmed() : QString();
}

QStringList specificKeys(const QString& name, const Tag& tag) {
    if (name == QLatin1String("input")) {
        const QString type = attributeValue(tag, u"type").toLower();
        // The type is lower-cased, so type=" CheckBox " gives "input:checkbox"; an empty or absent
        // type gives "input:text".
        return {QStringLiteral("input:") + (type.isEmpty() ? QStringLiteral("text") : type)};
    }
    if (name == QLatin1String("a")) {
        if (attributeValue(tag, u"href").startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive))
            return {QStringLiteral("a:mailto")};
        // Only an a without any href counts as an anchor: href="" with a name gives no specific
        // key, so the keys are just "a".
        if (!tag.attribute(u"href") && (tag.attribute(u"name") || tag.attribute(u"id")))
            return {QStringLiteral("a:anker")};
        return {};
    }
    if (name == QLatin1String("link")) {
        QStringList keys;
        // Each relation gives a key: rel="Icon stylesheet" gives "link:icon" and
        // "link:stylesheet".
        for (const QString& relation :
             attributeValue(tag, u"rel").toLower().split(u' ', Qt::SkipEmptyParts))
            keys << QStringLiteral("link:") + relation;
        return keys;
    }
    return {};
}

bool isElementName(const QString& name) {
    const qsizetype first = name.startsWith(u'!') ? 1 : 0;
    // After an optional '!', the name must start with an ASCII letter; any other name gives no
    // keys at all.
    return first < name.size() && name[first].isLetter() && name[first].unicode() < 128;
}

} // namespace

QStringList tagKeysAt(const QString& text, qsizetype caret) {
    const markup::Place place = markup::placeAt(text, caret);
    switch (place.context) {
    case markup::Context::Comment:
        return {QStringLiteral("!--")};
    case markup::Context::Tag: {
        const QString name = place.tag->lowerName();
        if (!isElementName(name))
            return {};
        // The element name always comes after the specific keys.
        return specificKeys(name, *place.tag) << name;
    }
    case markup::Context::Text:
        if (place.entityStart >= 0)
            return {QStringLiteral("&")};
        return {};
    case markup::Context::RawText:
    case markup::Context::CData:
        return {};
    }
    return {};
}
