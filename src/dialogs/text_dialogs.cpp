/*
 * Supplies the heading, rule, font and colour commands, plus the tables that let those dialogs
 * edit an existing h1 to h6, hr, font or styled span element. The colour commands ask the palette
 * directly and either put the colour into the text or build font-colour markup with the selection.
 * The others show a form dialog and insert its markup. Each ElementField row ties a dialog control
 * to an HTML attribute and a CSS property, or to a custom read/write pair. Several of these pairs
 * also remove the other form's spelling when they write.
 */
#include "codec/blanks.h"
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

// The colour string replaces the selection as plain text. Focus returns to the editor even when
// the palette is cancelled.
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

// The heading dialog gets the selection as its text, together with the Umlaute switch.
Headline::Input headlineInput(const CommandContext& c) {
    return {c.editor.selectedText(), c.frame.isChecked(Switch::Men_Umlaute)};
}

void openHeadline(const CommandContext& c) {
    if (const auto fields = showDialog<Headline>(c, headlineInput(c)))
        applyInsertion(c.editor, headlineMarkup(*fields, css(c)));
}

HR::Input ruleInput(const CommandContext& c) {
    return {paletteChooser(c)};
}

void openHR(const CommandContext& c) {
    if (const auto fields = showDialog<HR>(c, ruleInput(c)))
        applyInsertion(c.editor, ruleMarkup(*fields, css(c)));
}

// The font dialog with the lists and the output of one form.
Schrift::Input schriftInput(const CommandContext& c, bool css) {
    Host& host = c.host;
    return {
        css,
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
}

// F2 on a font element opens the lists of the HTML form, on a styled span those of CSS.
template <bool css> Schrift::Input editingSchriftInput(const CommandContext& c) {
    Schrift::Input input = schriftInput(c, css);
    // When editing an element, needsChoice is switched off. The insert command keeps the value
    // schriftInput gives.
    input.needsChoice = false;
    return input;
}

void openSchrift(const CommandContext& c) {
    // fontMarkup may return nothing, in which case nothing is inserted even though the dialog was
    // accepted.
    if (const auto fields = showDialog<Schrift>(c, schriftInput(c, css(c)))) {
        if (const auto markup = fontMarkup(*fields, c.editor.selectedText(), css(c)))
            applyInsertion(c.editor, *markup);
    }
}

constexpr DialogCommand dialogs[] = {
    {"Men_Headline", openHeadline},    {"Men_HR", openHR},
    {"Men_Schrift", openSchrift},      {"Men_Farbe_einfuegen", openFarbeEinfuegen},
    {"Men_Font_Color", openFontColor},
};

// The heading level's frame: h1 to h6 by index, the tags renamed on change.
ShownValue headingLevelOf(const markup::Tag& start) {
    // For example, "h3" gives index 2: the number after the h, minus one.
    return QString::number(start.name.mid(1).toInt() - 1);
}

QList<markup::ElementChange> renameHeading(const ShownValue& index, bool) {
    return {markup::ElementChange::rename(QStringLiteral("h%1").arg(index.toInt() + 1))};
}

// TXT_Headline is marked as content rather than an attribute, and Ausrichtung uses the shared
// alignment spellings.
constexpr ElementField headlineFields[] = {
    {"TXT_Headline", ElementField::Shape::Content},
    {.control = "Gliederungsebene",
     .shape = ElementField::Shape::Custom,
     .read = headingLevelOf,
     .write = renameHeading},
    {"Ausrichtung", ElementField::Shape::Choice, "align", "", alignmentSpellings},
};

// The rule's alignment: the align attribute, or in CSS the margins the insertion writes.
constexpr ElementField ruleAlignAttribute{"", ElementField::Shape::Choice, "align", "",
                                          alignmentSpellings};

QString marginLeft() {
    return QStringLiteral("margin-left");
}

QString marginRight() {
    return QStringLiteral("margin-right");
}

ShownValue ruleAlignmentOf(const markup::Tag& start) {
    const auto left = markup::readField(start, {QString(), marginLeft()});
    const auto right = markup::readField(start, {QString(), marginRight()});
    // The loop starts at 1 because entry 0 is written without margins. Both margins must be
    // present and, after trimming, match the same entry.
    for (int i = 1; left && right && i < int(std::size(ruleMargins)); ++i) {
        if (left->value.trimmed() == QLatin1String(ruleMargins[i].left) &&
            right->value.trimmed() == QLatin1String(ruleMargins[i].right))
            return QString::number(i);
    }
    // Without a matching margin pair, the align attribute decides through the same choice
    // spellings as the HTML form.
    return QString::number(choiceIn(start, ruleAlignAttribute));
}

QList<markup::ElementChange> writeRuleAlignment(const ShownValue& index, bool css) {
    using markup::ElementChange;
    const int chosen = std::clamp(index.toInt(), 0, int(std::size(ruleMargins)) - 1);
    // The HTML form and choice 0 both write through the align attribute's spellings and drop both
    // margins.
    if (!css || chosen == 0)
        return changesFor(ruleAlignAttribute, index, false)
               << ElementChange::removeDeclaration(marginLeft())
               << ElementChange::removeDeclaration(marginRight());
    const RuleMargins& margins = ruleMargins[chosen];
    // In the order the insertion writes them: the one at 0 first.
    const ElementChange left =
        ElementChange::setDeclaration(marginLeft(), QLatin1String(margins.left));
    const ElementChange right =
        ElementChange::setDeclaration(marginRight(), QLatin1String(margins.right));
    // An entry whose right margin is "0" writes margin-right before margin-left. Either way the
    // align attribute is removed.
    const bool rightFirst = QLatin1String(margins.right) == QLatin1String("0");
    return {rightFirst ? right : left, rightFirst ? left : right,
            ElementChange::removeAttribute(QStringLiteral("align"))};
}

// Without shade: the bare attribute; in CSS a solid border, or none at all as the
// insertion writes it beside a colour.
bool declares(const markup::Tag& start, const QString& property, QLatin1String value) {
    const auto declared = markup::readField(start, {QString(), property});
    return declared && declared->value.trimmed().compare(value, Qt::CaseInsensitive) == 0;
}

// Any one of the three spellings counts as no shade, so a rule with only border: none still shows
// the box checked.
ShownValue noshadeOf(const markup::Tag& start) {
    const bool flat = start.attribute(u"noshade") ||
                      declares(start, QStringLiteral("border"), QLatin1String("none")) ||
                      declares(start, QStringLiteral("border-style"), QLatin1String("solid"));
    return flat ? QStringLiteral("1") : QString();
}

QList<markup::ElementChange> writeNoshade(const ShownValue& value, bool css) {
    using markup::ElementChange;
    const QString attribute = QStringLiteral("noshade");
    const QString style = QStringLiteral("border-style");
    // Unchecking removes every spelling that noshadeOf accepts, including border, so the box reads
    // back as unchecked.
    if (value.isEmpty())
        return {ElementChange::removeAttribute(attribute), ElementChange::removeDeclaration(style),
                ElementChange::removeDeclaration(QStringLiteral("border"))};
    if (css)
        return {ElementChange::setDeclaration(style, QStringLiteral("solid")),
                ElementChange::removeAttribute(attribute)};
    // The HTML form writes noshade as a bare attribute with no value.
    return {ElementChange::setAttribute(attribute, std::nullopt)};
}

// The rule's colour: in CSS its background, and its border for a rule that keeps one.
constexpr ElementField ruleColour{"", ElementField::Shape::Text, "color", "background-color"};

ShownValue ruleColourOf(const markup::Tag& start) {
    // Reuses the generic Text prefill on this tag alone: the color attribute, or the
    // background-color declaration.
    return prefillOf(ruleColour, FoundElement{0, QString(), {start, std::nullopt}}).value;
}

QList<markup::ElementChange> writeRuleColour(const ShownValue& value, bool css) {
    const QString borderColour = QStringLiteral("border-color");
    const QString colour = trimBlanks(value);
    // In CSS a non-empty colour also sets border-color. Otherwise any border-color is removed
    // along with the colour.
    return changesFor(ruleColour, value, css)
           << (css && !colour.isEmpty()
                   ? markup::ElementChange::setDeclaration(borderColour, colour)
                   : markup::ElementChange::removeDeclaration(borderColour));
}

constexpr ElementField ruleFields[] = {
    {"TXT_Size", ElementField::Shape::Length, "size", "height"},
    {"TXT_Width", ElementField::Shape::Length, "width", "width"},
    {.control = "Kontr_noshade",
     .shape = ElementField::Shape::Custom,
     .read = noshadeOf,
     .write = writeNoshade},
    {.control = "TXT_Color",
     .shape = ElementField::Shape::Custom,
     .read = ruleColourOf,
     .write = writeRuleColour},
    {.control = "Ausrichtung",
     .shape = ElementField::Shape::Custom,
     .read = ruleAlignmentOf,
     .write = writeRuleAlignment},
};

// The font element's size list: "Standard", then the sizes 1 to 7.
constexpr ChoiceSpelling htmlFontSizes[] = {{"", "", ""},  {"1", "", ""}, {"2", "", ""},
                                            {"3", "", ""}, {"4", "", ""}, {"5", "", ""},
                                            {"6", "", ""}, {"7", "", ""}};

// The CSS size list, separators included: they and "Standard" write no size.
constexpr ChoiceSpelling cssFontSizes[] = {
    {"", "", ""},
    {"", "", ""},
    {"", "font-size", "xx-small"},
    {"", "font-size", "x-small"},
    {"", "font-size", "small"},
    {"", "font-size", "medium"},
    {"", "font-size", "large"},
    {"", "font-size", "x-large"},
    {"", "font-size", "xx-large"},
    {"", "", ""},
    {"", "font-size", "smaller"},
    {"", "font-size", "larger"},
    {"", "", ""},
    {"", "font-size", "10px"},
    {"", "font-size", "13px"},
    {"", "font-size", "16px"},
    {"", "font-size", "18px"},
    {"", "font-size", "24px"},
    {"", "font-size", "32px"},
    {"", "font-size", "48px"},
};

constexpr ChoiceSpelling bold[] = {{"", "font-weight", "bold"}};
constexpr ChoiceSpelling italic[] = {{"", "font-style", "italic"}};
constexpr ChoiceSpelling underlined[] = {{"", "text-decoration", "underline"}};

// In the HTML form bold, italic and underlined are elements of their own inside the font.
constexpr ElementField fontFields[] = {
    {"Kombi_Size", ElementField::Shape::Choice, "size", "", htmlFontSizes},
    {"Kombi_Face", ElementField::Shape::Text, "face"},
    {"TXT_Color", ElementField::Shape::Text, "color"},
    {"Kontr_Bold", ElementField::Shape::Structure},
    {"Kontr_Italic", ElementField::Shape::Structure},
    {"Kontr_Underlined", ElementField::Shape::Structure},
};

// The span form keeps all six controls in the style. Size comes from the CSS list, and bold,
// italic and underline are flags.
constexpr ElementField styledSpanFields[] = {
    {"Kombi_Size", ElementField::Shape::Choice, "", "", cssFontSizes},
    {"Kombi_Face", ElementField::Shape::Text, "", "font-family"},
    {"TXT_Color", ElementField::Shape::Text, "", "color"},
    {"Kontr_Bold", ElementField::Shape::Flag, "", "", bold},
    {"Kontr_Italic", ElementField::Shape::Flag, "", "", italic},
    {"Kontr_Underlined", ElementField::Shape::Flag, "", "", underlined},
};

// A span that the font dialog wrote: its style declares one of the dialog's properties.
bool isStyledSpan(const markup::Tag& start) {
    // A span counts as styled when any one of these properties is declared. A span with only other
    // declarations is not matched.
    static const QString properties[] = {
        QStringLiteral("font-size"),  QStringLiteral("font-family"),
        QStringLiteral("color"),      QStringLiteral("font-weight"),
        QStringLiteral("font-style"), QStringLiteral("text-decoration"),
    };
    return std::any_of(std::begin(properties), std::end(properties), [&](const QString& p) {
        return markup::readField(start, {QString(), p}).has_value();
    });
}

// Each heading level has its own row with the same fields. The font and span rows open Schrift
// with the HTML and CSS lists respectively, and the span row also passes isStyledSpan.
constexpr ElementDialog elements[] = {
    elementDialog<Headline, headlineInput>("h1", headlineFields),
    elementDialog<Headline, headlineInput>("h2", headlineFields),
    elementDialog<Headline, headlineInput>("h3", headlineFields),
    elementDialog<Headline, headlineInput>("h4", headlineFields),
    elementDialog<Headline, headlineInput>("h5", headlineFields),
    elementDialog<Headline, headlineInput>("h6", headlineFields),
    elementDialog<HR, ruleInput>("hr", ruleFields),
    elementDialog<Schrift, editingSchriftInput<false>>("font", fontFields),
    elementDialog<Schrift, editingSchriftInput<true>>("span", styledSpanFields, isStyledSpan),
};

} // namespace

// Spans over the static arrays above, which live for the whole program.
std::span<const DialogCommand> textDialogs() {
    return dialogs;
}

std::span<const ElementDialog> textElementDialogs() {
    return elements;
}
