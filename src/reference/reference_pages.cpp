#include "reference/reference_pages.h"

#include <QFile>

// Resources of a static library are registered by hand, outside any namespace.
static void registerReferenceResources() {
    Q_INIT_RESOURCE(reference);
}

namespace {

const QString resourceFolder = QStringLiteral(":/reference/");

// The file's lines, whatever its line ends; the newline that ends the last line
// starts no line of its own.
QStringList fileLines(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList lines = text.split(u'\n');
    if (text.endsWith(u'\n'))
        lines.removeLast();
    return lines;
}

QString readResource(const QString& name) {
    QFile file(resourceFolder + name);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

} // namespace

std::optional<ReferencePage> parseReferencePage(const QString& fileText) {
    const QStringList lines = fileLines(fileText);
    const QString headers[] = {QStringLiteral("[Syntax]"), QStringLiteral("[Beschreibung]"),
                               QStringLiteral("[Attribute]")};
    if (lines.isEmpty() || lines.first().trimmed().isEmpty())
        return std::nullopt;
    qsizetype starts[3];
    qsizetype from = 1;
    for (int block = 0; block < 3; ++block) {
        starts[block] = lines.indexOf(headers[block], from);
        if (starts[block] < 0 || (block == 0 && starts[block] != 1))
            return std::nullopt;
        from = starts[block] + 1;
    }
    const auto blockText = [&](int block) {
        const qsizetype first = starts[block] + 1;
        const qsizetype end = block < 2 ? starts[block + 1] : lines.size();
        return lines.mid(first, end - first).join(u'\r');
    };
    return ReferencePage{lines.first(), blockText(0), blockText(1), blockText(2)};
}

QList<ReferenceTopic> parseTopicFile(const QString& fileText) {
    QList<ReferenceTopic> topics;
    for (const QString& line : fileLines(fileText)) {
        const QStringList fields = line.split(u'\t');
        if (fields.size() < 2 || fields[0].isEmpty())
            continue;
        const QStringList keys =
            fields.size() > 2 ? fields[2].split(u' ', Qt::SkipEmptyParts) : QStringList();
        topics.append({fields[0], fields[1], keys});
    }
    return topics;
}

QStringList sortedTopics(QStringList topics) {
    std::stable_sort(topics.begin(), topics.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    return topics;
}

ReferenceBook ReferenceBook::shipped() {
    registerReferenceResources();
    QList<ReferenceTopic> topics = parseTopicFile(readResource(QStringLiteral("themen.txt")));
    QHash<QString, ReferencePage> pages;
    for (const ReferenceTopic& topic : topics) {
        if (pages.contains(topic.pageFile))
            continue;
        if (const auto page = parseReferencePage(readResource(topic.pageFile)))
            pages.insert(topic.pageFile, *page);
    }
    return ReferenceBook(std::move(topics), std::move(pages));
}

ReferenceBook::ReferenceBook(QList<ReferenceTopic> topics,
                             QHash<QString, ReferencePage> pagesByFile)
    : topics_(std::move(topics)), pagesByFile_(std::move(pagesByFile)) {}

QStringList ReferenceBook::topics() const {
    QStringList names;
    for (const ReferenceTopic& topic : topics_)
        names << topic.topic;
    return names;
}

std::optional<ReferencePage> ReferenceBook::page(const QString& topic) const {
    for (const ReferenceTopic& entry : topics_) {
        if (entry.topic == topic) {
            const auto found = pagesByFile_.constFind(entry.pageFile);
            if (found != pagesByFile_.constEnd())
                return *found;
            return std::nullopt;
        }
    }
    return std::nullopt;
}

std::optional<QString> ReferenceBook::topicForKeys(const QStringList& keys) const {
    for (const QString& key : keys) {
        for (const ReferenceTopic& entry : topics_) {
            if (entry.keys.contains(key))
                return entry.topic;
        }
    }
    return std::nullopt;
}
