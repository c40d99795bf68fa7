#include "platform/file_io.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSaveFile>
#include <cerrno>

namespace {

// Only regular files are read: a FIFO would block the open, a device never ends.
std::optional<Failure> unreadableKind(const QFileInfo& info) {
    if (info.isDir())
        return failureWithCode(FailureCode::PathFileAccessError);
    if (!info.isFile())
        return Failure{FailureCode::PathFileAccessError,
                       QStringLiteral("Die Datei ist keine gewöhnliche Datei")};
    if (info.size() > largestReadableFile)
        return Failure{FailureCode::OutOfMemory,
                       QStringLiteral("Die Datei ist zu groß für den Editor")};
    return std::nullopt;
}

// The failure of an open for writing. A temporary file that cannot be created beside a
// file that exists is the folder's failure, not a missing file.
Failure openForWritingFailure(const QString& path, const QSaveFile& file, int errorNumber) {
    const QFileInfo info(path);
    if (!info.absoluteDir().exists())
        return failureWithCode(FailureCode::PathNotFound);
    if (errorNumber == ENOENT && info.exists())
        return failureWithCode(FailureCode::PathFileAccessError);
    return failureFromFile(file, errorNumber);
}

} // namespace

std::optional<Failure> readFileWhole(const QString& path, QByteArray& bytes) {
    const QFileInfo info(path);
    if (info.exists()) {
        if (auto failure = unreadableKind(info))
            return failure;
    }
    QFile file(path);
    errno = 0;
    if (!file.open(QIODevice::ReadOnly)) {
        if (!QFileInfo::exists(path))
            return failureWithCode(info.absoluteDir().exists() ? FailureCode::FileNotFound
                                                               : FailureCode::PathNotFound);
        return failureFromFile(file, errno);
    }
    bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return failureFromFile(file, errno);
    return std::nullopt;
}

std::optional<Failure> writeFileWhole(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    // A writable file in a folder that allows no new files is written in place.
    file.setDirectWriteFallback(true);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        return openForWritingFailure(path, file, errno);
    // The commit does not notice a failed flush of the device's own buffer, so every
    // write and the flush are checked before the file replaces the old one.
    errno = 0;
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const int error = errno;
        file.cancelWriting();
        return failureFromFile(file, error);
    }
    errno = 0;
    if (!file.commit())
        return failureFromFile(file, errno);
    return std::nullopt;
}

std::optional<Failure> removeFileIfExists(const QString& path) {
    QFile file(path);
    if (!file.exists())
        return std::nullopt;
    errno = 0;
    if (!file.remove())
        return failureFromFile(file, errno);
    return std::nullopt;
}

std::optional<Failure> copyFileReplacing(const QString& source, const QString& target) {
    QFile from(source);
    errno = 0;
    if (!from.open(QIODevice::ReadOnly)) {
        if (!QFileInfo::exists(source))
            return failureWithCode(FailureCode::FileNotFound);
        return failureFromFile(from, errno);
    }
    QSaveFile to(target);
    errno = 0;
    if (!to.open(QIODevice::WriteOnly)) {
        if (!QFileInfo(target).absoluteDir().exists())
            return failureWithCode(FailureCode::PathNotFound);
        return failureFromFile(to, errno);
    }
    constexpr qint64 chunkSize = 1 << 16;
    QByteArray chunk(chunkSize, Qt::Uninitialized);
    for (;;) {
        errno = 0;
        const qint64 read = from.read(chunk.data(), chunkSize);
        if (read < 0) {
            const Failure failure = failureFromFile(from, errno);
            to.cancelWriting();
            return failure;
        }
        if (read == 0)
            break;
        errno = 0;
        if (to.write(chunk.constData(), read) != read) {
            const Failure failure = failureFromFile(to, errno);
            to.cancelWriting();
            return failure;
        }
    }
    errno = 0;
    if (!to.commit())
        return failureFromFile(to, errno);
    return std::nullopt;
}

FileStamp stampOf(const QString& path, const QByteArray& bytes) {
    const QFileInfo info(path);
    return {path, info.size(), info.lastModified(), qHash(bytes)};
}

bool changedSince(const FileStamp& stamp) {
    const QFileInfo info(stamp.path);
    if (!info.isFile())
        return false;
    if (info.size() == stamp.size && info.lastModified() == stamp.modified)
        return false;
    QByteArray bytes;
    if (readFileWhole(stamp.path, bytes))
        return false;
    return bytes.size() != stamp.size || qHash(bytes) != stamp.hash;
}

QString existingCurrentFolder() {
    const QString current = QDir::currentPath();
    if (!current.isEmpty() && QFileInfo(current).isDir())
        return current;
    // The system still names a deleted working folder, marked as deleted.
    QString folder = QFile::symLinkTarget(QStringLiteral("/proc/self/cwd"));
    folder.remove(QRegularExpression(QStringLiteral(" \\(deleted\\)$")));
    while (!folder.isEmpty() && !QFileInfo(folder).isDir()) {
        const QString parent = QFileInfo(folder).absolutePath();
        if (parent == folder)
            return QString();
        folder = parent;
    }
    return folder;
}
