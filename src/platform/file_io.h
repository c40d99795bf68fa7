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
