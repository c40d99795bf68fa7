#pragma once

#include <QString>
#include <QStringList>
#include <cstdio>
#include <optional>

// What the program's arguments ask for. Without options the arguments name the
// document, joined by blanks as one command line; "--" ends the options, so a document
// may begin with a hyphen.
struct CommandLine {
    QString document;            // handed to start-up when the program runs
    std::optional<int> exitCode; // set when the program ends at once, without a window
    QString output;              // for standard output
    QString error;               // for standard error
};

// The arguments without the program's own name.
CommandLine parseCommandLine(const QStringList& arguments);

// Writes the output and error of a command line that ends at once and gives the exit
// code: its own, or 1 when the output could not be written (a closed or full stdout).
int finishCommandLine(const CommandLine& line, std::FILE* out, std::FILE* err);
