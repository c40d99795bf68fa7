/*
 * Builds Failure values from program codes, errno values and Qt file device errors. An errno value
 * is looked up in one table to get the program's code, and each code gets its fixed German text
 * from a second table; both lookups fall back to a default when nothing matches. failureFromFile
 * prefers the errno the caller captured and otherwise maps the device's own error.
 */
#include "platform/failure.h"

#include <QFileDevice>
#include <cerrno>
#include <cstring>

namespace {

struct ErrnoCode {
    int errorNumber;
    int code;
};

constexpr ErrnoCode errnoCodes[] = {
    {ENOENT, FailureCode::FileNotFound},         {ENOTDIR, FailureCode::PathNotFound},
    {EACCES, FailureCode::PermissionDenied},     {EPERM, FailureCode::PermissionDenied},
    {EROFS, FailureCode::PermissionDenied},      {ENXIO, FailureCode::DeviceUnavailable},
    {ENODEV, FailureCode::DeviceUnavailable},    {EIO, FailureCode::DiskNotReady},
    {ENOSPC, FailureCode::PathFileAccessError},  {EDQUOT, FailureCode::PathFileAccessError},
    {EISDIR, FailureCode::PathFileAccessError},  {EBUSY, FailureCode::PathFileAccessError},
    {ETXTBSY, FailureCode::PathFileAccessError}, {ENAMETOOLONG, FailureCode::PathNotFound},
    {ELOOP, FailureCode::PathNotFound},          {EINVAL, FailureCode::InvalidCall},
    {ENOEXEC, FailureCode::InvalidCall},
};

struct CodeText {
    int code;
    const char* text;
};

constexpr CodeText codeTexts[] = {
    {FailureCode::InvalidCall, "Ungültiger Prozeduraufruf oder ungültiges Argument"},
    {FailureCode::OutOfMemory, "Nicht genügend Arbeitsspeicher"},
    {FailureCode::FileNotFound, "Datei nicht gefunden"},
    {FailureCode::PastEndOfFile, "Einlesen hinter Dateiende"},
    {FailureCode::DeviceUnavailable, "Gerät nicht verfügbar"},
    {FailureCode::PermissionDenied, "Zugriff verweigert"},
    {FailureCode::DiskNotReady, "Datenträger nicht bereit"},
    {FailureCode::PathFileAccessError, "Fehler beim Zugriff auf Pfad/Datei"},
    {FailureCode::PathNotFound, "Pfad nicht gefunden"},
    {FailureCode::Cancelled, "Abbrechen gewählt"},
};

int codeForErrno(int errorNumber) {
    for (const auto& entry : errnoCodes) {
        if (entry.errorNumber == errorNumber)
            return entry.code;
    }
    // Any errno not in the table, 0 included, becomes the path/file access error.
    return FailureCode::PathFileAccessError;
}

} // namespace

Failure failureWithCode(int code) {
    for (const auto& entry : codeTexts) {
        if (entry.code == code)
            return {code, QString::fromUtf8(entry.text)};
    }
    // A code without a text in the table keeps its number and gets the generic application text.
    return {code, QStringLiteral("Anwendungs- oder objektdefinierter Fehler")};
}

Failure failureFromErrno(int errorNumber) {
    Failure failure = failureWithCode(codeForErrno(errorNumber));
    // A full disk or an exhausted quota keeps the access-error code 75 but gets the disk-full
    // text.
    if (errorNumber == ENOSPC || errorNumber == EDQUOT)
        failure.text = QStringLiteral("Datenträger voll");
    return failure;
}

Failure failureFromFile(const QFileDevice& file, int errorNumber) {
    if (errorNumber != 0)
        return failureFromErrno(errorNumber);
    switch (file.error()) {
    case QFileDevice::NoError:
        // A device that reports no error still yields the access error, so the caller always gets
        // a failure back.
        return failureWithCode(FailureCode::PathFileAccessError);
    case QFileDevice::PermissionsError:
        return failureWithCode(FailureCode::PermissionDenied);
    case QFileDevice::OpenError:
        // The open error uses errno as it stands at this point; when that is 0, the access error
        // results.
        return failureFromErrno(errno);
    case QFileDevice::ResourceError: {
        Failure failure = failureWithCode(FailureCode::PathFileAccessError);
        // A resource error is reported with the disk-full text under the access-error code, as
        // ENOSPC is.
        failure.text = QStringLiteral("Datenträger voll");
        return failure;
    }
    default:
        return failureWithCode(FailureCode::PathFileAccessError);
    }
}

QString standardErrorText(const Failure& failure) {
    // The text and the code are joined by a carriage return, not a newline.
    return failure.text + QChar(u'\r') + QStringLiteral("Laufzeit-Fehlercode: ") +
           QString::number(failure.code);
}
