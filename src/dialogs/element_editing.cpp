/*
 * Runs the F2 command. It finds the nearest enclosing element that has a dialog, opens that dialog
 * prefilled from the element, and on OK writes the changed attributes back as one replacement.
 * dialogOf picks the row from the group tables. writeBack maps the edit from element-relative
 * offsets to editor positions and moves the caret.
 */
#include "dialogs/element_editing.h"

#include "dialogs/dialog_commands.h"
#include "dialogs/kit/dialog_protocol.h"
#include "editor/editor_control.h"
#include "editor/window_frame.h"
#include "markup/element_edit.h"

namespace {

using markup::ElementChange;

// Writes the changes as one edit. The caret keeps its place unless the edit covers it;
// then it stands behind the rewritten start tag.
void writeBack(const CommandContext& c, const FoundElement& found,
               const QList<ElementChange>& changes) {
    const QStringView source = found.source();
    const auto edit = markup::editElement(source, changes);
    if (!edit || edit->isEmpty())
        return;
    // Edit offsets count from the element's start tag, and the start tag's offset counts from the
    // window start; both are added to reach an editor position.
    const qsizetype elementAt = found.windowStart + found.element.start.start;
    const qsizetype at = elementAt + edit->start;
    const qsizetype caret = c.editor.selStart();
    c.editor.replaceRanges({at}, edit->removed, edit->inserted);
    if (caret <= at) {
        c.editor.setSelStart(caret);
    } else if (caret >= at + edit->removed) {
        c.editor.setSelStart(caret + edit->inserted.size() - edit->removed);
    } else {
        // A caret inside the replaced range has no old place to keep, so the start tag is read
        // again from the edited source. If it cannot be read, the caret goes to the element's
        // start.
        const auto tag = markup::readTag(markup::applyEdit(source, *edit), 0);
        c.editor.setSelStart(elementAt + (tag ? tag->end : 0));
    }
}

constexpr std::span<const ElementDialog> (*groups[])() = {
    textElementDialogs,  pageElementDialogs, linkElementDialogs,  tableElementDialogs,
    frameElementDialogs, formElementDialogs, inputElementDialogs,
};

const ElementDialog* dialogOf(const markup::Tag& start) {
    const QString name = start.lowerName();
    for (const auto group : groups) {
        for (const ElementDialog& row : group()) {
            // Groups are searched in order, and the first row whose name matches and whose
            // condition takes the tag wins. Of two rows that take the same tag, only the earlier
            // one is ever used.
            if (name == QLatin1String(row.element) && (!row.accepts || row.accepts(start)))
                return &row;
        }
    }
    return nullptr;
}

void editElementAtCaret(const CommandContext& c) {
    const qsizetype caret = c.editor.selStart();
    const markup::TextWindow window = markup::windowAround(caret, c.editor.textLength());
    FoundElement found;
    found.windowStart = window.start;
    found.window = c.editor.textBetween(window.start, window.end);
    const markup::Place place = markup::placeAt(found.window, caret - found.windowStart);
    const bool inMarkup =
        place.context == markup::Context::Text || place.context == markup::Context::Tag;
    const auto element = inMarkup ? markup::enclosingElement(found.window, place,
                                                             [](const markup::Tag& start) {
                                                                 return dialogOf(start) != nullptr;
                                                             })
                                  : std::nullopt;
    // An element whose start tag is not closed is treated like no element.
    if (!element || !element->start.closed) {
        c.frame.showNote(QStringLiteral("Kein Element mit Dialog an der Schreibmarke."));
        return;
    }
    found.element = *element;
    const ElementDialog& row = *dialogOf(found.start());
    const std::unique_ptr<QDialog> dialog = row.create(c);
    const QList<ShownValue> shown = prefillDialog(*dialog, row.fields, found);
    if (!runDialog(c.host, *dialog, c.window, row.leftTwips, row.topTwips, c.editor))
        return;
    writeBack(c, found,
              changesAfter(*dialog, row.fields, shown, found, c.frame.isChecked(Switch::Men_CSS)));
}

constexpr DialogCommand dialogs[] = {
    {"Men_Element_bearbeiten", editElementAtCaret},
};

} // namespace

std::span<const DialogCommand> elementDialogs() {
    return dialogs;
}
