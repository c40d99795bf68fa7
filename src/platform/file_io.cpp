/*
 * Reads and writes whole files and tells whether a file changed since it was read or written.
 * Reading opens only regular files, without blocking, caps their size at largestReadableFile and,
 * in FileReader, hashes the content piece by piece with ContentHash so that stamp() can describe
 * it. Writing goes through QSaveFile, or through a temporary file and a rename for names Qt cannot
 * reach, and fills in a FileStamp whose size and hash changedSince later compares with a fresh
 * read. Each failure is built from the errno captured right after the failed call, which is why
 * errno is cleared before those calls.
 */
#include "platform/file_io.h"

#include "platform/file_names.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSaveFile>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

Failure notARegularFile() {
    return {FailureCode::PathFileAccessError,
            QStringLiteral("Die Datei ist keine gewöhnliche Datei")};
}

// Only regular files are read: a FIFO would block the open, a device never ends.
std::optional<Failure> unreadableKind(const QFileInfo& info) {
    // A folder gets the plain access error; sockets, FIFOs and devices get the not-a-regular-file
    // text; only a regular file can still be refused for its size.
    if (info.isDir())
        return failureWithCode(FailureCode::PathFileAccessError);
    if (!info.isFile())
        return notARegularFile();
    if (info.size() > largestReadableFile)
        return fileTooLarge();
    return std::nullopt;
}

} // namespace

std::optional<Failure> openRegularFile(QFile& file, const QString& path) {
    errno = 0;
    // O_NONBLOCK keeps the open of a FIFO from waiting for a writer, and O_NOCTTY keeps a terminal
    // from becoming the controlling one.
    const int fd =
        ::open(encodeFileName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return failureFromErrno(errno);
    struct stat info {};
    // The kind is checked again on the open descriptor, since the path may have been replaced
    // after an earlier QFileInfo check.
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return notARegularFile();
    }
    // With AutoCloseHandle the QFile closes the descriptor from now on; only when this open fails
    // is it closed by hand.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return failureFromFile(file, errno);
    }
    return std::nullopt;
}

namespace {

std::optional<Failure> openForReading(QFile& file, const QString& path) {
    const QFileInfo info(path);
    // The pre-check runs only for paths that exist, so a missing file reaches the open and its
    // ENOENT.
    if (info.exists()) {
        if (auto failure = unreadableKind(info))
            return failure;
    }
    if (auto failure = openRegularFile(file, path)) {
        // When the path is gone, the answer depends on its folder: FileNotFound if the folder
        // exists, PathNotFound otherwise.
        if (!QFileInfo::exists(path))
            return failureWithCode(info.absoluteDir().exists() ? FailureCode::FileNotFound
                                                               : FailureCode::PathNotFound);
        return failure;
    }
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

Failure fileTooLarge() {
    return {FailureCode::OutOfMemory, QStringLiteral("Die Datei ist zu groß für den Editor")};
}

std::optional<Failure> readFileWhole(const QString& path, QByteArray& bytes) {
    QFile file;
    if (auto failure = openForReading(file, path))
        return failure;
    bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return failureFromFile(file, errno);
    return std::nullopt;
}

std::optional<Failure> FileReader::open(const QString& path) {
    path_ = path;
    return openForReading(file_, path);
}

QByteArray FileReader::next() {
    // An empty result means the end, a failure or a file never opened; callers tell these apart
    // through failure().
    if (failure_ || !file_.isOpen())
        return {};
    errno = 0;
    QByteArray piece = file_.read(filePiece);
    if (file_.error() != QFileDevice::NoError) {
        failure_ = failureFromFile(file_, errno);
        return {};
    }
    size_ += piece.size();
    // The size is checked as it grows, since the file may have grown beyond what the check before
    // the open saw.
    if (size_ > largestReadableFile) {
        failure_ = fileTooLarge();
        return {};
    }
    hash_.add(piece);
    return piece;
}

FileStamp FileReader::stamp() const {
    return {path_, size_, QFileInfo(path_).lastModified(), hash_.value()};
}

// Chained over whole pieces of filePiece bytes and the shorter rest, however the bytes
// arrive.
void ContentHash::add(QByteArrayView bytes) {
    while (!bytes.isEmpty()) {
        // With nothing pending, a full piece is hashed straight from the input without being
        // copied.
        if (partial_.isEmpty() && bytes.size() >= filePiece) {
            hash_ = qHash(bytes.first(filePiece), hash_);
            bytes = bytes.sliced(filePiece);
            continue;
        }
        // Otherwise bytes fill the pending piece up to filePiece. With filePiece N, adding 1.5N
        // and then 0.5N hashes one N in the first call, holds 0.5N, and completes the second piece
        // in the next call: the same chain as adding 2N at once.
        const qsizetype taken = std::min(bytes.size(), filePiece - partial_.size());
        partial_.append(bytes.first(taken));
        bytes = bytes.sliced(taken);
        if (partial_.size() == filePiece) {
            hash_ = qHash(QByteArrayView(partial_), hash_);
            partial_.truncate(0);
        }
    }
}

size_t ContentHash::value() const {
    // The pending rest is folded in without being consumed, so value() can be asked at any time
    // and later adds continue the same chain.
    return partial_.isEmpty() ? hash_ : qHash(QByteArrayView(partial_), hash_);
}

std::optional<Failure> writeFileWhole(const QString& path, const QByteArray& bytes) {
    FileStamp stamp;
    bool written = false;
    // The first call returns the bytes and marks them written, the second returns empty and ends
    // the loop; empty bytes end it at once and leave an empty file.
    return writeFileInPieces(
        path, [&] { return std::exchange(written, true) ? QByteArray() : bytes; }, stamp);
}

namespace {

// Writes a file whose name Qt cannot reach (bytes that are not UTF-8) by the system
// calls, as QSaveFile does: a temporary file beside it, renamed once written and flushed.
std::optional<Failure> writeUnreachableName(const QString& path,
                                            const std::function<QByteArray()>& nextPiece,
                                            ContentHash& hash, qint64& size) {
    const QByteArray target = encodeFileName(path);
    const qsizetype slash = target.lastIndexOf('/');
    // The temporary file sits in the target's folder, so the rename stays within one file system;
    // a name without a slash puts it in the current folder.
    QByteArray temporary = (slash < 0 ? QByteArray() : target.left(slash + 1)) + ".tessilor-XXXXXX";
    errno = 0;
    const int fd = mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return failureFromErrno(errno == ENOENT ? ENOTDIR : errno);
    const auto abandoned = [&](int error) {
        ::close(fd);
        ::unlink(temporary.constData());
        return failureFromErrno(error);
    };
    struct stat replaced {};
    // An existing target passes its permission bits on to the replacement; without one the
    // temporary file keeps the mode mkostemp gave it.
    if (stat(target.constData(), &replaced) == 0 && fchmod(fd, replaced.st_mode & 07777) != 0)
        return abandoned(errno);
    for (QByteArray piece = nextPiece(); !piece.isEmpty(); piece = nextPiece()) {
        for (qsizetype done = 0; done < piece.size();) {
            const ssize_t written = ::write(fd, piece.constData() + done, piece.size() - done);
            if (written < 0 && errno != EINTR)
                return abandoned(errno);
            // A write interrupted with EINTR is retried, and a partial write continues from the
            // byte where it stopped.
            done += std::max<ssize_t>(written, 0);
        }
        hash.add(piece);
        size += piece.size();
    }
    // The data is flushed to the disk before the rename, so the target is not renamed onto data
    // still held only in memory.
    if (fsync(fd) != 0)
        return abandoned(errno);
    if (::close(fd) != 0 || ::rename(temporary.constData(), target.constData()) != 0) {
        const int error = errno;
        ::unlink(temporary.constData());
        return failureFromErrno(error);
    }
    return std::nullopt;
}

} // namespace

std::optional<Failure> writeFileInPieces(const QString& path,
                                         const std::function<QByteArray()>& nextPiece,
                                         FileStamp& stamp) {
    if (!reachableByQt(path)) {
        ContentHash hash;
        qint64 size = 0;
        if (auto failure = writeUnreachableName(path, nextPiece, hash, size))
            return failure;
        // The modified time stays null, so changedSince never finds it equal and always decides by
        // reading the file again.
        stamp = {path, size, QDateTime(), hash.value()};
        return std::nullopt;
    }
    QSaveFile file(path);
    // A writable file in a folder that allows no new files is written in place.
    file.setDirectWriteFallback(true);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        return openForWritingFailure(path, file, errno);
    // The commit does not notice a failed flush of the device's own buffer, so every
    // write and the flush are checked before the file replaces the old one.
    const auto abandoned = [&file] {
        const int error = errno;
        file.cancelWriting();
        return failureFromFile(file, error);
    };
    ContentHash hash;
    qint64 size = 0;
    for (QByteArray piece = nextPiece(); !piece.isEmpty(); piece = nextPiece()) {
        errno = 0;
        // A short write counts as a failure; cancelWriting drops the new content and leaves the
        // old file in place.
        if (file.write(piece) != piece.size())
            return abandoned();
        hash.add(piece);
        size += piece.size();
    }
    errno = 0;
    if (!file.flush())
        return abandoned();
    errno = 0;
    if (!file.commit())
        return failureFromFile(file, errno);
    // The stamp is taken after the commit, so its time is that of the file now in place.
    stamp = {path, size, QFileInfo(path).lastModified(), hash.value()};
    return std::nullopt;
}

std::optional<Failure> removeFileIfExists(const QString& path) {
    QFile file(path);
    // A file that does not exist is no failure.
    if (!file.exists())
        return std::nullopt;
    errno = 0;
    if (!file.remove())
        return failureFromFile(file, errno);
    return std::nullopt;
}

bool changedSince(const FileStamp& stamp) {
    const QFileInfo info(stamp.path);
    // A file that no longer exists, or is not a regular file, counts as unchanged.
    if (!info.isFile())
        return false;
    // Equal size and time are trusted without reading; otherwise the content decides, so a file
    // touched but unchanged is not reported as changed.
    if (info.size() == stamp.size && info.lastModified() == stamp.modified)
        return false;
    FileReader reader;
    // A file that cannot be opened or read again counts as unchanged, not as changed.
    if (reader.open(stamp.path))
        return false;
    while (!reader.next().isEmpty()) {
    }
    if (reader.failure())
        return false;
    const FileStamp now = reader.stamp();
    return now.size != stamp.size || now.hash != stamp.hash;
}

QString existingCurrentFolder() {
    const QString current = QDir::currentPath();
    if (!current.isEmpty() && QFileInfo(current).isDir())
        return current;
    // The system still names a deleted working folder, marked as deleted.
    QString folder = QFile::symLinkTarget(QStringLiteral("/proc/self/cwd"));
    folder.remove(QRegularExpression(QStringLiteral(" \\(deleted\\)$")));
    // From the deleted folder's name the walk climbs to the nearest folder that exists; reaching
    // the top without one, or an empty link target, gives an empty result.
    while (!folder.isEmpty() && !QFileInfo(folder).isDir()) {
        const QString parent = QFileInfo(folder).absolutePath();
        if (parent == folder)
            return QString();
        folder = parent;
    }
    return folder;
}

std::optional<Failure> copyFileReplacing(const QString& source, const QString& target) {
    QFile from;
    // The source goes through the regular-file open, but not through the size limit of reading.
    if (auto failure = openRegularFile(from, source))
        return failure;
    // QSaveFile gives the copy the permissions of the file it replaces.
    QSaveFile to(target);
    errno = 0;
    if (!to.open(QIODevice::WriteOnly))
        return openForWritingFailure(target, to, errno);
    const auto abandoned = [&to](const QFileDevice& failed) {
        // The failure is built before cancelWriting, so neither errno nor the device's error has
        // been touched by the cancel yet.
        const Failure failure = failureFromFile(failed, errno);
        to.cancelWriting();
        return failure;
    };
    QByteArray chunk(filePiece, Qt::Uninitialized);
    for (;;) {
        errno = 0;
        const qint64 read = from.read(chunk.data(), chunk.size());
        if (read < 0)
            return abandoned(from);
        if (read == 0)
            break;
        errno = 0;
        // A short write to the copy abandons it with the target's error, while a failed read uses
        // the source's error.
        if (to.write(chunk.constData(), read) != read)
            return abandoned(to);
    }
    // As for documents: the commit does not notice a failed flush of the last piece.
    errno = 0;
    if (!to.flush())
        return abandoned(to);
    errno = 0;
    if (!to.commit())
        return failureFromFile(to, errno);
    return std::nullopt;
}
