#include "dialogs/anker.h"
#include "dialogs/ankerlink.h"
#include "dialogs/bild.h"
#include "dialogs/dialog_commands.h"
#include "dialogs/dropped_files.h"
#include "dialogs/mailto.h"
#include "editor/editor_control.h"
#include "editor/window_frame.h"
#include "insert/editor_insertion.h"
#include "platform/host.h"
#include "platform/picture_size.h"

namespace {

bool entities(const CommandContext& c) {
    return c.frame.isChecked(Switch::Men_Umlaute);
}

void openAnkerLink(const CommandContext& c) {
    openAnkerLinkFor(c, std::nullopt);
}

void openAnker(const CommandContext& c) {
    if (const auto fields = showDialog<Anker>(c, {c.editor.selectedText(), entities(c)}))
        applyInsertion(c.editor, ankerMarkup(*fields));
}

void openMailto(const CommandContext& c) {
    if (const auto fields = showDialog<Mailto>(c, {c.editor.selectedText(), entities(c)}))
        applyInsertion(c.editor, mailtoMarkup(*fields));
}

void openBild(const CommandContext& c) {
    openBildFor(c, std::nullopt);
}

constexpr DialogCommand dialogs[] = {
    {"Men_Seite", openAnkerLink},
    {"Men_Bild", openBild},
    {"Men_Anker_setzen", openAnker},
    {"Men_MailTo", openMailto},
};

} // namespace

void openAnkerLinkFor(const CommandContext& c, const std::optional<BrowsedFile>& dropped) {
    const AnkerLink::Input input{c.editor.selectedText(), entities(c),
                                 linkedFileBrowser(c, LinkedFileKind::Link), dropped};
    if (const auto fields = showDialog<AnkerLink>(c, input))
        applyInsertion(c.editor, ankerLinkMarkup(*fields));
}

void openBildFor(const CommandContext& c, const std::optional<BrowsedFile>& dropped) {
    Bild::Input input;
    input.dropped = dropped;
    input.css = c.frame.isChecked(Switch::Men_CSS);
    input.entities = entities(c);
    input.browse = linkedFileBrowser(c, LinkedFileKind::Grafik);
    input.measurePicture = [&host = c.host](const QString& path) {
        BusyPointer busy(host);
        return pictureSizeWithin(path);
    };
    if (const auto fields = showDialog<Bild>(c, input))
        applyInsertion(c.editor, bildMarkup(*fields, c.frame.isChecked(Switch::Men_CSS)));
}

std::span<const DialogCommand> linkDialogs() {
    return dialogs;
}
