#include "platform/command_line.h"

#include <gtest/gtest.h>

namespace {

QStringList argumentsOf(std::initializer_list<const char*> arguments) {
    QStringList list;
    for (const char* argument : arguments)
        list << QString::fromUtf8(argument);
    return list;
}

} // namespace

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
