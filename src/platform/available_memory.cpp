/*
 * Works out how many bytes the program may still allocate, as the least of three bounds: the
 * machine's available memory, what the address-space and data rlimits leave after the program's
 * current sizes, and what each memory control group from the program's own up to the root leaves
 * after its usage. Every bound is read from text files below a root prefix, so tests can point it
 * at a made-up /proc and /sys. A process or group limit that is absent or unreadable stays at the
 * unlimited value and so drops out of the minimum.
 */
#include "platform/available_memory.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <limits>
#include <sys/resource.h>
#include <unistd.h>

namespace {

constexpr qint64 unlimited = std::numeric_limits<qint64>::max();

// Reads at most the first 64 KiB; a file that cannot be opened gives empty bytes, which the
// parsers below treat as an absent field.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(1 << 16) : QByteArray();
}

// A "Name:   123 kB" field of /proc/meminfo or /proc/self/status, in bytes; -1 if absent.
qint64 kilobyteField(const QByteArray& text, const char* field) {
    // For "MemAvailable:   123 kB" the rest after the field trims to "123 kB", whose first word
    // gives 123 * 1024 = 125952; a field that is present but not numeric gives 0.
    for (const QByteArray& line : text.split('\n')) {
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').first().toLongLong() * 1024;
    }
    return -1;
}

qint64 machineAvailable(const QString& root) {
    if (const qint64 available =
            kilobyteField(fileBytes(root + QStringLiteral("/proc/meminfo")), "MemAvailable:");
        available > 0)
        return available;
    // Without a positive MemAvailable (missing file, missing field or zero), the free pages times
    // the page size are used instead.
    return qint64(sysconf(_SC_AVPHYS_PAGES)) * sysconf(_SC_PAGESIZE);
}

struct ProcessLimit {
    int resource;
    const char* usedField; // of /proc/self/status
};

constexpr ProcessLimit processLimits[] = {
    {RLIMIT_AS, "VmSize:"},
    {RLIMIT_DATA, "VmData:"},
};

qint64 processLimitsLeave(const QString& root) {
    const QByteArray status = fileBytes(root + QStringLiteral("/proc/self/status"));
    qint64 left = unlimited;
    for (const ProcessLimit& limit : processLimits) {
        rlimit value{};
        if (getrlimit(limit.resource, &value) != 0 || value.rlim_cur == RLIM_INFINITY)
            continue;
        // A missing usage field counts as 0 used, so the whole limit is left.
        const qint64 used = std::max<qint64>(0, kilobyteField(status, limit.usedField));
        left = std::min(left, qint64(value.rlim_cur) - used);
    }
    return left;
}

struct GroupLayout {
    QByteArray controllers; // as /proc/self/cgroup names them
    const char* folder;     // below /sys/fs/cgroup
    const char* limitFile;
    const char* usageFile;
};

// The unified hierarchy first, then the older memory controller.
const GroupLayout groupLayouts[] = {
    {"", "", "memory.max", "memory.current"},
    {"memory", "/memory", "memory.limit_in_bytes", "memory.usage_in_bytes"},
};

// What each control group from the program's own up to the root leaves.
qint64 groupLimitsLeave(const QString& root) {
    qint64 left = unlimited;
    for (const QByteArray& line :
         fileBytes(root + QStringLiteral("/proc/self/cgroup")).split('\n')) {
        const QList<QByteArray> fields = line.split(':');
        if (fields.size() < 3)
            continue;
        for (const GroupLayout& layout : groupLayouts) {
            // A unified line such as "0::/user.slice" has an empty controller list, which splits
            // to one empty name and so matches the first layout; an older line matches the second
            // layout only when "memory" is among its comma-separated controllers.
            if (!fields[1].split(',').contains(layout.controllers))
                continue;
            QString group = QString::fromUtf8(fields.mid(2).join(':'));
            const QString mount =
                root + QStringLiteral("/sys/fs/cgroup") + QLatin1String(layout.folder);
            for (;;) {
                const QString folder = QDir::cleanPath(mount + QLatin1Char('/') + group);
                bool limited = false;
                const qint64 limit =
                    fileBytes(folder + QLatin1Char('/') + QLatin1String(layout.limitFile))
                        .trimmed()
                        .toLongLong(&limited);
                // A unified group without a limit holds "max", which does not parse, so that group
                // adds no bound while its parents are still read.
                if (limited) {
                    const qint64 used =
                        fileBytes(folder + QLatin1Char('/') + QLatin1String(layout.usageFile))
                            .trimmed()
                            .toLongLong();
                    left = std::min(left, limit - used);
                }
                // For the group "/a/b" the loop reads /a/b, /a and then /, and stops after the
                // root; an empty group is read once, as the mount itself.
                const QString parent = QDir::cleanPath(group + QStringLiteral("/.."));
                if (group.isEmpty() || group == QLatin1String("/") || parent == group)
                    break;
                group = parent;
            }
        }
    }
    return left;
}

} // namespace

qint64 availableMemoryBytes(const QString& root) {
    const qint64 least =
        std::min({machineAvailable(root), processLimitsLeave(root), groupLimitsLeave(root)});
    // Usage above a limit makes that bound negative; the result is then raised to zero.
    return std::max<qint64>(0, least);
}

qint64 availableMemoryBytes() {
    return availableMemoryBytes(QString());
}
