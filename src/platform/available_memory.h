#pragma once

#include <QtGlobal>

// The memory the machine can give to this program now without swapping, in bytes:
// free memory and what the system can reclaim at once.
qint64 availableMemoryBytes();
