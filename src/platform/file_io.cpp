#include "platform/file_io.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>

std::optional<Failure> readFileWhole(const QString& path, QByteArray& bytes) {
    QFile file(path);
    errno = 0;
    if (!file.open(QIODevice::ReadOnly)) {
        if (!QFileInfo::exists(path))
            return failureWithCode(QFileInfo(path).absoluteDir().exists()
                                       ? FailureCode::FileNotFound
                                       : FailureCode::PathNotFound);
        return failureFromFile(file, errno);
    }
    if (QFileInfo(path).isDir())
        return failureWithCode(FailureCode::PathFileAccessError);
    bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return failureFromFile(file, errno);
    return std::nullopt;
}

std::optional<Failure> writeFileWhole(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly)) {
        if (!QFileInfo(path).absoluteDir().exists())
            return failureWithCode(FailureCode::PathNotFound);
        return failureFromFile(file, errno);
    }
    if (file.write(bytes) != bytes.size()) {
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
