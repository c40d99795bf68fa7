#pragma once

#include <QString>

class QFileDevice;

// A failure caught by a handler: the code decides what the caller does next,
// the text is the first line of the standard error message.
struct Failure {
    int code = 0;
    QString text;
};

namespace FailureCode {
inline constexpr int InvalidCall = 5;
inline constexpr int OutOfMemory = 7;
inline constexpr int FileNotFound = 53;
inline constexpr int PastEndOfFile = 62;
inline constexpr int DeviceUnavailable = 68;
inline constexpr int PermissionDenied = 70;
inline constexpr int DiskNotReady = 71;
inline constexpr int PathFileAccessError = 75;
inline constexpr int PathNotFound = 76;
inline constexpr int Cancelled = 32755;
} // namespace FailureCode

// Maps an errno value onto the program's failure codes, with the system's text.
Failure failureFromErrno(int errorNumber);

// Maps the last error of a file device; the errno of the failed call is used when known.
Failure failureFromFile(const QFileDevice& file, int errorNumber = 0);

Failure failureWithCode(int code);

// "<text>" CR "Laufzeit-Fehlercode: " <code>
QString standardErrorText(const Failure& failure);
