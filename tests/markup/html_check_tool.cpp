// Runs the checker over files and prints one line per finding:
// path TAB line TAB column TAB rule TAB message. Used by the comparison with the Nu checker.
#include "codec/windows1252.h"
#include "markup/html_checker.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <array>
#include <cstdio>

namespace {

// finding.rule is cast to an index into this array, so its entries must follow CheckRule's order
// and cover every rule the checker reports.
constexpr std::array<const char*, 17> ruleNames = {"open",
                                                   "stray",
                                                   "misnested",
                                                   "duplicate-id",
                                                   "duplicate-attribute",
                                                   "unknown-attribute",
                                                   "obsolete-element",
                                                   "obsolete-attribute",
                                                   "missing-alt",
                                                   "picture-size",
                                                   "missing-file",
                                                   "missing-anchor",
                                                   "charset",
                                                   "doctype",
                                                   "title",
                                                   "lang",
                                                   "character-reference"};

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    int failures = 0;
    // Every argument after the program name is a file path. An unreadable file is reported on
    // stderr and counted, and the remaining files are still checked.
    for (const QString& path : application.arguments().mid(1)) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
            ++failures;
            continue;
        }
        const QByteArray bytes = file.readAll();
        // The UTF-8 decode only tests validity. Invalid bytes mark the file as Windows-1252, and
        // its text is re-encoded to UTF-8 for the checker. A valid file's bytes are passed on
        // unchanged.
        QStringDecoder decoder(QStringDecoder::Utf8);
        const QString asUtf8 = decoder(bytes);
        CheckInput input;
        input.encoding = decoder.hasError() ? SaveEncoding::Windows1252 : SaveEncoding::Utf8;
        input.utf8 = decoder.hasError() ? windows1252::decode(bytes).toUtf8() : bytes;
        input.documentFolder = QFileInfo(path).absolutePath();
        for (const Finding& finding : checkHtml(input))
            std::printf("%s\t%d\t%d\t%s\t%s\n", qPrintable(path), finding.line, finding.column,
                        ruleNames[static_cast<std::size_t>(finding.rule)],
                        finding.message.toUtf8().constData());
    }
    // The exit status is 1 only when some file could not be opened; findings never change it.
    return failures == 0 ? 0 : 1;
}
