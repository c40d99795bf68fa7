/*
 * Checks the path helpers from linked_path.h against tables of cases. placementOf says where a
 * file lies seen from a working folder, linkedPathText turns a path into the field text for a
 * CopyChoice, and fileNameOf takes the last part of a path. Each table row is fed through its
 * helper and compared, with the row's path in the failure message so a failing row can be found.
 * Drive-letter and UNC paths are expected to compare without regard to case and with either
 * separator, while POSIX paths are expected to compare exactly.
 */
#include "dialogs/kit/linked_path.h"

#include <gtest/gtest.h>

namespace {

// One row of the placement table; both strings are UTF-8 literals and become QString only when the
// test runs.
struct PlacementCase {
    const char* path;
    const char* workingFolder;
    FilePlacement expected;
};

// The trailing-separator and root-folder rows show that a working folder ending in a separator is
// handled like one without it. The Webseiten rows show that a folder whose name merely starts with
// the working folder's name counts as Elsewhere, so the match must end at a separator.
const PlacementCase placementCases[] = {
    // Drive paths: compared without regard to case, either separator.
    {R"(C:\Web\index.htm)", R"(C:\Web)", FilePlacement::InWorkingFolder},
    {R"(C:\Web\index.htm)", R"(C:\Web\)", FilePlacement::InWorkingFolder},
    {R"(C:\Web\index.htm)", R"(c:\web)", FilePlacement::InWorkingFolder},
    {R"(C:\foto.jpg)", R"(C:\)", FilePlacement::InWorkingFolder},
    {R"(C:\Web\bilder\foto.jpg)", R"(C:\Web)", FilePlacement::Below},
    {R"(C:\Web\Bilder\foto.jpg)", R"(c:\WEB)", FilePlacement::Below},
    {"C:/Web/bilder/foto.jpg", R"(C:\Web)", FilePlacement::Below},
    {R"(D:\Bilder\foto.jpg)", R"(C:\Web)", FilePlacement::Elsewhere},
    {R"(C:\Webseiten\foto.jpg)", R"(C:\Web)", FilePlacement::Elsewhere},
    {R"(C:\foto.jpg)", R"(C:\Web)", FilePlacement::Elsewhere},
    {R"(\\server\share\foto.jpg)", R"(C:\Web)", FilePlacement::Elsewhere},
    // POSIX paths: compared exactly, as the file system does.
    {"/home/anna/Web/index.htm", "/home/anna/Web", FilePlacement::InWorkingFolder},
    {"/home/anna/Web/index.htm", "/home/anna/Web/", FilePlacement::InWorkingFolder},
    {"/foto.jpg", "/", FilePlacement::InWorkingFolder},
    {"/home/anna/Web/index.htm", "/home/anna/web", FilePlacement::Elsewhere},
    {"/home/anna/Web/bilder/foto.jpg", "/home/anna/Web", FilePlacement::Below},
    {"/home/anna/Web/bilder/foto.jpg", "/home/anna/web", FilePlacement::Elsewhere},
    {"/home/anna/Web/bilder/foto.jpg", "/", FilePlacement::Below},
    {"/home/anna/Webseiten/foto.jpg", "/home/anna/Web", FilePlacement::Elsewhere},
    {"/home/anna/foto.jpg", "/home/anna/Web", FilePlacement::Elsewhere},
};

TEST(LinkedPathTest, PlacementSeenFromTheWorkingFolder) {
    // Each row is checked with EXPECT rather than ASSERT, so one wrong row still lets every other
    // row run and report.
    for (const PlacementCase& c : placementCases) {
        EXPECT_EQ(placementOf(QString::fromUtf8(c.path), QString::fromUtf8(c.workingFolder)),
                  c.expected)
            << c.path << " from " << c.workingFolder;
    }
}

// One row of the field-text table: the choice made in the dialog, the file, the working folder and
// the text expected in the field.
struct TextCase {
    CopyChoice choice;
    const char* path;
    const char* workingFolder;
    const char* expected;
};

// Relativ gives a forward-slash path below the folder and keeps the file's own case even when the
// folder is spelled in another case. Absolut gives a file URL: three slashes for drive and POSIX
// paths, two before a UNC server, with spaces, # and non-ASCII letters percent-encoded as UTF-8.
// Ohne and Kopieren give only the file name, and Abbruch gives empty text. In a POSIX path a
// backslash stays part of the name.
const TextCase textCases[] = {
    {CopyChoice::Relativ, R"(C:\Web\bilder\foto.jpg)", R"(C:\Web)", "bilder/foto.jpg"},
    {CopyChoice::Relativ, R"(C:\Web\bilder\Urlaub\foto.jpg)", R"(C:\Web\)",
     "bilder/Urlaub/foto.jpg"},
    {CopyChoice::Relativ, R"(C:\Web\Bilder\Foto.JPG)", R"(c:\web)", "Bilder/Foto.JPG"},
    {CopyChoice::Absolut, R"(C:\Web\bilder\foto.jpg)", R"(C:\Web)",
     "file:///C:/Web/bilder/foto.jpg"},
    {CopyChoice::Absolut, R"(D:\Bilder\foto.jpg)", R"(C:\Web)", "file:///D:/Bilder/foto.jpg"},
    {CopyChoice::Absolut, R"(C:\Mein Web\a b.jpg)", R"(D:\)", "file:///C:/Mein%20Web/a%20b.jpg"},
    {CopyChoice::Absolut, R"(\\server\share\foto.jpg)", R"(C:\Web)",
     "file://server/share/foto.jpg"},
    {CopyChoice::Ohne, R"(C:\Web\bilder\foto.jpg)", R"(C:\Web)", "foto.jpg"},
    {CopyChoice::Kopieren, R"(D:\Bilder\foto.jpg)", R"(C:\Web)", "foto.jpg"},
    {CopyChoice::Abbruch, R"(C:\Web\bilder\foto.jpg)", R"(C:\Web)", ""},
    {CopyChoice::Relativ, "/home/anna/Web/bilder/foto.jpg", "/home/anna/Web", "bilder/foto.jpg"},
    {CopyChoice::Relativ, "/home/anna/Web/bilder/a\\b.jpg", "/home/anna/Web/", "bilder/a\\b.jpg"},
    {CopyChoice::Relativ, "/srv/x/foto.jpg", "/", "srv/x/foto.jpg"},
    {CopyChoice::Absolut, "/home/anna/Web/bilder/foto.jpg", "/home/anna/Web",
     "file:///home/anna/Web/bilder/foto.jpg"},
    {CopyChoice::Absolut, "/home/anna/Web/a b.jpg", "/tmp", "file:///home/anna/Web/a%20b.jpg"},
    {CopyChoice::Absolut, "/home/anna/Bilder/Größe #1.png", "/tmp",
     "file:///home/anna/Bilder/Gr%C3%B6%C3%9Fe%20%231.png"},
    {CopyChoice::Ohne, "/home/anna/Bilder/foto.jpg", "/home/anna/Web", "foto.jpg"},
    {CopyChoice::Kopieren, "/home/anna/Bilder/foto.jpg", "/home/anna/Web", "foto.jpg"},
    {CopyChoice::Abbruch, "/home/anna/Bilder/foto.jpg", "/home/anna/Web", ""},
};

TEST(LinkedPathTest, FieldTextForEachChoice) {
    for (const TextCase& c : textCases) {
        EXPECT_EQ(
            linkedPathText(c.choice, QString::fromUtf8(c.path), QString::fromUtf8(c.workingFolder)),
            QString::fromUtf8(c.expected))
            << copyChoiceText(c.choice).toStdString() << " " << c.path;
    }
}

// The third case shows that in a path given in POSIX form a backslash is not taken as a separator,
// so the whole a\b.jpg is the name.
TEST(LinkedPathTest, FileNameIsTheLastPartInEitherForm) {
    EXPECT_EQ(fileNameOf(QStringLiteral(R"(C:\Web\bilder\foto.jpg)")), QStringLiteral("foto.jpg"));
    EXPECT_EQ(fileNameOf(QStringLiteral("C:/Web/foto.jpg")), QStringLiteral("foto.jpg"));
    EXPECT_EQ(fileNameOf(QStringLiteral("/home/anna/a\\b.jpg")), QStringLiteral("a\\b.jpg"));
}

} // namespace
