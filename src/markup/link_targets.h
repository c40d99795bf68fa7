#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

// What a link in an attribute points to, as far as the checker can look: an anchor of the
// document itself or a file beside it. Links with a scheme ("https:", "mailto:") or from the
// root ("/") point elsewhere and are not looked at.
struct LinkTarget {
    enum Kind { Elsewhere, InDocument, File };
    Kind kind = Elsewhere;
    QString path;        // File: the path as written, without query and fragment, decoded
    QByteArray fragment; // without "#"
};

LinkTarget linkTarget(const QByteArray& url);

// The addresses of the candidates of a srcset attribute.
QList<QByteArray> srcsetUrls(const QByteArray& srcset);

// The files links point to, each looked at once per check.
class LinkTargets {
public:
    // The path against the document's folder; both separators are accepted.
    QString resolve(const QString& folder, const QString& path) const;
    bool exists(const QString& path);
    // An HTML page whose anchors can be read.
    bool isPage(const QString& path) const;
    // The ids and anchor names of a page.
    const QSet<QByteArray>& anchorsOf(const QString& path);

private:
    QHash<QString, bool> exists_;
    QHash<QString, QSet<QByteArray>> anchors_;
};

// The ids and anchor names of an HTML text in UTF-8.
QSet<QByteArray> anchorsOfPage(const QByteArray& utf8);
