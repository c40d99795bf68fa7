#include "dialogs/dialog_commands.h"
#include "dialogs/element_editing.h"
#include "dialogs/forms/tabelle.h"
#include "dialogs/forms/tabellenzeile.h"
#include "dialogs/forms/tabellenzelle.h"
#include "editor/editor_control.h"
#include "editor/window_frame.h"
#include "insert/editor_insertion.h"
#include "platform/available_memory.h"
#include "platform/host.h"

namespace {

bool css(const CommandContext& c) {
    return c.frame.isChecked(Switch::Men_CSS);
}

// Refuses a table too large for the editor or the memory before any of it is built,
// while the dialog is still open.
bool tableFits(const CommandContext& c, const TableFields& fields, bool cssForm,
               const QString& selection) {
    const qint64 documentBytes = c.editor.length() - selection.toUtf8().size();
    const auto refusal =
        tableRefusal(tableSize(fields, cssForm, selection), documentBytes, availableMemoryBytes());
    if (refusal)
        c.host.message(MessageIcon::Warning, MessageButtons::Ok, QStringLiteral("Tabelle"),
                       *refusal);
    return !refusal;
}

// Builds the table as one replacement (one undo step) under the busy pointer.
void openTabelle(const CommandContext& c) {
    const bool cssForm = css(c);
    const QString selection = c.editor.selectedText();
    const Tabelle::Input input{cssForm, c.frame.isChecked(Switch::Men_Umlaute), paletteChooser(c),
                               linkedFileBrowser(c, LinkedFileKind::Grafik),
                               [&c, cssForm, &selection](const TableFields& fields) {
                                   return tableFits(c, fields, cssForm, selection);
                               }};
    const auto fields = showDialog<Tabelle>(c, input);
    if (!fields)
        return;
    BusyPointer busy(c.host);
    applyInsertion(c.editor, tableMarkup(*fields, cssForm, selection));
}

void openTabellenzeile(const CommandContext& c) {
    if (const auto fields = showDialog<Tabellenzeile>(c, {paletteChooser(c)}))
        applyInsertion(c.editor, rowMarkup(*fields, css(c), c.editor.selectedText()));
}

void openTabellenzelle(const CommandContext& c) {
    if (const auto fields = showDialog<Tabellenzelle>(c, {css(c), paletteChooser(c)}))
        applyInsertion(c.editor, cellMarkup(*fields, css(c), c.editor.selectedText()));
}

constexpr DialogCommand dialogs[] = {
    {"Men_Tabelle", openTabelle},
    {"Men_Tabellenzeile", openTabellenzeile},
    {"Men_Tabellenzelle", openTabellenzelle},
};

} // namespace

std::span<const DialogCommand> tableDialogs() {
    return dialogs;
}

std::span<const ElementDialog> tableElementDialogs() {
    return {};
}
