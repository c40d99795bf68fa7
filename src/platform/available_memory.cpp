#include "platform/available_memory.h"

#include <QFile>
#include <unistd.h>

namespace {

// "MemAvailable:" of /proc/meminfo, in bytes; 0 where the system does not tell it.
qint64 meminfoAvailable() {
    QFile meminfo(QStringLiteral("/proc/meminfo"));
    if (!meminfo.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : meminfo.readAll().split('\n')) {
        if (line.startsWith("MemAvailable:"))
            return line.mid(13).trimmed().split(' ').first().toLongLong() * 1024;
    }
    return 0;
}

} // namespace

qint64 availableMemoryBytes() {
    if (const qint64 available = meminfoAvailable(); available > 0)
        return available;
    return qint64(sysconf(_SC_AVPHYS_PAGES)) * sysconf(_SC_PAGESIZE);
}
