#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <algorithm>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

inline void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

inline QByteArray readBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A small tmpfs (64 KiB unless told) mounted over a folder while the object lives. Mounting needs
// root; where it is refused, mounted() is false and the test skips.
class SmallDisk {
public:
    explicit SmallDisk(const QString& folder, const QByteArray& size = "64k")
        : folder_(folder.toLocal8Bit()) {
        QDir().mkpath(folder);
        mounted_ = geteuid() == 0 && mount("tmpfs", folder_.constData(), "tmpfs", 0,
                                           ("size=" + size).constData()) == 0;
    }
    ~SmallDisk() {
        if (mounted_)
            umount2(folder_.constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return mounted_; }

    // Takes every free block with a file of the given name.
    void fill(const QString& fillerName = QStringLiteral("voll")) {
        const QByteArray path = folder_ + '/' + fillerName.toLocal8Bit();
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0)
            return;
        const QByteArray block(4096, 'v');
        while (::write(fd, block.constData(), block.size()) > 0) {
        }
        while (::write(fd, "v", 1) > 0) {
        }
        ::close(fd);
    }

    // Takes every free block but the given number of bytes (whole pages).
    void leaveFree(qint64 bytes, const QString& fillerName = QStringLiteral("voll")) {
        fill(fillerName);
        const QByteArray path = folder_ + '/' + fillerName.toLocal8Bit();
        struct stat filled {};
        if (::stat(path.constData(), &filled) == 0)
            static_cast<void>(
                ::truncate(path.constData(), std::max<qint64>(0, filled.st_size - bytes)));
    }

private:
    QByteArray folder_;
    bool mounted_ = false;
};
