#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>

// The HTML elements and attributes the program knows, with the void and obsolete ones.
// Names are compared in lower case.
class HtmlData {
public:
    // The data set shipped with the program, loaded once.
    static const HtmlData& shipped();
    // Reads the tables of resources/htmldata.
    static HtmlData parse(const QString& elementsTsv, const QString& obsoleteTsv,
                          const QString& entitiesTsv = QString());

    QStringList elements() const;
    bool isKnownElement(QStringView element) const;
    bool isVoidElement(QStringView element) const;
    // Global attributes, event handlers (on...), aria-*, data-* and role.
    bool isGlobalAttribute(QStringView attribute) const;
    // The element's own attributes, without the global ones, sorted.
    QStringList attributesOf(QStringView element) const;
    // Own or global attribute of a known element.
    bool elementHasAttribute(QStringView element, QStringView attribute) const;
    // What replaces an obsolete element or attribute; nothing when it is current.
    std::optional<QString> obsoleteElement(QStringView element) const;
    std::optional<QString> obsoleteAttribute(QStringView element, QStringView attribute) const;

    // Named character references, without "&" and ";", letter case as written.
    bool isCharacterReference(QStringView name) const;
    // Those that browsers also read without the closing ";".
    bool isLegacyCharacterReference(QStringView name) const;

private:
    struct Element {
        bool isVoid = false;
        QSet<QString> attributes;
    };
    QHash<QString, Element> elements_;
    QSet<QString> globals_;
    QHash<QString, QString> obsolete_; // "element" or "element attribute" -> replacement
    QHash<QString, bool> entities_;    // name -> legacy
};
