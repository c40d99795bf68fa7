#pragma once

#include "platform/failure.h"
#include "platform/font_style.h"
#include "platform/host.h"

#include <QString>
#include <optional>
#include <vector>

// Characters of a printed line in one colour (0xRRGGBB).
struct ColourRun {
    qsizetype length = 0;
    quint32 colour = 0;

    bool operator==(const ColourRun&) const = default;
};

// The printer as the print command drives it: one document of text lines.
class PrinterDevice {
public:
    virtual ~PrinterDevice() = default;
    // Starts a document on the printer chosen last (or the default printer).
    virtual std::optional<Failure> begin(const PrinterSetup& setup) = 0;
    virtual void setFont(const QString& name, double pointSize, FontStyle style) = 0;
    // Whether asking for the font by name yields that very font.
    virtual bool fontInstalled(const QString& name) const = 0;
    virtual void setLeftOffsetMm(double millimetres) = 0;
    // Prints one line at the current position, wrapping at the printable width and
    // continuing on a new page at the bottom.
    virtual void printLine(const QString& line) = 0;
    // The same with its number in front, in grey, and its characters in the colours of
    // the runs; the wrapped parts of the line stand below its text.
    virtual void printNumberedLine(const QString& number, const QString& line,
                                   const std::vector<ColourRun>& runs) = 0;
    virtual void newPage() = 0;
    virtual std::optional<Failure> end() = 0;
    // Whether a printer can be reached at all.
    virtual bool available() const = 0;
    // The page orientation the default printer is set to; empty without a printer.
    virtual std::optional<bool> defaultPrinterLandscape() const = 0;
};
