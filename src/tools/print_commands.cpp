#include "tools/print_commands.h"

#include "dialogs/dialog_command.h"
#include "dialogs/drucken.h"
#include "editor/command_registry.h"
#include "editor/editor_control.h"
#include "editor/global.h"
#include "platform/printer_device.h"

#include <QRegularExpression>

void PrintCommands::registerCommands() {
    c_.commands.add(QStringLiteral("Men_Drucken"), [this] { Men_Drucken(); });
    c_.commands.add(QStringLiteral("Men_Drucker_einrichten"), [this] { Men_Drucker_einrichten(); });
}

void PrintCommands::presetOrientation() {
    setup_.landscape = printer_.defaultPrinterLandscape().value_or(false);
}

void PrintCommands::chooseSetup() {
    if (const auto chosen = c_.host.printSetup(setup_))
        setup_ = *chosen;
}

void PrintCommands::Men_Drucker_einrichten() {
    chooseSetup();
    c_.editor.setFocus();
}

void PrintCommands::Men_Drucken() {
    if (c_.editor.isBlank()) {
        c_.host.message(MessageIcon::Warning, MessageButtons::Ok, QStringLiteral("Drucken"),
                        QStringLiteral("Es ist kein Text zum Ausdruck vorhanden."));
        c_.editor.setFocus();
        return;
    }
    const auto chosen =
        showDialog<Drucken>(c_, {!c_.editor.selectedText().isEmpty(), [this] { chooseSetup(); }});
    if (!chosen)
        return;
    c_.global.Kopien = chosen->copies;
    c_.global.Markiert_drucken =
        chosen->selectionOnly ? QStringLiteral("true") : QStringLiteral("false");
    printCopies(chosen->selectionOnly ? c_.editor.selectedText() : c_.editor.wholeText());
    c_.editor.setFocus();
}

void PrintCommands::printCopies(const QString& text) {
    BusyPointer busy(c_.host);
    if (const auto failure = printer_.begin(setup_)) {
        showStandardError(c_.host, *failure);
        return;
    }
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    const QStringList lines = text.split(lineEnd);
    for (int copy = 0; copy < c_.global.Kopien; ++copy) {
        if (copy > 0)
            printer_.newPage();
        printer_.setFont(QStringLiteral("Courier New"), 9, FontStyle{});
        printer_.setLeftOffsetMm(2);
        printer_.printLine(QString());
        for (const QString& line : lines)
            printer_.printLine(line);
    }
    if (const auto failure = printer_.end())
        showStandardError(c_.host, *failure);
}
