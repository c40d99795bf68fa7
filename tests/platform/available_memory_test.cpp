/*
 * Tests availableMemoryBytes against a fake proc and sys tree built under a temporary root. The
 * expected figure is the least of MemAvailable and, for each control group from the process's own
 * up to the root, its limit minus its current use, never below zero. This holds for both the
 * unified hierarchy and the older memory controller. A second test checks that a process
 * address-space limit bounds the figure as well.
 */
#include "address_space_limit.h"
#include "file_helpers.h"
#include "platform/available_memory.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Real rlimits could cap the result below the faked figures, so the table is only checked when
// RLIMIT_AS and RLIMIT_DATA are both unlimited.
bool processUnlimited() {
    rlimit space{};
    rlimit data{};
    return getrlimit(RLIMIT_AS, &space) == 0 && space.rlim_cur == RLIM_INFINITY &&
           getrlimit(RLIMIT_DATA, &data) == 0 && data.rlim_cur == RLIM_INFINITY;
}

TEST(AvailableMemory, TheLeastOfFreeMemoryAndEveryControlGroupLimit) {
    if (!processUnlimited())
        GTEST_SKIP() << "the process runs under an address-space or data limit";
    constexpr qint64 GiB = qint64(1) << 30;
    // MemAvailable is 8388608 kB, that is 8 GiB. With a parent's limit, app.slice leaves 4 - 3 = 1
    // GiB and ed.scope leaves 3 - 1 = 2 GiB, so 1 GiB wins. The memory-controller case uses
    // limit_in_bytes minus usage_in_bytes below its own mount: 5 - 2 = 3 GiB. Use beyond the limit
    // gives 0, not a negative figure.
    const struct {
        const char* name;
        const char* cgroup;                                // /proc/self/cgroup
        std::vector<std::pair<const char*, qint64>> files; // below sys/fs/cgroup
        qint64 expected;
    } cases[] = {
        {"no groups", "", {}, 8 * GiB},
        {"unified, unlimited",
         "0::/app.slice/ed.scope\n",
         {{"app.slice/ed.scope/memory.current", GiB}},
         8 * GiB},
        {"unified, own limit",
         "0::/app.slice/ed.scope\n",
         {{"app.slice/ed.scope/memory.max", 3 * GiB}, {"app.slice/ed.scope/memory.current", GiB}},
         2 * GiB},
        {"unified, a parent's limit",
         "0::/app.slice/ed.scope\n",
         {{"app.slice/memory.max", 4 * GiB},
          {"app.slice/memory.current", 3 * GiB},
          {"app.slice/ed.scope/memory.max", 3 * GiB},
          {"app.slice/ed.scope/memory.current", GiB}},
         GiB},
        {"a container's own root",
         "0::/\n",
         {{"memory.max", 2 * GiB}, {"memory.current", GiB / 2}},
         GiB + GiB / 2},
        {"memory controller",
         "5:cpu,cpuacct:/\n4:memory:/user/anna\n",
         {{"memory/user/anna/memory.limit_in_bytes", 5 * GiB},
          {"memory/user/anna/memory.usage_in_bytes", 2 * GiB}},
         3 * GiB},
        {"used beyond the limit",
         "0::/eng\n",
         {{"eng/memory.max", GiB}, {"eng/memory.current", 2 * GiB}},
         0},
    };
    for (const auto& c : cases) {
        QTemporaryDir root;
        QDir(root.path()).mkpath(QStringLiteral("proc/self"));
        writeBytes(root.filePath(QStringLiteral("proc/meminfo")),
                   "MemTotal:       16777216 kB\nMemAvailable:    8388608 kB\n");
        writeBytes(root.filePath(QStringLiteral("proc/self/cgroup")), c.cgroup);
        // The unified hierarchy names an unlimited group's limit "max".
        QDir(root.path()).mkpath(QStringLiteral("sys/fs/cgroup"));
        // Written for every case, so each one finds a root file; the container case then
        // overwrites it with its own 2 GiB limit.
        writeBytes(root.filePath(QStringLiteral("sys/fs/cgroup/memory.max")), "max\n");
        for (const auto& [name, value] : c.files) {
            const QString file =
                root.filePath(QStringLiteral("sys/fs/cgroup/") + QLatin1String(name));
            QDir().mkpath(QFileInfo(file).absolutePath());
            writeBytes(file, QByteArray::number(value) + '\n');
        }
        EXPECT_EQ(availableMemoryBytes(root.path()), c.expected) << c.name;
    }
}

// With an AddressSpaceLimit of 100 MiB (100 << 20) headroom in place, the figure must be positive
// and at most that headroom.
TEST(AvailableMemory, AnAddressSpaceLimitCounts) {
    if (!addressSpaceLimitsWork)
        GTEST_SKIP() << "no address-space limit under AddressSanitizer";
    constexpr qint64 headroom = 100 << 20;
    const AddressSpaceLimit limit(headroom);
    const qint64 available = availableMemoryBytes();
    EXPECT_LE(available, headroom);
    EXPECT_GT(available, 0);
}

} // namespace
