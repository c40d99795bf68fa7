/*
 * Turns the program's arguments into a CommandLine and, for a line that ends the program at once,
 * writes its texts and picks the exit code. Parsing keeps the first help or version option it
 * meets, stops with code 2 at the first unknown option, and otherwise gathers every argument that
 * is not an option into the document name.
 */
#include "platform/command_line.h"

#include "platform/file_names.h"

namespace {

enum class Option { Help, Version };

struct OptionName {
    const char* name;
    Option option;
};

constexpr OptionName optionNames[] = {
    {"-h", Option::Help},
    {"--help", Option::Help},
    {"-v", Option::Version},
    {"--version", Option::Version},
};

constexpr const char* helpText =
    "Aufruf: tessilor [Optionen] [Dokument]\n"
    "\n"
    "Tessilor, ein HTML-Editor. Öffnet das angegebene Dokument, sonst ein neues.\n"
    "\n"
    "Optionen:\n"
    "  -h, --help     diese Hilfe zeigen und beenden\n"
    "  -v, --version  die Version zeigen und beenden\n"
    "  --             was folgt, ist das Dokument, auch wenn es mit - beginnt\n";

std::optional<Option> optionNamed(const QString& argument) {
    for (const OptionName& entry : optionNames) {
        if (argument == QLatin1String(entry.name))
            return entry.option;
    }
    return std::nullopt;
}

bool looksLikeOption(const QString& argument) {
    // A lone "-" is not an option, so it becomes part of the document name.
    return argument.size() > 1 && argument.startsWith(QLatin1Char('-'));
}

CommandLine endingWith(int exitCode, const QString& output, const QString& error = {}) {
    CommandLine line;
    line.exitCode = exitCode;
    line.output = output;
    line.error = error;
    return line;
}

} // namespace

CommandLine parseCommandLine(const QStringList& arguments) {
    QStringList document;
    std::optional<Option> asked;
    bool optionsEnded = false;
    for (const QString& argument : arguments) {
        if (optionsEnded || !looksLikeOption(argument)) {
            document << argument;
        } else if (argument == QLatin1String("--")) {
            optionsEnded = true;
        } else if (const auto option = optionNamed(argument)) {
            // The first recognised option wins: with "-v -h" the version is shown, and a repeated
            // option changes nothing.
            asked = asked.value_or(*option);
        } else {
            // An unknown option ends parsing at once, even after a help option, so "-h -x" fails
            // with code 2.
            return endingWith(2, {},
                              QStringLiteral("tessilor: unbekannte Option „%1“\n"
                                             "Weitere Hinweise mit „tessilor --help“.\n")
                                  .arg(argument));
        }
    }
    if (asked == Option::Help)
        return endingWith(0, QString::fromUtf8(helpText));
    if (asked == Option::Version)
        return endingWith(0, QStringLiteral("Tessilor %1\n").arg(QStringLiteral(TESSILOR_VERSION)));
    CommandLine line;
    // The arguments "my" and "page.html" give the document "my page.html"; with no arguments it
    // stays empty and no exit code is set.
    line.document = document.join(QLatin1Char(' '));
    return line;
}

int finishCommandLine(const CommandLine& line, std::FILE* out, std::FILE* err) {
    // Escaped bytes of an argument are written back as the bytes they were.
    const auto written = [](const QString& text, std::FILE* stream) {
        const QByteArray bytes = encodeFileName(text);
        return std::fwrite(bytes.constData(), 1, bytes.size(), stream) == size_t(bytes.size()) &&
               std::fflush(stream) == 0;
    };
    const bool outputWritten = written(line.output, out);
    written(line.error, err);
    // Empty output writes no bytes and counts as written. A failed write of the error text leaves
    // the code as it is; when the output fails, a nonzero code of the line is kept and only a zero
    // one becomes 1, after a note on standard error.
    if (outputWritten || line.exitCode.value_or(0) != 0)
        return line.exitCode.value_or(0);
    written(QStringLiteral("tessilor: Die Ausgabe konnte nicht geschrieben werden.\n"), err);
    return 1;
}
