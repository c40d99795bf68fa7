/*
 * Registers the page dialogs. Commands insert body, meta, external stylesheet and external script
 * markup, and element dialogs reopen a body, meta, stylesheet link or script element. Each kind of
 * meta element gets its own element dialog. Its field table is built at compile time, and in it
 * only that kind's field reads and writes an attribute. Background pictures convert between a
 * plain attribute and a CSS url(...) value.
 */
#include "codec/blanks.h"
#include "dialogs/dialog_commands.h"
#include "dialogs/dropped_files.h"
#include "dialogs/element_editing.h"
#include "dialogs/forms/body.h"
#include "dialogs/forms/info.h"
#include "dialogs/forms/meta1.h"
#include "dialogs/forms/script1.h"
#include "dialogs/forms/stylesheet1.h"
#include "dialogs/kit/colour_palette.h"
#include "dialogs/kit/linked_file_browse.h"
#include "editor/editor_control.h"
#include "editor/global.h"
#include "editor/window_frame.h"
#include "insert/editor_insertion.h"
#include "insert/page_markup.h"

#include <QRegularExpression>
#include <array>

namespace {

bool css(const CommandContext& c) {
    return c.frame.isChecked(Switch::Men_CSS);
}

Body::Input bodyInput(const CommandContext& c) {
    // The CSS switch, the colour palette chooser and the picture browser for the background.
    return {css(c), paletteChooser(c), linkedFileBrowser(c, LinkedFileKind::Grafik)};
}

void openBody(const CommandContext& c) {
    if (const auto fields = showDialog<Body>(c, bodyInput(c)))
        applyInsertion(c.editor, bodyMarkup(*fields, c.editor.selectedText(), css(c)));
}

Meta1::Input metaInput(const CommandContext& c) {
    // An empty user name falls back to "Tessilor-Anwender" as the proposed author.
    const QString& user = c.global.Anwendername;
    return {c.frame.isChecked(Switch::Men_UTF8), Info::versionText(),
            user.isEmpty() ? QStringLiteral("Tessilor-Anwender") : user};
}

void openMeta(const CommandContext& c) {
    if (const auto fields = showDialog<Meta1>(c, metaInput(c)))
        applyInsertion(c.editor, metaMarkup(*fields));
}

Stylesheet1::Input stylesheetInput(const CommandContext& c) {
    // The dropped file starts empty; openStylesheetFor and openScriptFor set it.
    return {linkedFileBrowser(c, LinkedFileKind::Css), std::nullopt};
}

Script1::Input scriptInput(const CommandContext& c) {
    return {linkedFileBrowser(c, LinkedFileKind::Js), std::nullopt};
}

void openStylesheet(const CommandContext& c) {
    openStylesheetFor(c, std::nullopt);
}

void openScript(const CommandContext& c) {
    openScriptFor(c, std::nullopt);
}

// Menu names mapped to the commands that open each page dialog with no dropped file.
constexpr DialogCommand dialogs[] = {
    {"Men_BODY", openBody},
    {"Men_META", openMeta},
    {"M_Externes_Stylesheet", openStylesheet},
    {"M_Externes_Script", openScript},
};

// The body's background picture: in CSS the path inside "url(...)".
ShownValue backgroundOf(const markup::Tag& start) {
    const auto value = markup::readField(
        start, {QStringLiteral("background"), QStringLiteral("background-image")});
    if (!value)
        return {};
    if (!value->fromCss)
        return value->value;
    // Takes the path between optional matching quotes: `url("bilder/bg.png")` gives bilder/bg.png.
    // A value that is not a single url(...), such as "none", is shown unchanged.
    static const QRegularExpression url(QStringLiteral(R"(^\s*url\(\s*(["']?)(.*)\1\s*\)\s*$)"),
                                        QRegularExpression::CaseInsensitiveOption);
    const auto match = url.match(value->value);
    return match.hasMatch() ? match.captured(2) : value->value;
}

QList<markup::ElementChange> writeBackground(const ShownValue& value, bool css) {
    const QString path = trimBlanks(value);
    return markup::writeField(
        {QStringLiteral("background"), QStringLiteral("background-image")},
        css && !path.isEmpty() ? QStringLiteral("url(") + path + QLatin1Char(')') : path, css);
}

// Each field names its attribute and, where there is one, its CSS property. The right and bottom
// margins exist only in CSS, and the three link colours only as attributes.
constexpr ElementField bodyFields[] = {
    {.control = "TXT_Background",
     .shape = ElementField::Shape::Custom,
     .read = backgroundOf,
     .write = writeBackground},
    {"TXT_BGColor", ElementField::Shape::Text, "bgcolor", "background-color"},
    {"TXT_Text", ElementField::Shape::Text, "text", "color"},
    {"TXT_Link", ElementField::Shape::Text, "link"},
    {"TXT_ALink", ElementField::Shape::Text, "alink"},
    {"TXT_VLink", ElementField::Shape::Text, "vlink"},
    {"TXT_Leftmargin", ElementField::Shape::Length, "leftmargin", "margin-left"},
    {"TXT_rechts", ElementField::Shape::Length, "", "margin-right"},
    {"TXT_Topmargin", ElementField::Shape::Length, "topmargin", "margin-top"},
    {"TXT_unten", ElementField::Shape::Length, "", "margin-bottom"},
};

// The meta dialog writes one element per field. F2 on one of them shows its field (an
// emptied one keeps its attribute); the others stand for other elements and are disabled.
struct MetaKind {
    const char* control;
    const char* attribute; // the value's attribute
    const char* key;       // the attribute that names the kind, and its value
    const char* keyValue;
};
// The charset kind has no key, so any meta element with a charset attribute is that kind.
constexpr MetaKind metaKinds[] = {
    {"Kombi_charset", "charset", "", ""},
    {"Kombi_content_type", "content", "http-equiv", "content-type"},
    {"TXT_language", "content", "http-equiv", "content-language"},
    {"TXT_viewport", "content", "name", "viewport"},
    {"TXT_generator", "content", "name", "generator"},
    {"TXT_robots", "content", "name", "robots"},
    {"TXT_author", "content", "name", "author"},
    {"TXT_description", "content", "name", "description"},
    {"TXT_keywords", "content", "name", "keywords"},
};
constexpr std::size_t MetaKindCount = std::size(metaKinds);

using MetaFieldTable = std::array<ElementField, MetaKindCount>;
// Example: in table 1, Kombi_content_type is a Text field on "content", and the other eight are
// Structure fields with no attribute. Every field keeps empty values.
constexpr auto metaFieldTables = [] {
    std::array<MetaFieldTable, MetaKindCount> tables{};
    for (std::size_t kind = 0; kind < MetaKindCount; ++kind) {
        for (std::size_t i = 0; i < MetaKindCount; ++i) {
            tables[kind][i].control = metaKinds[i].control;
            tables[kind][i].shape =
                i == kind ? ElementField::Shape::Text : ElementField::Shape::Structure;
            tables[kind][i].attribute = i == kind ? metaKinds[i].attribute : "";
            tables[kind][i].keepEmpty = true;
        }
    }
    return tables;
}();

// A keyed kind matches when the key's value, trimmed and in any case, equals keyValue: <meta
// name=" Author "> is kind 6.
template <std::size_t kind> bool isMeta(const markup::Tag& start) {
    const MetaKind& meta = metaKinds[kind];
    if (!*meta.key)
        return start.attribute(QString::fromLatin1(meta.attribute)) != nullptr;
    const markup::TagAttribute* key = start.attribute(QString::fromLatin1(meta.key));
    return key &&
           key->value.trimmed().compare(QLatin1String(meta.keyValue), Qt::CaseInsensitive) == 0;
}

template <std::size_t kind> constexpr ElementDialog metaDialog() {
    return elementDialog<Meta1, metaInput>("meta", metaFieldTables[kind], isMeta<kind>);
}

// A link element that names a stylesheet among its relations.
bool isStylesheetLink(const markup::Tag& start) {
    const markup::TagAttribute* rel = start.attribute(u"rel");
    // Relations are split on spaces, so rel="alternate stylesheet" counts as a stylesheet.
    return rel && rel->value.split(u' ', Qt::SkipEmptyParts)
                      .contains(QStringLiteral("stylesheet"), Qt::CaseInsensitive);
}

bool isExternalScript(const markup::Tag& start) {
    // Any script with a src attribute counts, even an empty one.
    return start.attribute(u"src") != nullptr;
}

constexpr ElementField stylesheetFields[] = {
    {"TXT_Datei", ElementField::Shape::Text, "href", "", {}, true},
};

constexpr ElementField scriptFields[] = {
    {"TXT_Datei", ElementField::Shape::Text, "src", "", {}, true},
    {"Kombi_Zeichensatz", ElementField::Shape::Text, "charset"},
};

// One meta dialog for each entry of metaKinds, in its order. A new kind needs its own entry here.
constexpr ElementDialog elements[] = {
    elementDialog<Body, bodyInput>("body", bodyFields),
    metaDialog<0>(),
    metaDialog<1>(),
    metaDialog<2>(),
    metaDialog<3>(),
    metaDialog<4>(),
    metaDialog<5>(),
    metaDialog<6>(),
    metaDialog<7>(),
    metaDialog<8>(),
    elementDialog<Stylesheet1, stylesheetInput>("link", stylesheetFields, isStylesheetLink),
    elementDialog<Script1, scriptInput>("script", scriptFields, isExternalScript),
};

} // namespace

void openStylesheetFor(const CommandContext& c, const std::optional<BrowsedFile>& dropped) {
    Stylesheet1::Input input = stylesheetInput(c);
    input.dropped = dropped;
    if (const auto fields = showDialog<Stylesheet1>(c, input))
        applyInsertion(c.editor, stylesheetMarkup(fields->file));
}

void openScriptFor(const CommandContext& c, const std::optional<BrowsedFile>& dropped) {
    Script1::Input input = scriptInput(c);
    input.dropped = dropped;
    if (const auto fields = showDialog<Script1>(c, input))
        applyInsertion(c.editor, scriptMarkup(fields->file, fields->charset));
}

std::span<const DialogCommand> pageDialogs() {
    return dialogs;
}

std::span<const ElementDialog> pageElementDialogs() {
    return elements;
}
