// The command line as the system hands it over: arguments of arbitrary bytes, separated
// by NUL in the input. Every name round-trips through its decoded form, and what is no
// option reaches start-up as typed.
#include "fuzz_check.h"
#include "platform/command_line.h"
#include "platform/file_names.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    QStringList arguments;
    bool optionLike = false;
    for (const QByteArray& bytes : input.split('\0')) {
        const QString argument = decodeFileName(bytes);
        FUZZ_CHECK(encodeFileName(argument) == bytes);
        FUZZ_CHECK(reachableByQt(argument) == bytes.isValidUtf8());
        optionLike = optionLike || (bytes.size() > 1 && bytes.startsWith('-'));
        arguments << argument;
    }
    const CommandLine line = parseCommandLine(arguments);
    if (line.exitCode) {
        FUZZ_CHECK(line.document.isEmpty());
        FUZZ_CHECK(*line.exitCode == 0 || !line.error.isEmpty());
    } else if (!optionLike) {
        FUZZ_CHECK(line.document == arguments.join(QLatin1Char(' ')));
    }
    return 0;
}
