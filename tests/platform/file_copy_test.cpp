#include "file_helpers.h"
#include "platform/file_io.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class FileCopyTest : public ::testing::Test {
protected:
    QString path(const QString& name) const { return QDir(temp.path()).filePath(name); }
    QStringList entries() const {
        return QDir(temp.path())
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    }

    QTemporaryDir temp;
};

TEST_F(FileCopyTest, CopiesAndReplacesWholeFiles) {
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

} // namespace
