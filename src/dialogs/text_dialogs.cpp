#include "dialogs/colour_palette.h"
#include "dialogs/dialog_commands.h"
#include "dialogs/headline.h"
#include "dialogs/hr.h"
#include "dialogs/schrift.h"
#include "editor/editor_control.h"
#include "editor/window_frame.h"
#include "insert/editor_insertion.h"
#include "insert/text_markup.h"
#include "platform/host.h"

namespace {

// The main window's colour commands place the palette here.
constexpr PaletteRequest MainWindowPalette{nullptr, 3000, 2400};

bool css(const CommandContext& c) {
    return c.frame.isChecked(Switch::Men_CSS);
}

void openFarbeEinfuegen(const CommandContext& c) {
    if (const auto colour = choosePaletteColour(c, MainWindowPalette))
        c.editor.replaceSelection(*colour);
    c.editor.setFocus();
}

void openFontColor(const CommandContext& c) {
    if (const auto colour = choosePaletteColour(c, MainWindowPalette))
        applyInsertion(c.editor, fontColourMarkup(*colour, c.editor.selectedText(), css(c)));
    c.editor.setFocus();
}

void openHeadline(const CommandContext& c) {
    const Headline::Input input{c.editor.selectedText(), c.frame.isChecked(Switch::Men_Umlaute)};
    if (const auto fields = showDialog<Headline>(c, input))
        applyInsertion(c.editor, headlineMarkup(*fields, css(c)));
}

void openHR(const CommandContext& c) {
    if (const auto fields = showDialog<HR>(c, {paletteChooser(c)}))
        applyInsertion(c.editor, ruleMarkup(*fields, css(c)));
}

void openSchrift(const CommandContext& c) {
    Host& host = c.host;
    const Schrift::Input input{
        css(c),
        paletteChooser(c),
        [&host](const QString& preset) -> std::optional<QString> {
            if (const auto font = host.chooseFont({preset}))
                return font->name;
            return std::nullopt;
        },
        [&host](const QString& text) {
            host.message(MessageIcon::Warning, MessageButtons::Ok, QStringLiteral("Tessilor"),
                         text);
        },
    };
    if (const auto fields = showDialog<Schrift>(c, input)) {
        if (const auto markup = fontMarkup(*fields, c.editor.selectedText(), css(c)))
            applyInsertion(c.editor, *markup);
    }
}

constexpr DialogCommand dialogs[] = {
    {"Men_Headline", openHeadline},    {"Men_HR", openHR},
    {"Men_Schrift", openSchrift},      {"Men_Farbe_einfuegen", openFarbeEinfuegen},
    {"Men_Font_Color", openFontColor},
};

} // namespace

std::span<const DialogCommand> textDialogs() {
    return dialogs;
}
