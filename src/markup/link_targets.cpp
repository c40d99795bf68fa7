/*
 * Classifies the URLs found in link attributes and checks the files they name. linkTarget sorts an
 * attribute value into an in-document fragment, a relative file path with its fragment, or
 * anything else. srcsetUrls pulls the candidate addresses out of a srcset value. LinkTargets
 * resolves a relative path against a folder and caches, per path, whether the file exists and
 * which ids and anchor names it declares, so a page that is linked many times is read and parsed
 * once. anchorsOfPage walks the libgumbo tree of a UTF-8 page to collect those names.
 */
#include "markup/link_targets.h"

#include "codec/windows1252.h"
#include "markup/parsed_html.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>
#include <vector>

namespace {

// Pages larger than this are not read for their anchors.
constexpr qint64 largestPage = 32 << 20;

// These are the five HTML blank characters. Unlike QByteArray::trimmed, this set leaves a vertical
// tab in place.
bool isHtmlBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

QByteArray htmlTrimmed(const QByteArray& text) {
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && isHtmlBlank(text[from]))
        ++from;
    while (to > from && isHtmlBlank(text[to - 1]))
        --to;
    return text.mid(from, to - from);
}

// Bytes that decode as UTF-8 without error are passed through unchanged. Any other bytes are read
// as Windows-1252 and re-encoded, so a page in a legacy encoding still reaches the parser as
// UTF-8.
QByteArray utf8Of(const QByteArray& bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder(bytes);
    return decoder.hasError() ? windows1252::decode(bytes).toUtf8() : bytes;
}

} // namespace

// Example: "  page.html?x=1#top " trims to "page.html?x=1#top". The hash is at 13 and the path is
// cut at the '?' to "page.html", giving kind File with fragment "top". A bare "#" gives Elsewhere,
// because its fragment is empty.
LinkTarget linkTarget(const QByteArray& url) {
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*:"));
    const QByteArray written = htmlTrimmed(url);
    LinkTarget target;
    if (written.isEmpty())
        return target;
    const qsizetype hash = written.indexOf('#');
    if (hash == 0) {
        target.fragment = written.mid(1);
        target.kind = target.fragment.isEmpty() ? LinkTarget::Elsewhere : LinkTarget::InDocument;
        return target;
    }
    // The scheme test only sees the first 40 bytes, so a colon further on does not make the link
    // count as having a scheme.
    if (written.startsWith('/') || written.startsWith('\\') ||
        scheme.match(QString::fromUtf8(written.left(40))).hasMatch())
        return target;
    QByteArray path = hash < 0 ? written : written.left(hash);
    if (const qsizetype query = path.indexOf('?'); query >= 0)
        path.truncate(query);
    // A value that is only a query, such as "?a=1", leaves an empty path and stays Elsewhere.
    if (path.isEmpty())
        return target;
    target.kind = LinkTarget::File;
    // Percent escapes are decoded before the bytes are read as UTF-8, so "a%20b.html" names the
    // file "a b.html". The fragment keeps its escapes.
    target.path = QString::fromUtf8(QByteArray::fromPercentEncoding(path));
    target.fragment = hash < 0 ? QByteArray() : written.mid(hash + 1);
    return target;
}

// Each candidate is an address, which is a run without blanks, optionally followed by a descriptor
// up to the next comma. For "a.png 1x, b.png, c.png 2x" the result is a.png (its descriptor
// skipped to the comma), then b.png (its trailing comma ends the candidate at once), then c.png. A
// comma inside an address stays part of it.
QList<QByteArray> srcsetUrls(const QByteArray& srcset) {
    QList<QByteArray> urls;
    qsizetype at = 0;
    while (at < srcset.size()) {
        while (at < srcset.size() && (isHtmlBlank(srcset[at]) || srcset[at] == ','))
            ++at;
        const qsizetype start = at;
        while (at < srcset.size() && !isHtmlBlank(srcset[at]))
            ++at;
        if (at == start)
            break;
        QByteArray url = srcset.mid(start, at - start);
        // A comma at the end of the address separates it from the next candidate.
        const bool lastOfCandidate = url.endsWith(',');
        while (url.endsWith(','))
            url.chop(1);
        if (!url.isEmpty())
            urls.append(url);
        if (lastOfCandidate)
            continue;
        while (at < srcset.size() && srcset[at] != ',')
            ++at;
    }
    return urls;
}

QString LinkTargets::resolve(const QString& folder, const QString& path) const {
    QString written = path;
    // Backslashes become slashes before joining, and cleanPath folds "." and "..". This way
    // differently written links to one file share a key in exists_ and anchors_.
    written.replace(u'\\', u'/');
    return QDir::cleanPath(QDir(folder).filePath(written));
}

bool LinkTargets::exists(const QString& path) {
    // Each path hits the file system once; later calls answer from exists_, so a file that appears
    // or vanishes during the check keeps its first answer.
    auto found = exists_.constFind(path);
    if (found == exists_.cend())
        found = exists_.insert(path, QFileInfo::exists(path));
    return *found;
}

bool LinkTargets::isPage(const QString& path) const {
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == QLatin1String("htm") || suffix == QLatin1String("html") ||
           suffix == QLatin1String("xhtml");
}

const QSet<QByteArray>& LinkTargets::anchorsOf(const QString& path) {
    auto found = anchors_.constFind(path);
    if (found == anchors_.cend()) {
        QFile file(path);
        QSet<QByteArray> anchors;
        // A page above largestPage (32 MiB), or one that cannot be opened, gets an empty set. That
        // set is cached like any other, so the file is not tried again.
        if (file.size() <= largestPage && file.open(QIODevice::ReadOnly))
            anchors = anchorsOfPage(utf8Of(file.readAll()));
        found = anchors_.insert(path, anchors);
    }
    return *found;
}

// Walks the tree depth-first with an explicit stack, so deep nesting does not grow the call stack.
// Text, comment and other non-element nodes are skipped. Every element adds its id and every a
// element also adds its name; duplicates fold into the set.
QSet<QByteArray> anchorsOfPage(const QByteArray& utf8) {
    const ParsedHtml parsed(utf8);
    QSet<QByteArray> anchors;
    std::vector<GumboNode*> stack{parsed.output().root};
    while (!stack.empty()) {
        GumboNode* node = stack.back();
        stack.pop_back();
        if (node->type != GUMBO_NODE_ELEMENT)
            continue;
        const GumboElement& element = node->v.element;
        if (const GumboAttribute* id = gumbo_get_attribute(&element.attributes, "id"))
            anchors.insert(QByteArray(id->value));
        if (element.tag == GUMBO_TAG_A)
            if (const GumboAttribute* name = gumbo_get_attribute(&element.attributes, "name"))
                anchors.insert(QByteArray(name->value));
        for (unsigned i = 0; i < element.children.length; ++i)
            stack.push_back(static_cast<GumboNode*>(element.children.data[i]));
    }
    return anchors;
}
