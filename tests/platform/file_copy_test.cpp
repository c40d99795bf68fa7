/*
 * Tests copyFileReplacing, which copies a source file over a target and returns an empty optional
 * on success or a Failure otherwise. The cases require that the target is either wholly replaced
 * or left as it was, that no extra entry remains in the folder after success or any failure, that
 * a replaced target keeps its own mode bits, and that only regular files are taken as sources.
 * Each test works in its own temporary directory.
 */
#include "file_helpers.h"
#include "platform/file_io.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

class FileCopyTest : public ::testing::Test {
protected:
    QString path(const QString& name) const { return QDir(temp.path()).filePath(name); }
    // Lists every entry sorted by name, hidden and system ones included, so a leftover temporary
    // file of any name makes the comparisons fail.
    QStringList entries() const {
        return QDir(temp.path())
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                       QDir::Name);
    }

    QTemporaryDir temp;
};

TEST_F(FileCopyTest, CopiesAndReplacesWholeFiles) {
    // 300000 bytes with distinct first and last bytes, so a copy missing either end does not
    // match. One copy creates a new target and the other replaces an existing shorter one.
    QByteArray big(300000, 'x');
    big[0] = 'A';
    big[299999] = 'Z';
    writeBytes(path(QStringLiteral("quelle.jpg")), big);
    writeBytes(path(QStringLiteral("ziel.jpg")), "alt");

    EXPECT_FALSE(
        copyFileReplacing(path(QStringLiteral("quelle.jpg")), path(QStringLiteral("neu.jpg"))));
    EXPECT_FALSE(
        copyFileReplacing(path(QStringLiteral("quelle.jpg")), path(QStringLiteral("ziel.jpg"))));

    EXPECT_EQ(readBytes(path(QStringLiteral("neu.jpg"))), big);
    EXPECT_EQ(readBytes(path(QStringLiteral("ziel.jpg"))), big);
    EXPECT_EQ(entries(), QStringList({QStringLiteral("neu.jpg"), QStringLiteral("quelle.jpg"),
                                      QStringLiteral("ziel.jpg")}));
}

TEST_F(FileCopyTest, AFailedCopyLeavesNoTemporaryFileAndTheOldFileWhole) {
    writeBytes(path(QStringLiteral("quelle.jpg")), "neu");
    QDir(temp.path()).mkdir(QStringLiteral("ordner.jpg"));

    struct Case {
        QString source;
        QString target;
        int code;
    };
    // Every case must leave only ordner.jpg and quelle.jpg behind, including speicher.jpg's case
    // where the target was already opened. A code of 0 accepts any failure code.
    const Case cases[] = {
        // Renaming over a folder fails once the copy is written.
        {path(QStringLiteral("quelle.jpg")), path(QStringLiteral("ordner.jpg")), 0},
        // Reading fails after the target was opened.
        {QStringLiteral("/proc/self/mem"), path(QStringLiteral("speicher.jpg")), 0},
        {path(QStringLiteral("fehlt.jpg")), path(QStringLiteral("fehlt2.jpg")),
         FailureCode::FileNotFound},
        {path(QStringLiteral("quelle.jpg")), path(QStringLiteral("kein/ziel.jpg")),
         FailureCode::PathNotFound},
    };
    for (const Case& c : cases) {
        const auto failure = copyFileReplacing(c.source, c.target);
        ASSERT_TRUE(failure) << c.source.toStdString();
        if (c.code != 0) {
            EXPECT_EQ(failure->code, c.code) << c.source.toStdString();
        }
        EXPECT_EQ(entries(),
                  QStringList({QStringLiteral("ordner.jpg"), QStringLiteral("quelle.jpg")}))
            << c.source.toStdString();
    }
}

// The small disk is left with 73728 or 4096 bytes free, less than the 77824- or 12288-byte
// sources, so the copy cannot fit. It must fail as a full disk with code 75, the old 8192-byte
// target must stay intact, and besides bild.jpg only the entry voll may remain.
TEST_F(FileCopyTest, ACopyThatDoesNotFitLeavesTheOldFileWhole) {
    const struct {
        qint64 sourceBytes;
        qint64 freeBytes;
    } cases[] = {
        // Only the last piece, still in the write buffer, finds no room.
        {77824, 73728},
        {12288, 4096},
    };
    for (const auto& c : cases) {
        SmallDisk disk(path(QStringLiteral("klein")), "256k");
        if (!disk.mounted())
            GTEST_SKIP() << "a small tmpfs cannot be mounted here";
        const QString target = path(QStringLiteral("klein/bild.jpg"));
        const QByteArray old(8192, 'a');
        writeBytes(target, old);
        disk.leaveFree(c.freeBytes);
        writeBytes(path(QStringLiteral("quelle.jpg")), QByteArray(c.sourceBytes, 'n'));

        const auto failure = copyFileReplacing(path(QStringLiteral("quelle.jpg")), target);

        ASSERT_TRUE(failure) << c.sourceBytes;
        EXPECT_EQ(standardErrorText(*failure),
                  QStringLiteral("Datenträger voll\rLaufzeit-Fehlercode: 75"));
        EXPECT_EQ(readBytes(target), old) << c.sourceBytes;
        EXPECT_EQ(QDir(path(QStringLiteral("klein")))
                      .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                  QStringList({QStringLiteral("bild.jpg"), QStringLiteral("voll")}));
    }
}

// The replaced target keeps its 0604 rather than the source's 0600. Only the low twelve mode bits
// are compared, the permissions plus setuid, setgid and sticky.
TEST_F(FileCopyTest, AReplacedFileKeepsItsPermissions) {
    writeBytes(path(QStringLiteral("quelle.jpg")), "neu");
    writeBytes(path(QStringLiteral("ziel.jpg")), "alt");
    ASSERT_EQ(chmod(QFile::encodeName(path(QStringLiteral("quelle.jpg"))).constData(), 0600), 0);
    ASSERT_EQ(chmod(QFile::encodeName(path(QStringLiteral("ziel.jpg"))).constData(), 0604), 0);

    EXPECT_FALSE(
        copyFileReplacing(path(QStringLiteral("quelle.jpg")), path(QStringLiteral("ziel.jpg"))));

    struct stat copied {};
    ASSERT_EQ(stat(QFile::encodeName(path(QStringLiteral("ziel.jpg"))).constData(), &copied), 0);
    EXPECT_EQ(copied.st_mode & 07777, 0604u);
    EXPECT_EQ(readBytes(path(QStringLiteral("ziel.jpg"))), QByteArray("neu"));
}

// A fifo, the character device /dev/zero and a directory are each refused with the same
// not-a-regular-file text and code 75, and neither the target nor the folder listing changes.
TEST_F(FileCopyTest, OnlyRegularFilesAreCopied) {
    const QString fifo = path(QStringLiteral("fifo.jpg"));
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QDir(temp.path()).mkdir(QStringLiteral("ordner"));
    writeBytes(path(QStringLiteral("ziel.jpg")), "alt");
    for (const QString& source :
         {fifo, QStringLiteral("/dev/zero"), path(QStringLiteral("ordner"))}) {
        const auto failure = copyFileReplacing(source, path(QStringLiteral("ziel.jpg")));
        ASSERT_TRUE(failure) << source.toStdString();
        EXPECT_EQ(standardErrorText(*failure),
                  QStringLiteral("Die Datei ist keine gewöhnliche Datei\rLaufzeit-Fehlercode: 75"));
        EXPECT_EQ(readBytes(path(QStringLiteral("ziel.jpg"))), QByteArray("alt"));
        EXPECT_EQ(entries(), QStringList({QStringLiteral("fifo.jpg"), QStringLiteral("ordner"),
                                          QStringLiteral("ziel.jpg")}));
    }
}

} // namespace
