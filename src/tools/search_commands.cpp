#include "tools/search_commands.h"

#include "dialogs/suchen.h"
#include "editor/command_registry.h"
#include "editor/editor_control.h"
#include "editor/global.h"
#include "platform/host.h"
#include "tools/editor_search_document.h"
#include "tools/search_engine.h"

void SearchCommands::registerCommands() {
    c_.commands.add(QStringLiteral("Men_Suchen"), [this] { Men_Suchen(); });
    c_.commands.add(QStringLiteral("Men_Weitersuchen"), [this] { Men_Weitersuchen(); });
}

void SearchCommands::inform(const QString& text) {
    c_.host.message(MessageIcon::Information, MessageButtons::Ok, QStringLiteral("Tessilor"), text);
}

void SearchCommands::Men_Suchen() {
    EditorSearchDocument document(c_.editor);
    Suchen dialog(c_.global, document, c_.host, c_.editor.selectedText(), &c_.window);
    if (!runDialog(c_.host, dialog, c_.window, Suchen::LeftTwips, Suchen::TopTwips, c_.editor) ||
        !dialog.replaceRequested())
        return;
    // The dialog is gone while the questions are asked, so the occurrence stays in view.
    const ReplaceOutcome outcome = replaceRun(
        document, c_.global.Suchtext, dialog.replacement(), !dialog.replaceWithoutQuestions(),
        [this] {
            switch (c_.host.message(MessageIcon::Question, MessageButtons::YesNoCancel,
                                    QStringLiteral("Tessilor"),
                                    QStringLiteral("Soll die Textstelle ersetzt werden?"))) {
            case MessageAnswer::Yes:
                return ReplaceAnswer::Yes;
            case MessageAnswer::No:
                return ReplaceAnswer::No;
            default:
                return ReplaceAnswer::Cancel;
            }
        });
    if (outcome == ReplaceOutcome::Completed)
        inform(QStringLiteral("Ersetzen abgeschlossen."));
    c_.editor.setFocus();
}

void SearchCommands::Men_Weitersuchen() {
    EditorSearchDocument document(c_.editor);
    if (c_.global.Suchtext.isEmpty() || !findNext(document, c_.global.Suchtext))
        inform(QStringLiteral("Suchtext nicht gefunden."));
    c_.editor.setFocus();
}
