#pragma once

#include "platform/failure.h"

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QString>
#include <functional>
#include <optional>

// The largest file read whole: the editor holds at most 2 GB.
inline constexpr qint64 largestReadableFile = 0x7fffffff;

// The failure of a file larger than the editor can hold.
Failure fileTooLarge();

// Reads a regular file's bytes whole; other kinds of file and files larger than
// largestReadableFile are refused before reading.
std::optional<Failure> readFileWhole(const QString& path, QByteArray& bytes);

// Opens a regular file for reading. The open never blocks (a FIFO put in place of the file
// cannot hold it) and what the opened descriptor shows to be no regular file is refused.
std::optional<Failure> openRegularFile(QFile& file, const QString& path);

// Deletes the file if it exists; a failure is reported.
std::optional<Failure> removeFileIfExists(const QString& path);

// What a file held when the program last read or wrote it.
struct FileStamp {
    QString path;
    qint64 size = -1;
    QDateTime modified;
    size_t hash = 0;
};

// Files are read and their stamps hashed in pieces of this size.
inline constexpr qint64 filePiece = 1 << 20;

// The hash of a stamp, made as the bytes pass, in whatever pieces they come.
class ContentHash {
public:
    void add(QByteArrayView bytes);
    size_t value() const;

private:
    QByteArray partial_; // the bytes after the last whole filePiece
    size_t hash_ = 0;
};

// Writes the bytes whole through a temporary file that replaces the old file only
// once everything is written and flushed, so a failed write leaves the old file as it
// was. A writable file in a folder that allows no new files is written in place.
std::optional<Failure> writeFileWhole(const QString& path, const QByteArray& bytes);
// The same with the bytes in pieces (nextPiece returns an empty array at the end), so
// that a large file is never held whole; after a success the stamp is that of the file.
std::optional<Failure> writeFileInPieces(const QString& path,
                                         const std::function<QByteArray()>& nextPiece,
                                         FileStamp& stamp);

// A regular file read piece by piece, so that a large file is never held whole. Kinds
// of file that readFileWhole refuses are refused by open.
class FileReader {
public:
    std::optional<Failure> open(const QString& path);
    // The next piece: filePiece bytes, fewer at the end; empty at the end and after a
    // failure, which failure() then tells.
    QByteArray next();
    const std::optional<Failure>& failure() const { return failure_; }
    // The stamp of the bytes read so far.
    FileStamp stamp() const;

private:
    QFile file_;
    QString path_; // a file opened by its descriptor has no name of its own
    qint64 size_ = 0;
    ContentHash hash_;
    std::optional<Failure> failure_;
};

// True when another program changed the file since the stamp: its size or time differ
// and so does its content. A file that is gone or cannot be read counts as unchanged.
bool changedSince(const FileStamp& stamp);

// The current folder; when it was deleted meanwhile, its nearest existing parent.
// Empty when neither can be told.
QString existingCurrentFolder();

// Copies the regular file to the target path, replacing a file there and keeping that
// file's permissions. Other kinds of source (a FIFO, a device) are refused before
// anything is written. The copy is written under a temporary name beside the target and
// renamed only when every write and the flush succeeded, so a failure leaves neither a
// half-written file nor a temporary one.
std::optional<Failure> copyFileReplacing(const QString& source, const QString& target);
