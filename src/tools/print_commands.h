#pragma once

#include "editor/command_context.h"
#include "platform/host.h"

#include <optional>
#include <utility>
#include <vector>

class PrinterDevice;

// Printing the document through the `Drucken` dialog, and the printer setup, whose
// choice holds for the prints that follow.
class PrintCommands {
public:
    PrintCommands(const CommandContext& context, PrinterDevice& printer)
        : c_(context), printer_(printer) {}

    void registerCommands();
    void Men_Drucken();
    void Men_Drucker_einrichten();
    // Presets the page orientation from the default printer; portrait without one.
    void presetOrientation();
    const PrinterSetup& setup() const { return setup_; }
    // The printer setup; a confirmed choice holds for the prints that follow.
    void chooseSetup();

private:
    // The syntax colours of the text printed and the number of its first line.
    struct Colouring {
        std::vector<std::pair<qsizetype, quint32>> runs;
        qsizetype firstNumber = 1;
    };
    // Without colouring the lines are printed plain, without numbers.
    void printCopies(const QString& text, const std::optional<Colouring>& colouring);

    CommandContext c_;
    PrinterDevice& printer_;
    PrinterSetup setup_;
};
