#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// One page of the element reference. Lines inside the blocks are separated by a
// single CR.
struct ReferencePage {
    QString title;
    QString syntax;
    QString description;
    QString attributes;
    // "Kategorie:", "Inhalt:" and "End-Tag:" of an element; empty on other pages.
    QString classification;
    // Related topics, each opening its page.
    QStringList seeAlso;

    friend bool operator==(const ReferencePage&, const ReferencePage&) = default;
};

// A page file: the title on its first line, then the blocks "[Syntax]",
// "[Beschreibung]", optionally "[Einordnung]", "[Attribute]" and optionally
// "[Siehe auch]" (one topic a line), each a header line followed by its lines. A
// block's text is its lines joined by CR, so an empty last line gives a final CR.
std::optional<ReferencePage> parseReferencePage(const QString& fileText);

// A line of the topic file: topic, page file and the tag keys (see tagKeysAt) that
// lead to the topic, separated by tabs.
struct ReferenceTopic {
    QString topic;
    QString pageFile;
    QStringList keys;
};

QList<ReferenceTopic> parseTopicFile(const QString& fileText);

// Sorted as the topic list shows them: alphabetically, without regard to case.
QStringList sortedTopics(QStringList topics);

// The topics and their pages.
class ReferenceBook {
public:
    // The pages shipped in the program's resources.
    static ReferenceBook shipped();

    ReferenceBook(QList<ReferenceTopic> topics, QHash<QString, ReferencePage> pagesByFile);

    // In the order in which they are added to the list.
    QStringList topics() const;
    // The page of a topic, by exact comparison.
    std::optional<ReferencePage> page(const QString& topic) const;
    // The topic filed under the first of the keys that has one.
    std::optional<QString> topicForKeys(const QStringList& keys) const;

private:
    QList<ReferenceTopic> topics_;
    QHash<QString, ReferencePage> pagesByFile_;
};
