/*
 * Registers the two print commands and prints the editor text through a PrinterDevice. Men_Drucken
 * checks that there is text, reads the colour switch from Extras.ini and asks the Drucken dialog
 * for copies, selection and colour, writing a changed colour choice back. It then cuts out the
 * whole text or the selection and hands it to printCopies, together with colour runs and a first
 * line number when colour is chosen. printCopies splits the text into lines with linesOf, slices
 * the runs line by line with RunCursor, and prints each line, numbered when coloured. The setup_
 * confirmed in chooseSetup is kept and used by every later begin.
 */
#include "tools/print_commands.h"

#include "dialogs/forms/drucken.h"
#include "dialogs/kit/dialog_command.h"
#include "editor/command_registry.h"
#include "editor/editor_control.h"
#include "editor/global.h"
#include "platform/printer_device.h"
#include "settings/settings_files.h"

void PrintCommands::registerCommands() {
    c_.commands.add(QStringLiteral("Men_Drucken"), [this] { Men_Drucken(); });
    c_.commands.add(QStringLiteral("Men_Drucker_einrichten"), [this] { Men_Drucker_einrichten(); });
}

void PrintCommands::presetOrientation() {
    // Without a default printer the optional is empty and the orientation falls back to portrait.
    setup_.landscape = printer_.defaultPrinterLandscape().value_or(false);
}

void PrintCommands::chooseSetup() {
    // Only a confirmed dialog yields a setup; a cancelled one leaves setup_ unchanged.
    if (const auto chosen = c_.host.printSetup(setup_))
        setup_ = *chosen;
}

void PrintCommands::Men_Drucker_einrichten() {
    chooseSetup();
    c_.editor.setFocus();
}

void PrintCommands::Men_Drucken() {
    // An empty document stops here, before Extras.ini is read or the dialog is shown.
    if (c_.editor.isBlank()) {
        c_.host.message(MessageIcon::Warning, MessageButtons::Ok, QStringLiteral("Drucken"),
                        QStringLiteral("Es ist kein Text zum Ausdruck vorhanden."));
        c_.editor.setFocus();
        return;
    }
    const QString extras = c_.global.Programmpfad + QStringLiteral("Extras.ini");
    settings::ExtraSwitches switches = settings::readExtraSwitches(extras);
    const bool selection = !c_.editor.selectedText().isEmpty();
    const auto chosen =
        showDialog<Drucken>(c_, {selection, [this] { chooseSetup(); }, switches.colourPrint});
    if (!chosen)
        return;
    c_.global.Kopien = chosen->copies;
    // The choice is kept in the shared globals as the string "true" or "false".
    c_.global.Markiert_drucken =
        chosen->selectionOnly ? QStringLiteral("true") : QStringLiteral("false");
    // Extras.ini is rewritten only when the colour choice differs from the stored one; a failed
    // write is shown, but printing still goes on.
    if (chosen->colour != switches.colourPrint) {
        switches.colourPrint = chosen->colour;
        if (const auto failure = settings::writeExtraSwitches(extras, switches))
            showStandardError(c_.host, *failure);
    }
    BusyPointer busy(c_.host);
    // With selection start 10 and length 5 the text from 10 to 15 is printed; otherwise it is the
    // whole text from 0.
    const qsizetype start = chosen->selectionOnly ? c_.editor.selStart() : 0;
    const qsizetype end =
        chosen->selectionOnly ? start + c_.editor.selLength() : c_.editor.textLength();
    const QString text = c_.editor.textBetween(start, end);
    if (chosen->colour) {
        // SCI_LINEFROMPOSITION takes a Scintilla byte position, so the selection start is fetched
        // as bytes; a whole-text print starts at byte 0.
        const long firstByte =
            chosen->selectionOnly
                ? c_.editor.SendScintilla(QsciScintillaBase::SCI_GETSELECTIONSTART)
                : 0;
        const long firstLine = c_.editor.SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION,
                                                       static_cast<unsigned long>(firstByte));
        // Scintilla counts lines from 0, so numbering starts at firstLine + 1; a selection
        // starting on the third line is numbered from 3.
        printCopies(text, Colouring{c_.editor.colourRuns(start, end), firstLine + 1});
    } else {
        printCopies(text, std::nullopt);
    }
    c_.editor.setFocus();
}

namespace {

// A line of a text: where it starts and its length without its line end.
struct TextLine {
    qsizetype start;
    qsizetype length;
};

// Splits at \r\n, a lone \r and a lone \n. A text ending in a line end yields a final empty line,
// and an empty text yields one empty line. For "a\r\nb" the lines are {0,1} and {3,1}.
std::vector<TextLine> linesOf(const QString& text) {
    std::vector<TextLine> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\r' && text[i] != u'\n')
            continue;
        lines.push_back({start, i - start});
        // \r\n counts as a single line end, so the next line starts after the \n.
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    lines.push_back({start, text.size() - start});
    return lines;
}

using Runs = std::vector<std::pair<qsizetype, quint32>>;

// Walks the colour runs of a text line by line.
class RunCursor {
public:
    // Holds a reference to runs, which must outlive the cursor. Each run is (length, colour);
    // index_ is the current run, used_ the part of it consumed, and position_ the text offset
    // reached.
    explicit RunCursor(const Runs& runs) : runs_(runs) {}

    // The runs of length units from the offset from on, which lies at or after the
    // end of the part taken before.
    std::vector<ColourRun> take(qsizetype from, qsizetype length) {
        // Skips the line end between the previous part and this one. With runs {(5,A),(4,B)} and
        // the text "abc\r\nde", take(0,3) gives {3,A}; take(5,2) then skips 2 units, finishing run
        // A, and gives {2,B}.
        for (qsizetype skip = from - position_; skip > 0 && index_ < runs_.size();)
            skip -= advance(skip);
        std::vector<ColourRun> part;
        // Stops when the runs end before the line does, so the part can cover less than length.
        while (length > 0 && index_ < runs_.size()) {
            const quint32 colour = runs_[index_].second;
            const qsizetype taken = advance(length);
            part.push_back({taken, colour});
            length -= taken;
        }
        return part;
    }

private:
    // Moves on by at most n units within the current run; returns how far.
    qsizetype advance(qsizetype n) {
        // A step never crosses a run boundary, so each part pushed has a single colour.
        const qsizetype step = std::min(n, runs_[index_].first - used_);
        used_ += step;
        position_ += step;
        if (used_ == runs_[index_].first) {
            ++index_;
            used_ = 0;
        }
        return step;
    }

    const Runs& runs_;
    std::size_t index_ = 0;
    qsizetype used_ = 0;
    qsizetype position_ = 0;
};

} // namespace

void PrintCommands::printCopies(const QString& text, const std::optional<Colouring>& colouring) {
    BusyPointer busy(c_.host);
    // A failing begin ends the print before any page; a failure from end is shown after all
    // copies.
    if (const auto failure = printer_.begin(setup_)) {
        showStandardError(c_.host, *failure);
        return;
    }
    const std::vector<TextLine> lines = linesOf(text);
    const Runs noColours;
    // Numbers are padded to the width of the last one: first number 98 with 5 lines ends at 102,
    // so digits is 3 and 98 prints as " 98". Plain prints need no width.
    const int digits =
        colouring
            ? int(QString::number(colouring->firstNumber + qsizetype(lines.size()) - 1).size())
            : 0;
    for (int copy = 0; copy < c_.global.Kopien; ++copy) {
        // Each copy after the first starts on a new page; font, offset and the leading empty line
        // are set again for every copy.
        if (copy > 0)
            printer_.newPage();
        printer_.setFont(QStringLiteral("Courier New"), 9, FontStyle{});
        printer_.setLeftOffsetMm(2);
        printer_.printLine(QString());
        // Each copy gets a fresh cursor, because take only moves forward. Without colouring it
        // walks an empty list.
        RunCursor colours(colouring ? colouring->runs : noColours);
        qsizetype number = colouring ? colouring->firstNumber : 0;
        for (const TextLine& line : lines) {
            const QString shown = text.mid(line.start, line.length);
            if (!colouring) {
                printer_.printLine(shown);
                continue;
            }
            // The padded number and two blanks form a prefix printed ahead of the line and its
            // colour part.
            printer_.printNumberedLine(QString::number(number++).rightJustified(digits) +
                                           QStringLiteral("  "),
                                       shown, colours.take(line.start, line.length));
        }
    }
    if (const auto failure = printer_.end())
        showStandardError(c_.host, *failure);
}
