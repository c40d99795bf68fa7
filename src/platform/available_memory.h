#pragma once

#include <QString>
#include <QtGlobal>

// The memory this program can still take without swapping or being stopped, in bytes: the
// least of the machine's free memory (with what the system can reclaim at once), what the
// address-space and data limits (ulimit -v, -d) leave beside what the program maps, and
// what the memory limits of its control groups (a container's memory.max) leave beside
// what the group already uses.
qint64 availableMemoryBytes();

// The same with /proc and /sys read below root (for tests).
qint64 availableMemoryBytes(const QString& root);
