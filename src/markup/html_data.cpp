/*
 * Loads three tab-separated tables from compiled-in resources into hash lookups: elements with
 * their void flag and own attributes, obsolete elements and attributes with their replacements,
 * and named character references. shipped() builds the set once on first use, after registering
 * the resources. Every query lowercases element and attribute names before looking them up, while
 * character reference names keep their case.
 */
#include "markup/html_data.h"

#include <QFile>

// Resources of a static library are registered by hand, outside any namespace.
static void registerHtmlDataResources() {
    Q_INIT_RESOURCE(htmldata);
}

namespace {

QString readResource(const QString& path) {
    QFile file(path);
    // An unreadable resource gives an empty string, so parse yields an empty table instead of
    // failing.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Drops empty lines and lines starting with '#', so tables may carry comment lines.
QStringList tableRows(const QString& text) {
    QStringList rows;
    for (const QString& line : text.split(u'\n', Qt::SkipEmptyParts))
        if (!line.startsWith(u'#'))
            rows << line;
    return rows;
}

// Key for the obsolete table, built the same way when parsing and when querying, e.g. ("FONT", "")
// gives "font" and ("td", "BGCOLOR") gives "td bgcolor".
QString obsoleteKey(QStringView element, QStringView attribute) {
    return attribute.isEmpty()
               ? element.toString().toLower()
               : element.toString().toLower() + u' ' + attribute.toString().toLower();
}

} // namespace

const HtmlData& HtmlData::shipped() {
    // A function-local static, so the resources are registered and parsed only on the first call.
    static const HtmlData data = [] {
        registerHtmlDataResources();
        return parse(readResource(QStringLiteral(":/htmldata/elements.tsv")),
                     readResource(QStringLiteral(":/htmldata/obsolete.tsv")),
                     readResource(QStringLiteral(":/htmldata/entities.tsv")));
    }();
    return data;
}

HtmlData HtmlData::parse(const QString& elementsTsv, const QString& obsoleteTsv,
                         const QString& entitiesTsv) {
    HtmlData data;
    for (const QString& row : tableRows(elementsTsv)) {
        const QStringList fields = row.split(u'\t');
        // Fields are the name, the kind ("void", "global" or anything else) and an optional
        // space-separated attribute list; shorter rows are skipped.
        if (fields.size() < 2)
            continue;
        const QStringList attributes =
            fields.size() > 2 ? fields[2].split(u' ', Qt::SkipEmptyParts) : QStringList();
        if (fields[1] == QLatin1String("global")) {
            data.globals_ = QSet<QString>(attributes.begin(), attributes.end());
            continue;
        }
        // Names are stored as written but looked up in lower case, so only lower-case names in the
        // table can be found; a repeated name replaces the earlier row.
        data.elements_.insert(fields[0], {fields[1] == QLatin1String("void"),
                                          QSet<QString>(attributes.begin(), attributes.end())});
    }
    for (const QString& row : tableRows(obsoleteTsv)) {
        const QStringList fields = row.split(u'\t');
        // Only rows with exactly three fields count: element, attribute (empty for the element
        // itself) and replacement.
        if (fields.size() == 3)
            data.obsolete_.insert(obsoleteKey(fields[0], fields[1]), fields[2]);
    }
    for (const QString& row : tableRows(entitiesTsv)) {
        const QStringList fields = row.split(u'\t');
        // A name alone is enough; the second field marks it legacy only when it reads "legacy".
        data.entities_.insert(fields[0], fields.size() > 1 && fields[1] == QLatin1String("legacy"));
    }
    return data;
}

QStringList HtmlData::elements() const {
    QStringList names = elements_.keys();
    names.sort();
    return names;
}

bool HtmlData::isKnownElement(QStringView element) const {
    return elements_.contains(element.toString().toLower());
}

bool HtmlData::isVoidElement(QStringView element) const {
    const auto found = elements_.constFind(element.toString().toLower());
    return found != elements_.cend() && found->isVoid;
}

bool HtmlData::isGlobalAttribute(QStringView attribute) const {
    const QString name = attribute.toString().toLower();
    // The prefix rules need a name after the prefix, e.g. "onclick" passes but "on" or "data-"
    // alone do not.
    return globals_.contains(name) || name == QLatin1String("role") ||
           (name.size() > 2 && name.startsWith(QLatin1String("on"))) ||
           (name.size() > 5 && name.startsWith(QLatin1String("aria-"))) ||
           (name.size() > 5 && name.startsWith(QLatin1String("data-")));
}

QStringList HtmlData::attributesOf(QStringView element) const {
    const auto found = elements_.constFind(element.toString().toLower());
    if (found == elements_.cend())
        return {};
    QStringList names = found->attributes.values();
    names.sort();
    return names;
}

bool HtmlData::elementHasAttribute(QStringView element, QStringView attribute) const {
    const auto found = elements_.constFind(element.toString().toLower());
    // Global attributes count only for a known element; an unknown element always gives false.
    return found != elements_.cend() &&
           (found->attributes.contains(attribute.toString().toLower()) ||
            isGlobalAttribute(attribute));
}

std::optional<QString> HtmlData::obsoleteElement(QStringView element) const {
    const auto found = obsolete_.constFind(obsoleteKey(element, {}));
    return found == obsolete_.cend() ? std::nullopt : std::optional<QString>(*found);
}

std::optional<QString> HtmlData::obsoleteAttribute(QStringView element,
                                                   QStringView attribute) const {
    const auto found = obsolete_.constFind(obsoleteKey(element, attribute));
    return found == obsolete_.cend() ? std::nullopt : std::optional<QString>(*found);
}

bool HtmlData::isCharacterReference(QStringView name) const {
    return entities_.contains(name.toString());
}

bool HtmlData::isLegacyCharacterReference(QStringView name) const {
    // Unknown names default to false, so they are never legacy.
    return entities_.value(name.toString(), false);
}
