#pragma once

#include "platform/failure.h"

#include <QByteArray>
#include <QString>
#include <optional>

// Reads a file's bytes whole.
std::optional<Failure> readFileWhole(const QString& path, QByteArray& bytes);

// Writes the bytes whole through a temporary file that replaces the old file only
// once everything is written, so a failed write leaves the old file as it was.
std::optional<Failure> writeFileWhole(const QString& path, const QByteArray& bytes);

// Deletes the file if it exists; a failure is reported.
std::optional<Failure> removeFileIfExists(const QString& path);

// Copies the file to the target path, replacing a file there. The copy is written under
// a temporary name beside the target and renamed only when complete, so a failure
// leaves neither a half-written file nor a temporary one.
std::optional<Failure> copyFileReplacing(const QString& source, const QString& target);
