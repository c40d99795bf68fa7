/*
 * Runs find and replace over the editor through an EditorSearchDocument, using findNext and
 * replaceRun. The search text is kept lower case in the shared Suchtext, so Men_Weitersuchen
 * repeats the last search from behind the selection.
 */
#include "tools/search_commands.h"

#include "dialogs/forms/suchen.h"
#include "dialogs/kit/dialog_command.h"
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
    // A find selects the occurrence; a replace run starts only when the text occurs.
    const auto found = [this, &document](const Suchen::Result& request) {
        // The text is stored before searching, so it is kept even when nothing is found.
        c_.global.Suchtext = request.searchText.toLower();
        // A replace only checks whether the text occurs anywhere, from offset 0, without moving
        // the selection.
        const bool occurs = request.replacement.isEmpty()
                                ? findNext(document, c_.global.Suchtext).has_value()
                                : document.find(c_.global.Suchtext, 0).has_value();
        if (!occurs)
            inform(QStringLiteral("Suchtext nicht gefunden."));
        return occurs;
    };
    const auto request =
        showDialog<Suchen>(c_, {c_.global.Suchtext, c_.editor.selectedText(), found});
    // A cancelled dialog or an empty replacement ends here; a find has already happened inside the
    // callback.
    if (!request || request->replacement.isEmpty())
        return;
    // The dialog is gone while the questions are asked, so the occurrence stays in view.
    const ReplaceOutcome outcome = replaceRun(
        document, c_.global.Suchtext, request->replacement, !request->withoutQuestions, [this] {
            switch (c_.host.message(MessageIcon::Question, MessageButtons::YesNoCancel,
                                    QStringLiteral("Tessilor"),
                                    QStringLiteral("Soll die Textstelle ersetzt werden?"))) {
            case MessageAnswer::Yes:
                return ReplaceAnswer::Yes;
            case MessageAnswer::No:
                return ReplaceAnswer::No;
            // Any other answer, such as a closed message box, cancels the run.
            default:
                return ReplaceAnswer::Cancel;
            }
        });
    // A cancelled run ends without a message.
    if (outcome == ReplaceOutcome::Completed)
        inform(QStringLiteral("Ersetzen abgeschlossen."));
    c_.editor.setFocus();
}

void SearchCommands::Men_Weitersuchen() {
    EditorSearchDocument document(c_.editor);
    // An empty search text reports "not found" without searching.
    if (c_.global.Suchtext.isEmpty() || !findNext(document, c_.global.Suchtext))
        inform(QStringLiteral("Suchtext nicht gefunden."));
    c_.editor.setFocus();
}
