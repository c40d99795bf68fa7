#include "file_helpers.h"
#include "platform/file_io.h"

#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>

namespace {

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
        const bool ok = setgid(nobodyId()) == 0 && setuid(nobodyId()) == 0 && body();
        _exit(ok ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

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
        ASSERT_EQ(chmod(temp.path().toLocal8Bit().constData(), 0755), 0);
        ASSERT_EQ(chown(file.toLocal8Bit().constData(), user, gid_t(-1)), 0);
        ASSERT_EQ(chown(folder.toLocal8Bit().constData(), c.folderWritable ? user : 0, gid_t(-1)),
                  0);
        ASSERT_EQ(chmod(folder.toLocal8Bit().constData(), c.folderWritable ? 0755 : 0555), 0);
        const bool saved = asUnprivilegedUser(
            [&file] { return !writeFileWhole(file, QByteArray("neu\r\n")).has_value(); });
        EXPECT_TRUE(saved) << c.folderWritable;
        EXPECT_EQ(readBytes(file), QByteArray("neu\r\n"));
        EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("seite.htm")});
        EXPECT_EQ(inodeOf(file) != before, c.replaced);
        chmod(folder.toLocal8Bit().constData(), 0755);
    }
}
