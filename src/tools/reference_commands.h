#pragma once

#include "editor/command_context.h"
#include "reference/reference_pages.h"

#include <QObject>
#include <optional>

class Befehl;
class PrintCommands;
class PrinterDevice;
struct Failure;
struct PrinterSetup;

// Prints the copies of a page, each starting on a new sheet.
std::optional<Failure> printReferencePage(PrinterDevice& printer, const PrinterSetup& setup,
                                          const ReferencePage& page, int copies);

// The element reference: the topic list `Hilfe`, the page window `Befehl` and the
// print of a page. F1 in the editor opens the page of the tag under the caret.
class ReferenceCommands : public QObject {
    Q_OBJECT

public:
    ReferenceCommands(const CommandContext& context, PrinterDevice& printer,
                      PrintCommands& printing);

    void registerCommands();
    // Takes F1 in the editor while the caret stands in a tag that has a page; any
    // other F1 reaches the menu entry.
    void attach();
    void Men_Befehle();
    // Shows the page of an element, if the reference has one; the focus goes to focusAfter.
    void showElementPage(const QString& element, QWidget& focusAfter);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const ReferenceBook& book();
    std::optional<QString> topicAtCaret();
    // Sets `Hilfe_Thema` and shows its page.
    void showTopic(const QString& topic, QWidget& parent, QWidget& focusAfter);
    void printPage(const ReferencePage& page, Befehl& window);
    void printCopies(const ReferencePage& page);

    CommandContext c_;
    PrinterDevice& printer_;
    PrintCommands& printing_;
    std::optional<ReferenceBook> book_;
};
