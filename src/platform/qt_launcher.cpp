/*
 * Starts a program detached from this process after checking that it resolves to an existing,
 * executable file, and reports any problem as a Failure code.
 */
#include "platform/qt_launcher.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

std::optional<Failure> QtLauncher::start(const QString& program, const QStringList& arguments) {
    if (program.trimmed().isEmpty())
        return failureWithCode(FailureCode::InvalidCall);
    // A name with a slash is taken as a path as it stands; a bare name is searched on the
    // executable path, so a miss there reads as file rather than path not found.
    const bool hasFolder = program.contains(QLatin1Char('/'));
    const QString resolved = hasFolder ? program : QStandardPaths::findExecutable(program);
    if (resolved.isEmpty() || !QFileInfo::exists(resolved))
        return failureWithCode(hasFolder ? FailureCode::PathNotFound : FailureCode::FileNotFound);
    const QFileInfo info(resolved);
    if (info.isDir() || !info.isExecutable())
        return failureWithCode(FailureCode::InvalidCall);
    if (!QProcess::startDetached(resolved, arguments))
        return failureWithCode(FailureCode::FileNotFound);
    return std::nullopt;
}
