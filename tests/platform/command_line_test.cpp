/*
 * Tests parseCommandLine, which turns the argument list into either a document to open or help,
 * version or error text with an exit code. It also tests finishCommandLine, which writes that text
 * to the streams it is given and returns the final exit code. The cases fix which arguments count
 * as options, how '--' ends option parsing, the exact German messages, and how file names that are
 * not valid UTF-8 survive the round trip through decodeFileName and encodeFileName.
 */
#include "platform/command_line.h"
#include "platform/file_names.h"

#include <gtest/gtest.h>

namespace {

QStringList argumentsOf(std::initializer_list<const char*> arguments) {
    QStringList list;
    for (const char* argument : arguments)
        list << QString::fromUtf8(argument);
    return list;
}

} // namespace

// Without options, the arguments are joined with single spaces into one document string and
// otherwise kept as typed. After the first '--', everything counts as document text, even '--help'
// or a second '--', and a lone '-' is a document too.
TEST(CommandLine, DocumentArgumentsReachStartUpAsTyped) {
    const struct {
        std::initializer_list<const char*> arguments;
        const char* document;
    } cases[] = {
        {{}, ""},
        {{"seite.htm"}, "seite.htm"},
        {{"/tmp/Mein Ordner/seite.htm"}, "/tmp/Mein Ordner/seite.htm"},
        // Quotes and blanks stay for start-up, which removes them.
        {{"  \"/tmp/a b.htm\"  "}, "  \"/tmp/a b.htm\"  "},
        // An unquoted path split by the shell is one command line again.
        {{"Mein", "Dokument.htm"}, "Mein Dokument.htm"},
        {{"--", "-datei.htm"}, "-datei.htm"},
        {{"--", "--help"}, "--help"},
        {{"--", "--"}, "--"},
        {{"-"}, "-"},
        {{"ä-ö.htm"}, "ä-ö.htm"},
    };
    for (const auto& c : cases) {
        const CommandLine line = parseCommandLine(argumentsOf(c.arguments));
        EXPECT_FALSE(line.exitCode.has_value()) << c.document;
        EXPECT_EQ(line.document, QString::fromUtf8(c.document));
        EXPECT_TRUE(line.output.isEmpty());
        EXPECT_TRUE(line.error.isEmpty());
    }
}

// Help or version wins over a document given in any position, and --version before --help gives
// the version. All of them exit with 0, fill only output, and leave error empty.
TEST(CommandLine, HelpAndVersionEndAtOnceWithGermanText) {
    const struct {
        std::initializer_list<const char*> arguments;
        const char* outputStart;
    } cases[] = {
        {{"--help"}, "Aufruf: tessilor [Optionen] [Dokument]\n"},
        {{"-h"}, "Aufruf: tessilor"},
        {{"seite.htm", "--help"}, "Aufruf: tessilor"},
        {{"--version"}, "Tessilor " TESSILOR_VERSION "\n"},
        {{"-v", "seite.htm"}, "Tessilor " TESSILOR_VERSION "\n"},
        {{"--version", "--help"}, "Tessilor "},
    };
    for (const auto& c : cases) {
        const CommandLine line = parseCommandLine(argumentsOf(c.arguments));
        EXPECT_EQ(line.exitCode, 0);
        EXPECT_TRUE(line.output.startsWith(QString::fromUtf8(c.outputStart)))
            << line.output.toStdString();
        EXPECT_TRUE(line.error.isEmpty());
    }
    const QString help = parseCommandLine({QStringLiteral("--help")}).output;
    EXPECT_TRUE(help.contains(QStringLiteral("-h, --help     diese Hilfe zeigen und beenden\n")));
    EXPECT_TRUE(help.contains(QStringLiteral("auch wenn es mit - beginnt\n")));
}

// Anything starting with '-' before '--' that is not exactly a known option fails with exit code
// 2, and the document is dropped. Combined flags like -hv and forms like --help=1 count as
// unknown, and the error names the option as typed.
TEST(CommandLine, UnknownOptionIsAnErrorWithExitCodeTwo) {
    for (const char* option : {"-x", "--hilfe", "-datei.htm", "--help=1", "-hv"}) {
        const CommandLine line =
            parseCommandLine({QString::fromUtf8(option), QStringLiteral("a.htm")});
        EXPECT_EQ(line.exitCode, 2) << option;
        EXPECT_TRUE(line.output.isEmpty());
        EXPECT_EQ(line.error, QStringLiteral("tessilor: unbekannte Option „%1“\n"
                                             "Weitere Hinweise mit „tessilor --help“.\n")
                                  .arg(QString::fromUtf8(option)));
        EXPECT_TRUE(line.document.isEmpty());
    }
}

// /dev/full makes every write fail, so finishCommandLine must return 1 for help and for version
// and report the failure on the error stream. A run that writes both streams to one temporary file
// returns 0.
TEST(CommandLine, HelpAndVersionFailWhenTheirOutputCannotBeWritten) {
    std::FILE* full = std::fopen("/dev/full", "w");
    ASSERT_TRUE(full);
    std::FILE* errors = std::tmpfile();
    for (const char* option : {"--help", "--version"}) {
        const CommandLine line = parseCommandLine({QString::fromLatin1(option)});
        EXPECT_EQ(finishCommandLine(line, full, errors), 1) << option;
    }
    std::fclose(full);
    std::rewind(errors);
    char text[200] = {};
    // fgets reads only the first line, so this checks the message written for --help.
    std::fgets(text, sizeof text, errors);
    EXPECT_STREQ(text, "tessilor: Die Ausgabe konnte nicht geschrieben werden.\n");
    std::fclose(errors);

    std::FILE* out = std::tmpfile();
    EXPECT_EQ(finishCommandLine(parseCommandLine({QStringLiteral("--version")}), out, out), 0);
    std::fclose(out);
}

// Valid UTF-8 decodes to characters, and each byte of an invalid sequence decodes to U+DC00 plus
// that byte, so 0xE9 becomes U+DCE9 and encodeFileName restores the exact bytes. reachableByQt
// must be true exactly when the bytes were valid UTF-8.
TEST(FileNames, EveryNameRoundTrips) {
    const struct {
        QByteArray bytes;
        QString decoded;
    } cases[] = {
        {"seite.htm", QStringLiteral("seite.htm")},
        {"Gr\xc3\xbc\xc3\x9f\x65.htm", QStringLiteral("Grüße.htm")},
        {"caf\xe9.htm", QStringLiteral("caf") + QChar(0xDCE9) + QStringLiteral(".htm")},
        // A cut-off sequence, an encoded surrogate, an overlong form and a stray byte.
        {"\xc3", QString(QChar(0xDCC3))},
        {"\xed\xb3\xa9", QString(QChar(0xDCED)) + QChar(0xDCB3) + QChar(0xDCA9)},
        {"\xc0\xaf", QString(QChar(0xDCC0)) + QChar(0xDCAF)},
        {"a\x80z\xf0\x9f\x98\x80",
         QStringLiteral("a") + QChar(0xDC80) + QStringLiteral("z\U0001F600")},
        // U+B3CF3, whose second half looks like an escaped byte, then a stray byte.
        {"\xf2\xb3\xb3\xb3\xb3", QString::fromUtf8("\xf2\xb3\xb3\xb3") + QChar(0xDCB3)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(decodeFileName(c.bytes), c.decoded) << c.bytes.toHex().toStdString();
        EXPECT_EQ(encodeFileName(c.decoded), c.bytes) << c.bytes.toHex().toStdString();
        EXPECT_EQ(reachableByQt(c.decoded), c.bytes.isValidUtf8()) << c.bytes.toHex().toStdString();
    }
}
