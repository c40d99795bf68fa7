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
