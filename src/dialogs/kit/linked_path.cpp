/*
 * Pure string work that classifies a picked path against the working folder and forms the text a
 * link gets for each copy choice. split normalises separators, using backslashes for drive-form
 * paths and slashes otherwise. It cuts the folder from the file name and gives the working folder
 * a trailing separator. Comparisons ignore case only for drive-form paths, and nothing here
 * touches the file system.
 */
#include "dialogs/kit/linked_path.h"

#include <QUrl>

namespace {

// A path of the drive form ("C:\...", "\\server\share\...") rather than a POSIX path.
bool isDrivePath(const QString& path) {
    const bool driveLetter =
        path.size() >= 2 && path[0].isLetter() && path[0].unicode() < 128 && path[1] == u':';
    return driveLetter || path.startsWith(QStringLiteral("\\\\"));
}

// The path with one kind of separator: backslashes in the drive form, which accepts both.
QString withSeparators(const QString& path, bool drive) {
    if (!drive)
        return path;
    QString unified = path;
    unified.replace(QLatin1Char('/'), QLatin1Char('\\'));
    return unified;
}

struct SplitPath {
    bool drive = false;
    QString folder;        // with its trailing separator
    QString fileName;      // without folder
    QString workingFolder; // with a trailing separator
};

SplitPath split(const QString& path, const QString& workingFolder) {
    SplitPath parts;
    parts.drive = isDrivePath(path);
    const QChar separator = parts.drive ? QLatin1Char('\\') : QLatin1Char('/');
    const QString unified = withSeparators(path, parts.drive);
    // With no separator lastIndexOf gives -1, so cut is 0: an empty folder and the whole path as
    // the file name.
    const qsizetype cut = unified.lastIndexOf(separator) + 1;
    parts.folder = unified.left(cut);
    parts.fileName = unified.mid(cut);
    parts.workingFolder = withSeparators(workingFolder, parts.drive);
    if (!parts.workingFolder.endsWith(separator))
        parts.workingFolder += separator;
    return parts;
}

Qt::CaseSensitivity folderCase(const SplitPath& parts) {
    return parts.drive ? Qt::CaseInsensitive : Qt::CaseSensitive;
}

QString fileUrl(const QString& path, bool drive) {
    if (!drive)
        return QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
    QString slashed = path;
    slashed.replace(QLatin1Char('\\'), QLatin1Char('/'));
    QUrl url;
    url.setScheme(QStringLiteral("file"));
    if (slashed.startsWith(QStringLiteral("//"))) {
        const qsizetype hostEnd = slashed.indexOf(QLatin1Char('/'), 2);
        // For \\server\share\a.htm the host is "server" and the path "/share/a.htm"; a bare
        // \\server gets the path "/".
        url.setHost(slashed.mid(2, hostEnd < 0 ? -1 : hostEnd - 2));
        url.setPath(hostEnd < 0 ? QStringLiteral("/") : slashed.mid(hostEnd));
    } else {
        // A drive path gets a leading slash so the URL path is absolute, with no host set.
        url.setPath(QLatin1Char('/') + slashed);
    }
    return url.toString(QUrl::FullyEncoded);
}

} // namespace

QString copyChoiceText(CopyChoice choice) {
    static const char* const texts[] = {"kopieren", "relativ", "absolut", "ohne", "Abbruch"};
    // These are the texts that Kopierwahl stores and that takenOver compares against.
    return QString::fromLatin1(texts[static_cast<int>(choice)]);
}

FilePlacement placementOf(const QString& path, const QString& workingFolder) {
    const SplitPath parts = split(path, workingFolder);
    // Equal folders mean the file is already in place; a longer folder with the working folder as
    // prefix lies below it.
    if (parts.folder.compare(parts.workingFolder, folderCase(parts)) == 0)
        return FilePlacement::InWorkingFolder;
    if (parts.folder.startsWith(parts.workingFolder, folderCase(parts)))
        return FilePlacement::Below;
    return FilePlacement::Elsewhere;
}

QString fileNameOf(const QString& path) {
    return split(path, QString()).fileName;
}

QString linkedPathText(CopyChoice choice, const QString& path, const QString& workingFolder) {
    const SplitPath parts = split(path, workingFolder);
    switch (choice) {
    case CopyChoice::Kopieren:
    case CopyChoice::Ohne:
        return parts.fileName;
    case CopyChoice::Relativ: {
        QString relative = (parts.folder + parts.fileName).mid(parts.workingFolder.size());
        if (parts.drive)
            relative.replace(QLatin1Char('\\'), QLatin1Char('/'));
        return relative;
    }
    case CopyChoice::Absolut:
        return fileUrl(parts.folder + parts.fileName, parts.drive);
    case CopyChoice::Abbruch:
        break;
    }
    return {};
}
