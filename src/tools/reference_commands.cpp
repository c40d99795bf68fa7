/*
 * Ties the element reference to the editor. F1 on a tag, the Men_Befehle topic list and
 * showElementPage all end in showTopic, which opens the Befehl page window for a topic of the
 * ReferenceBook loaded on first use. The page window can follow linked topics in place or ask for
 * a print. A print asks the Drucken dialog for copies and goes through printReferencePage, using
 * the setup kept by PrintCommands. Hilfe_Thema in the shared globals holds the topic last asked
 * for.
 */
#include "tools/reference_commands.h"

#include "dialogs/forms/befehl.h"
#include "dialogs/forms/drucken.h"
#include "dialogs/forms/hilfe.h"
#include "editor/command_registry.h"
#include "editor/editor_control.h"
#include "editor/global.h"
#include "markup/tag_reader.h"
#include "platform/host.h"
#include "platform/printer_device.h"
#include "reference/reference_print.h"
#include "reference/reference_tags.h"
#include "tools/print_commands.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>

namespace {

constexpr double pageLeftOffsetMm = 15;

// Valid only for key events; the caller checks the event type first. The keypad flag is masked
// out, so only F1 without any other modifier counts.
bool isPlainF1(const QEvent* event) {
    const auto* key = static_cast<const QKeyEvent*>(event);
    return key->key() == Qt::Key_F1 && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

} // namespace

ReferenceCommands::ReferenceCommands(const CommandContext& context, PrinterDevice& printer,
                                     PrintCommands& printing)
    : c_(context), printer_(printer), printing_(printing) {}

void ReferenceCommands::registerCommands() {
    c_.commands.add(QStringLiteral("Men_Befehle"), [this] { Men_Befehle(); });
}

void ReferenceCommands::attach() {
    // Must be called for eventFilter to see the editor's key events.
    c_.editor.installEventFilter(this);
}

const ReferenceBook& ReferenceCommands::book() {
    // The shipped book is loaded on first use and kept for the object's life.
    if (!book_)
        book_ = ReferenceBook::shipped();
    return *book_;
}

std::optional<QString> ReferenceCommands::topicAtCaret() {
    // With a selection, F1 is left to the menu entry.
    if (c_.editor.hasSelection())
        return std::nullopt;
    const qsizetype caret = c_.editor.selStart();
    // Only a window of text around the caret is read, and the caret is passed relative to that
    // window's start.
    const markup::TextWindow window = markup::windowAround(caret, c_.editor.textLength());
    const QString around = c_.editor.textBetween(window.start, window.end);
    const QStringList keys = tagKeysAt(around, caret - window.start);
    if (keys.isEmpty())
        return std::nullopt;
    return book().topicForKeys(keys);
}

bool ReferenceCommands::eventFilter(QObject* watched, QEvent* event) {
    // Qt sends ShortcutOverride before the KeyPress. Accepting it keeps the F1 shortcut from
    // firing, and the KeyPress that follows opens the page. Both are consumed, so the menu entry
    // never sees this F1.
    const bool shortcut = event->type() == QEvent::ShortcutOverride;
    if (watched == &c_.editor && (shortcut || event->type() == QEvent::KeyPress) &&
        isPlainF1(event)) {
        if (const auto topic = topicAtCaret()) {
            event->accept();
            if (!shortcut)
                showTopic(*topic, c_.window, c_.editor);
            return true;
        }
    }
    // Other events, and F1 away from a tag with a page, pass on unchanged.
    return QObject::eventFilter(watched, event);
}

void ReferenceCommands::showElementPage(const QString& element, QWidget& focusAfter) {
    // Builds a tag such as <p> and reads its keys at offset 1, just inside the bracket, as if the
    // caret stood there.
    const QString tag = QLatin1Char('<') + element + QLatin1Char('>');
    if (const auto topic = book().topicForKeys(tagKeysAt(tag, 1)))
        showTopic(*topic, c_.window, focusAfter);
}

void ReferenceCommands::Men_Befehle() {
    Hilfe dialog({book().topics()}, &c_.window);
    connect(&dialog, &Hilfe::topicChosen, this, [this, &dialog](const QString& topic) {
        // An empty topic means no list entry was selected.
        if (topic.isEmpty())
            c_.host.message(MessageIcon::Warning, MessageButtons::Ok, QStringLiteral("Hilfe"),
                            QStringLiteral("Kein Eintrag selektiert."));
        else
            showTopic(topic, dialog, dialog); // then the list takes the focus back
    });
    runCentredDialog(c_.host, dialog, c_.editor);
}

void ReferenceCommands::showTopic(const QString& topic, QWidget& parent, QWidget& focusAfter) {
    // Hilfe_Thema is set even when the book has no page for the topic.
    c_.global.Hilfe_Thema = topic;
    const auto page = book().page(c_.global.Hilfe_Thema);
    if (!page)
        return;
    Befehl window({*page}, &parent);
    connect(&window, &Befehl::printRequested, this,
            [this, &window] { printPage(window.page(), window); });
    // A link replaces the page in the same window. An unknown link is ignored, and Hilfe_Thema
    // keeps the old topic.
    connect(&window, &Befehl::topicRequested, this, [this, &window](const QString& linked) {
        if (const auto linkedPage = book().page(linked)) {
            c_.global.Hilfe_Thema = linked;
            window.showPage(*linkedPage);
        }
    });
    runCentredDialog(c_.host, window, focusAfter);
}

void ReferenceCommands::printPage(const ReferencePage& page, Befehl& window) {
    // No selection and no colour choice are offered here; the setup button changes the setup
    // shared with PrintCommands.
    Drucken dialog({false, [this] { printing_.chooseSetup(); }, std::nullopt}, &window);
    // The page gives its OK button the focus back afterwards.
    if (!runCentredDialog(c_.host, dialog, window))
        return;
    c_.global.Kopien = dialog.result().copies;
    printCopies(page);
}

void ReferenceCommands::printCopies(const ReferencePage& page) {
    BusyPointer busy(c_.host);
    if (const auto failure =
            printReferencePage(printer_, printing_.setup(), page, c_.global.Kopien))
        showStandardError(c_.host, *failure);
}

std::optional<Failure> printReferencePage(PrinterDevice& printer, const PrinterSetup& setup,
                                          const ReferencePage& page, int copies) {
    // The lines and fonts are laid out before begin; the fixed font depends on whether Consolas is
    // installed.
    const QList<PrintedLine> lines = referencePrintLines(
        page, referenceFixedFont(printer.fontInstalled(QStringLiteral("Consolas"))));
    if (const auto failure = printer.begin(setup))
        return failure;
    for (int copy = 0; copy < copies; ++copy) {
        if (copy > 0)
            printer.newPage();
        printer.setLeftOffsetMm(pageLeftOffsetMm);
        // setFont is called only when the font differs from the previous line's. current restarts
        // empty for each copy, so every copy sets its first font.
        std::optional<PrintFont> current;
        for (const PrintedLine& line : lines) {
            if (current != line.font) {
                printer.setFont(line.font.name, line.font.pointSize, line.font.style);
                current = line.font;
            }
            printer.printLine(line.text);
        }
    }
    // The result of end is the result of the whole print.
    return printer.end();
}
