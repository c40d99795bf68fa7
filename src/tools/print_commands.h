#pragma once

#include "editor/command_context.h"
#include "platform/host.h"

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
    void printCopies(const QString& text);

    CommandContext c_;
    PrinterDevice& printer_;
    PrinterSetup setup_;
};
