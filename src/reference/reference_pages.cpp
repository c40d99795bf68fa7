/*
 * Parses the shipped element reference: a tab-separated topic file maps topics and tag keys to
 * page files, and each page file is split into its header blocks. shipped registers the Qt
 * resources, reads themen.txt, parses each page file it meets and keeps only the pages that parse,
 * so a topic can stand without a page. ReferenceBook answers every lookup by a linear scan of
 * topics_ in file order.
 */
#include "reference/reference_pages.h"

#include <QFile>
#include <algorithm>

// Resources of a static library are registered by hand, outside any namespace.
static void registerReferenceResources() {
    Q_INIT_RESOURCE(reference);
}

namespace {

const QString resourceFolder = QStringLiteral(":/reference/");

// The file's lines, whatever its line ends; the newline that ends the last line
// starts no line of its own.
QStringList fileLines(QString text) {
    // CR LF becomes LF first; a lone CR stays inside its line. "a\r\nb\n" becomes "a\nb\n", splits
    // into "a", "b" and "", and the trailing empty entry is dropped. An empty text gives one empty
    // line.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList lines = text.split(u'\n');
    if (text.endsWith(u'\n'))
        lines.removeLast();
    return lines;
}

QString readResource(const QString& name) {
    QFile file(resourceFolder + name);
    // A missing resource reads as an empty text, which parseReferencePage rejects for having a
    // single line and parseTopicFile turns into no topics.
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

} // namespace

std::optional<ReferencePage> parseReferencePage(const QString& fileText) {
    enum Block { Syntax, Description, Classification, Attributes, SeeAlso, BlockCount };
    const QString headers[BlockCount] = {
        QStringLiteral("[Syntax]"), QStringLiteral("[Beschreibung]"),
        QStringLiteral("[Einordnung]"), QStringLiteral("[Attribute]"),
        QStringLiteral("[Siehe auch]")};
    const QStringList lines = fileLines(fileText);
    // The title line must not be blank, and the second line must be exactly "[Syntax]", with no
    // blanks around it.
    if (lines.size() < 2 || lines.first().trimmed().isEmpty() || lines[1] != headers[Syntax])
        return std::nullopt;
    // Each block's lines; the headers stand in their order, each at most once.
    QStringList blocks[BlockCount];
    bool present[BlockCount] = {};
    int current = Syntax;
    present[Syntax] = true;
    for (qsizetype i = 2; i < lines.size(); ++i) {
        const int header =
            int(std::find(std::begin(headers), std::end(headers), lines[i]) - std::begin(headers));
        if (header == BlockCount) {
            blocks[current] << lines[i];
            continue;
        }
        // A repeated or earlier header rejects the page: "[Attribute]" (3) followed by
        // "[Einordnung]" (2) fails here.
        if (header <= current)
            return std::nullopt;
        current = header;
        present[current] = true;
    }
    // Only "[Einordnung]" and "[Siehe auch]" may be absent.
    if (!present[Description] || !present[Attributes])
        return std::nullopt;
    QStringList seeAlso;
    for (const QString& topic : blocks[SeeAlso]) {
        if (!topic.trimmed().isEmpty())
            seeAlso << topic.trimmed();
    }
    // The title keeps its blanks; a block with the lines "a" and "" becomes "a\r".
    return ReferencePage{lines.first(),
                         blocks[Syntax].join(u'\r'),
                         blocks[Description].join(u'\r'),
                         blocks[Attributes].join(u'\r'),
                         blocks[Classification].join(u'\r'),
                         seeAlso};
}

QList<ReferenceTopic> parseTopicFile(const QString& fileText) {
    QList<ReferenceTopic> topics;
    for (const QString& line : fileLines(fileText)) {
        const QStringList fields = line.split(u'\t');
        // Lines with fewer than two fields or an empty topic are skipped; a third field is split
        // at spaces into keys, and fields beyond it are ignored.
        if (fields.size() < 2 || fields[0].isEmpty())
            continue;
        const QStringList keys =
            fields.size() > 2 ? fields[2].split(u' ', Qt::SkipEmptyParts) : QStringList();
        topics.append({fields[0], fields[1], keys});
    }
    return topics;
}

QStringList sortedTopics(QStringList topics) {
    // The stable sort keeps names that compare equal regardless of case, such as "B" and "b", in
    // their given order.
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
        // A page file shared by several topics is parsed once; a file that failed to parse is not
        // in pages, so it is read and parsed again for each further topic naming it.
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
        // The first entry with this exact topic decides; when its page is missing the result is
        // empty, without looking at later entries.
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
    // The order of keys outranks the topic order: with the keys "input:checkbox" and "input", a
    // topic filed under "input:checkbox" wins even when an "input" topic stands earlier.
    for (const QString& key : keys) {
        for (const ReferenceTopic& entry : topics_) {
            if (entry.keys.contains(key))
                return entry.topic;
        }
    }
    return std::nullopt;
}
