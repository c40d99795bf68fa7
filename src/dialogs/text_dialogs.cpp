#include "dialogs/dialog_commands.h"
#include "dialogs/element_editing.h"
#include "dialogs/forms/headline.h"
#include "dialogs/forms/hr.h"
#include "dialogs/forms/schrift.h"
#include "dialogs/kit/colour_palette.h"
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

Headline::Input headlineInput(const CommandContext& c) {
    return {c.editor.selectedText(), c.frame.isChecked(Switch::Men_Umlaute)};
}

void openHeadline(const CommandContext& c) {
    if (const auto fields = showDialog<Headline>(c, headlineInput(c)))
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

// The alignment frame of the heading and rule dialogs, in the order of Alignment.
constexpr ChoiceSpelling alignmentSpellings[] = {{"", "", ""},
                                                 {"left", "text-align", "left"},
                                                 {"center", "text-align", "center"},
                                                 {"right", "text-align", "right"}};

// The heading level's frame: h1 to h6 by index, the tags renamed on change.
ShownValue headingLevelOf(const markup::Tag& start) {
    return QString::number(start.name.mid(1).toInt() - 1);
}

QList<markup::ElementChange> renameHeading(const ShownValue& index, bool) {
    return {markup::ElementChange::rename(QStringLiteral("h%1").arg(index.toInt() + 1))};
}

constexpr ElementField headlineFields[] = {
    {"TXT_Headline", ElementField::Shape::Content},
    {"Gliederungsebene",
     ElementField::Shape::Custom,
     "",
     "",
     {},
     false,
     headingLevelOf,
     renameHeading},
    {"Ausrichtung", ElementField::Shape::Choice, "align", "", alignmentSpellings},
};

constexpr ElementDialog elements[] = {
    elementDialog<Headline, headlineInput>("h1", headlineFields),
    elementDialog<Headline, headlineInput>("h2", headlineFields),
    elementDialog<Headline, headlineInput>("h3", headlineFields),
    elementDialog<Headline, headlineInput>("h4", headlineFields),
    elementDialog<Headline, headlineInput>("h5", headlineFields),
    elementDialog<Headline, headlineInput>("h6", headlineFields),
};

} // namespace

std::span<const DialogCommand> textDialogs() {
    return dialogs;
}

std::span<const ElementDialog> textElementDialogs() {
    return elements;
}
