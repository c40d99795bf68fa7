/*
 * Tests whole-file and piecewise writing, and reading files back. A folder the user cannot change
 * must have its file rewritten in place. A writable folder lets the file be replaced by a new one,
 * and the inode shows which way was taken. A file written in pieces of any size must read back
 * with the same content hash, and one changed byte must give another hash. Under root, the write
 * runs in a forked child that has dropped to the nobody account.
 */
#include "file_helpers.h"
#include "platform/file_io.h"

#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>

namespace {

// The uid of the nobody account, or a fixed fallback id when the system has no such entry.
uid_t nobodyId() {
    const passwd* entry = getpwnam("nobody");
    return entry ? entry->pw_uid : 65534;
}

// Runs the body as a user without root rights: under root (as in CI) in a child
// process that drops its rights first.
bool asUnprivilegedUser(const std::function<bool()>& body) {
    if (geteuid() != 0)
        return body();
    const pid_t child = fork();
    if (child == 0) {
        // The group is dropped before the user, because after setuid a non-root process can no
        // longer change its group. _exit ends the child without running the parent's exit
        // handlers.
        const bool ok = setgid(nobodyId()) == 0 && setuid(nobodyId()) == 0 && body();
        _exit(ok ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child that crashed or was killed counts as failure, as does any nonzero exit code.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Returns 0 when stat fails, so a missing file never matches a real inode taken before.
ino_t inodeOf(const QString& path) {
    struct stat info {};
    return stat(path.toLocal8Bit().constData(), &info) == 0 ? info.st_ino : 0;
}

} // namespace

TEST(FileIo, AWritableFileInAProtectedFolderIsWrittenInPlace) {
    const struct {
        bool folderWritable;
        bool replaced; // written through a new file that took the old one's place
    } cases[] = {{false, false}, {true, true}};
    for (const auto& c : cases) {
        QTemporaryDir temp;
        ASSERT_TRUE(temp.isValid());
        const QString folder = temp.path() + QStringLiteral("/ordner");
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString file = folder + QStringLiteral("/seite.htm");
        writeBytes(file, "alt\r\n");
        const ino_t before = inodeOf(file);
        const uid_t user = geteuid() == 0 ? nobodyId() : geteuid();
        // The temporary folder is opened to 0755 so that the unprivileged user can reach the
        // folder inside it.
        ASSERT_EQ(chmod(temp.path().toLocal8Bit().constData(), 0755), 0);
        ASSERT_EQ(chown(file.toLocal8Bit().constData(), user, gid_t(-1)), 0);
        // Owned by root with mode 0555, the folder is closed to the user; owned by the user with
        // 0755, it is writable.
        ASSERT_EQ(chown(folder.toLocal8Bit().constData(), c.folderWritable ? user : 0, gid_t(-1)),
                  0);
        ASSERT_EQ(chmod(folder.toLocal8Bit().constData(), c.folderWritable ? 0755 : 0555), 0);
        const bool saved = asUnprivilegedUser(
            [&file] { return !writeFileWhole(file, QByteArray("neu\r\n")).has_value(); });
        EXPECT_TRUE(saved) << c.folderWritable;
        EXPECT_EQ(readBytes(file), QByteArray("neu\r\n"));
        // The page must be the only file left, so no temporary or backup file may remain beside
        // it.
        EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("seite.htm")});
        EXPECT_EQ(inodeOf(file) != before, c.replaced);
        // Gives write access back so that QTemporaryDir can delete the folder.
        chmod(folder.toLocal8Bit().constData(), 0755);
    }
}

// A file written in pieces of any size and read back has one stamp; another byte
// changes it.
TEST(FileIo, TheStampDoesNotDependOnHowTheBytesWereSplit) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("teile.htm"));
    // Two full pieces plus 77 bytes, with a digit every 1000 bytes, so bytes written in the wrong
    // place would change the content.
    QByteArray bytes(2 * filePiece + 77, 'a');
    for (qsizetype i = 0; i < bytes.size(); i += 1000)
        bytes[i] = char('0' + i % 10);
    // Piece sizes of 1000, one below filePiece, exactly filePiece and three times filePiece give
    // splits that do and do not line up with the pieces the reader returns.
    for (const qsizetype piece : {qsizetype(1000), filePiece - 1, filePiece, 3 * filePiece}) {
        qsizetype at = 0;
        FileStamp written;
        ASSERT_FALSE(writeFileInPieces(
            path,
            [&] {
                // Each call hands out the next slice; once at reaches the end, mid returns an
                // empty array.
                const QByteArray next = bytes.mid(at, piece);
                at += next.size();
                return next;
            },
            written));
        EXPECT_EQ(written.size, bytes.size());
        FileReader reader;
        ASSERT_FALSE(reader.open(path));
        QByteArray read;
        for (QByteArray next = reader.next(); !next.isEmpty(); next = reader.next())
            read += next;
        EXPECT_EQ(read, bytes);
        EXPECT_EQ(reader.stamp().hash, written.hash) << piece;
        // The stamp taken while writing must still match the file on disk.
        EXPECT_FALSE(changedSince(written));
    }
    ContentHash changed;
    // Changing one byte just past the first piece must change the hash, so the stamp covers more
    // than the first piece.
    changed.add(QByteArray(bytes).replace(filePiece + 5, 1, "b"));
    FileReader reader;
    ASSERT_FALSE(reader.open(path));
    // Reads the file to its end so that the stamp covers all of it.
    while (!reader.next().isEmpty()) {
    }
    EXPECT_NE(changed.value(), reader.stamp().hash);
}
