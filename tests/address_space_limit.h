#pragma once

#include <QFile>
#include <sys/resource.h>

// AddressSanitizer reserves and maps memory of its own as it goes: under a tight limit
// it stops the program where the program itself would have coped.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool addressSpaceLimitsWork = false;
#else
inline constexpr bool addressSpaceLimitsWork = true;
#endif

// While the object lives, the process may map only `headroom` bytes beyond what it maps
// now (as under ulimit -v).
class AddressSpaceLimit {
public:
    explicit AddressSpaceLimit(qint64 headroom) {
        getrlimit(RLIMIT_AS, &saved_);
        rlimit limited = saved_;
        limited.rlim_cur = rlim_t(mappedBytes() + headroom);
        setrlimit(RLIMIT_AS, &limited);
    }
    ~AddressSpaceLimit() { setrlimit(RLIMIT_AS, &saved_); }
    AddressSpaceLimit(const AddressSpaceLimit&) = delete;
    AddressSpaceLimit& operator=(const AddressSpaceLimit&) = delete;

    static qint64 mappedBytes() {
        QFile status(QStringLiteral("/proc/self/status"));
        if (!status.open(QIODevice::ReadOnly))
            return 0;
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("VmSize:"))
                return line.mid(7).trimmed().split(' ').first().toLongLong() * 1024;
        }
        return 0;
    }

private:
    rlimit saved_{};
};
