/*
 * Supplies the table, row and cell commands, plus the tables that let those dialogs edit an
 * existing table, tr, td or th element. Each command builds the dialog's input from the command
 * context, shows the dialog and, on acceptance, inserts the generated markup through
 * applyInsertion. For editing, each ElementField row maps a dialog control to an attribute, a CSS
 * property or a custom read/write pair. A custom pair turns a start tag into a shown value and
 * back into element changes, choosing the HTML or CSS spelling by the css flag.
 */
#include "dialogs/dialog_commands.h"
#include "dialogs/element_editing.h"
#include "dialogs/forms/tabelle.h"
#include "dialogs/forms/tabellenzeile.h"
#include "dialogs/forms/tabellenzelle.h"
#include "editor/editor_control.h"
#include "editor/window_frame.h"
#include "insert/editor_insertion.h"
#include "insert/markup.h"
#include "platform/available_memory.h"
#include "platform/host.h"

#include <algorithm>

namespace {

// Whether the CSS menu switch is checked. The commands pass it on to choose CSS declarations over
// HTML attributes.
bool css(const CommandContext& c) {
    return c.frame.isChecked(Switch::Men_CSS);
}

// Refuses a table too large for the editor or the memory before any of it is built,
// while the dialog is still open.
bool tableFits(const CommandContext& c, const TableFields& fields, bool cssForm,
               const QString& selection) {
    // The selection's UTF-8 bytes are subtracted because the table replaces them. For example, a
    // length of 10000 with a 200-byte selection counts as 9800.
    const qint64 documentBytes = c.editor.length() - selection.toUtf8().size();
    const auto refusal =
        tableRefusal(tableSize(fields, cssForm, selection), documentBytes, availableMemoryBytes());
    // Any refusal text is shown as a warning, and returning false reports the fields as not
    // fitting.
    if (refusal)
        c.host.message(MessageIcon::Warning, MessageButtons::Ok, QStringLiteral("Tabelle"),
                       *refusal);
    return !refusal;
}

// Builds the table as one replacement (one undo step) under the busy pointer.
void openTabelle(const CommandContext& c) {
    // The selection is read once, before the dialog, so the size check and tableMarkup measure the
    // same text.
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
    // The busy pointer stays up for this scope, while the markup is built and inserted.
    BusyPointer busy(c.host);
    applyInsertion(c.editor, tableMarkup(*fields, cssForm, selection));
}

Tabellenzeile::Input rowInput(const CommandContext& c) {
    return {paletteChooser(c)};
}

void openTabellenzeile(const CommandContext& c) {
    // Cancelling gives no fields and inserts nothing. The row markup is built with the current
    // selection and the CSS switch.
    if (const auto fields = showDialog<Tabellenzeile>(c, rowInput(c)))
        applyInsertion(c.editor, rowMarkup(*fields, css(c), c.editor.selectedText()));
}

Tabellenzelle::Input cellInput(const CommandContext& c) {
    return {css(c), paletteChooser(c)};
}

void openTabellenzelle(const CommandContext& c) {
    if (const auto fields = showDialog<Tabellenzelle>(c, cellInput(c)))
        applyInsertion(c.editor, cellMarkup(*fields, css(c), c.editor.selectedText()));
}

// Menu action names mapped to their commands. tableDialogs() hands out this array.
constexpr DialogCommand dialogs[] = {
    {"Men_Tabelle", openTabelle},
    {"Men_Tabellenzeile", openTabellenzeile},
    {"Men_Tabellenzelle", openTabellenzelle},
};

// Editing a table builds nothing, so it needs no size check.
Tabelle::Input tableInput(const CommandContext& c) {
    // The last member, the size check, is left empty.
    return {css(c),
            c.frame.isChecked(Switch::Men_Umlaute),
            paletteChooser(c),
            linkedFileBrowser(c, LinkedFileKind::Grafik),
            {}};
}

using markup::ElementChange;
using Shape = ElementField::Shape;

std::optional<markup::FieldValue> fieldIn(const markup::Tag& start, const char* attribute,
                                          const char* property) {
    return markup::readField(start, {QLatin1String(attribute), QLatin1String(property)});
}

// The table's border width: its CSS border, else its border attribute.
ShownValue tableBorderOf(const markup::Tag& start) {
    const auto border = fieldIn(start, "border", "border");
    if (!border)
        return {};
    // A CSS border is reduced to its width by borderWidthOf, while the attribute is shown as
    // written.
    return border->fromCss ? borderWidthOf(border->value) : border->value;
}

// The HTML form writes the width into the border attribute (at least 1 while the box
// is checked, which the field's being enabled means); the CSS form writes a declaration
// and leaves the attribute to the check box.
QList<ElementChange> writeTableBorder(const ShownValue& value, bool css) {
    // In CSS the width goes into a border declaration, with none as the fallback given to
    // cssBorderValue. The border attribute is left to the grid check box.
    if (css)
        return markup::writeField({QString(), QStringLiteral("border")},
                                  cssBorderValue(value, QStringLiteral("none")), true);
    const QString width = trimBlanks(value);
    return {ElementChange::setAttribute(QStringLiteral("border"),
                                        leadingNumber(width) >= 1 ? width : QStringLiteral("1")),
            ElementChange::removeDeclaration(QStringLiteral("border"))};
}

// "Rahmen/Gitternetz": a border attribute other than 0.
ShownValue tableGridOf(const markup::Tag& start) {
    const markup::TagAttribute* border = start.attribute(u"border");
    if (!border)
        return {};
    const QString value = border->value.trimmed();
    // Only a value that starts with a digit and reads as 0 clears the box. "0" gives an unchecked
    // grid, while an empty value or "thin" checks it because neither starts with a digit.
    const bool zero = !value.isEmpty() && value[0].isDigit() && leadingNumber(value) == 0;
    return zero ? QString() : QStringLiteral("1");
}

QList<ElementChange> writeTableGrid(const ShownValue& value, bool css) {
    const QString border = QStringLiteral("border");
    if (!value.isEmpty())
        return {ElementChange::setAttribute(border, QStringLiteral("1"))};
    // When unchecked, the CSS form drops the attribute entirely, and the HTML form writes
    // border="0" explicitly.
    if (css)
        return {ElementChange::removeAttribute(border)};
    return {ElementChange::setAttribute(border, QStringLiteral("0"))};
}

// The background picture: its file name, in the CSS form inside "url(...)".
ShownValue tablePictureOf(const markup::Tag& start) {
    const auto picture = fieldIn(start, "background", "background-image");
    if (!picture)
        return {};
    QString name = picture->value.trimmed();
    if (!picture->fromCss)
        return picture->value;
    // For example, url( "a.png" ) loses url( and ) and is trimmed to "a.png". It then becomes
    // a.png once the matching quotes go.
    if (name.startsWith(QLatin1String("url("), Qt::CaseInsensitive) && name.endsWith(u')'))
        name = name.sliced(4, name.size() - 5).trimmed();
    if (name.size() >= 2 && (name[0] == u'"' || name[0] == u'\'') && name.back() == name[0])
        name = name.sliced(1, name.size() - 2);
    return name;
}

QList<ElementChange> writeTablePicture(const ShownValue& value, bool css) {
    const QString name = trimBlanks(value);
    // In CSS a non-empty name is wrapped as url(name). An empty name passes an empty value to
    // writeField in either form.
    const QString written = css && !name.isEmpty() ? QStringLiteral("url(") + name + u')' : name;
    return markup::writeField({QStringLiteral("background"), QStringLiteral("background-image")},
                              written, css);
}

// Standard is absent: it is the fallback when none of these alignments matches.
constexpr TableAlignment tableAlignments[] = {TableAlignment::Left, TableAlignment::Centre,
                                              TableAlignment::Right};

// Whether the style holds each of the declarations.
bool declaresAll(const markup::Tag& start, std::span<const CssDeclaration> declarations) {
    return std::all_of(declarations.begin(), declarations.end(), [&](const CssDeclaration& d) {
        // Each property must be declared with exactly that value, ignoring case. An empty list
        // counts as matched.
        const auto declared = fieldIn(start, "", d.property);
        return declared &&
               declared->value.compare(QLatin1String(d.value), Qt::CaseInsensitive) == 0;
    });
}

// The table's own alignment as the insertion writes it: align, or the declarations of
// tableAlignmentDeclarations, which win.
ShownValue tableAlignmentOf(const markup::Tag& start) {
    // CSS declarations are checked before align, so a table whose style says one alignment and
    // whose align attribute says another shows the style's.
    for (const TableAlignment alignment : tableAlignments) {
        if (declaresAll(start, tableAlignmentDeclarations(alignment)))
            return QString::number(int(alignment));
    }
    const markup::TagAttribute* align = start.attribute(u"align");
    for (const TableAlignment alignment : tableAlignments) {
        if (align && align->value.trimmed().compare(QLatin1String(alignValue(alignment)),
                                                    Qt::CaseInsensitive) == 0)
            return QString::number(int(alignment));
    }
    return QStringLiteral("0");
}

// Only the declarations that an alignment writes go, with their values; a margin or
// float of other values stays.
QList<ElementChange> writeTableAlignment(const ShownValue& value, bool css) {
    // Non-numeric text reads as 0 through toInt, and numbers beyond Right are clamped to Right.
    const auto chosen = TableAlignment(std::clamp(value.toInt(), 0, int(TableAlignment::Right)));
    QList<ElementChange> changes;
    const QString align = QStringLiteral("align");
    // The HTML form writes align unless Standard is chosen, while the CSS form always removes
    // align.
    if (!css && chosen != TableAlignment::Standard)
        changes << ElementChange::setAttribute(align, QLatin1String(alignValue(chosen)));
    else
        changes << ElementChange::removeAttribute(align);
    // Every alignment's declarations are removed by property and value, so only what an alignment
    // wrote goes. The chosen alignment's declarations are then set again in the CSS form.
    for (const TableAlignment alignment : tableAlignments) {
        for (const CssDeclaration& d : tableAlignmentDeclarations(alignment))
            changes << ElementChange::removeDeclarationOf(QLatin1String(d.property),
                                                          QLatin1String(d.value));
    }
    if (css) {
        for (const CssDeclaration& d : tableAlignmentDeclarations(chosen))
            changes << ElementChange::setDeclaration(QLatin1String(d.property),
                                                     QLatin1String(d.value));
    }
    return changes;
}

// cellpadding has only the attribute, while cellspacing maps to border-spacing in CSS. Border,
// picture and alignment use the custom pairs above.
constexpr ElementField tableFields[] = {
    {"TXT_Spalten", Shape::Structure},
    {"TXT_Zeilen", Shape::Structure},
    {"Kontr_Border", Shape::Custom, "", "", {}, false, tableGridOf, writeTableGrid},
    {"TXT_Border", Shape::Custom, "", "", {}, false, tableBorderOf, writeTableBorder},
    {"TXT_cellpadding", Shape::Text, "cellpadding"},
    {"TXT_cellspacing", Shape::Length, "cellspacing", "border-spacing"},
    {"TXT_Breite", Shape::Length, "width", "width"},
    {"TXT_Hoehe", Shape::Length, "height", "height"},
    {"TXT_BGColor", Shape::Text, "bgcolor", "background-color"},
    {"TXT_Dateiname", Shape::Custom, "", "", {}, false, tablePictureOf, writeTablePicture},
    {"Ausrichtung", Shape::Custom, "", "", {}, false, tableAlignmentOf, writeTableAlignment},
    // The caption is an element of its own inside the table.
    {"TXT_caption", Shape::Structure},
    {"Titelposition", Shape::Structure},
};

// The alignment frames of rows and cells, by TableAlignment and VerticalAlignment.
constexpr ChoiceSpelling horizontalSpellings[] = {
    {"", "", ""},
    {"left", "text-align", "left"},
    {"center", "text-align", "center"},
    {"right", "text-align", "right"},
};
// Index 0 has empty spellings, for the Standard choice of the frame.
constexpr ChoiceSpelling verticalSpellings[] = {
    {"", "", ""},
    {"top", "vertical-align", "top"},
    {"middle", "vertical-align", "middle"},
    {"bottom", "vertical-align", "bottom"},
};

constexpr ElementField rowFields[] = {
    {"TXT_Hoehe", Shape::Length, "height", "height"},
    {"Horizontale_Ausrichtung", Shape::Choice, "align", "", horizontalSpellings},
    {"Vertikale_Ausrichtung", Shape::Choice, "valign", "", verticalSpellings},
    {"TXT_BGColor", Shape::Text, "bgcolor", "background-color"},
};

// "Zellenart": TH, then TD; a change renames both tags.
ShownValue cellKindOf(const markup::Tag& start) {
    // Any tag not named th counts as td, index 1. Writing index 0 renames to th and anything else
    // to td.
    return start.lowerName() == u"th" ? QStringLiteral("0") : QStringLiteral("1");
}

QList<ElementChange> renameCell(const ShownValue& index, bool) {
    return {
        ElementChange::rename(index.toInt() == 0 ? QStringLiteral("th") : QStringLiteral("td"))};
}

// Border and padding of a cell have only the CSS form.
ShownValue cellBorderOf(const markup::Tag& start) {
    const auto border = fieldIn(start, "", "border");
    return border ? borderWidthOf(border->value) : QString();
}

QList<ElementChange> writeCellBorder(const ShownValue& value, bool css) {
    // Unlike the table border, the CSS flag is passed through, and the fallback given to
    // cssBorderValue is 0 rather than none.
    return markup::writeField({QString(), QStringLiteral("border")},
                              cssBorderValue(value, QStringLiteral("0")), css);
}

constexpr ElementField cellPaddingLength{"", Shape::Length, "", "padding"};

ShownValue cellPaddingOf(const markup::Tag& start) {
    // Reuses the generic Length prefill through a FoundElement built around this start tag alone,
    // so padding reads like any CSS length field.
    return prefillOf(cellPaddingLength, FoundElement{0, QString(), {start, std::nullopt}}).value;
}

QList<ElementChange> writeCellPadding(const ShownValue& value, bool css) {
    return markup::writeField({QString(), QStringLiteral("padding")}, cssCellPadding(value), css);
}

constexpr ChoiceSpelling nowrapSpelling[] = {{"", "white-space", "nowrap"}};

constexpr ElementField cellFields[] = {
    {"Zellenart", Shape::Custom, "", "", {}, false, cellKindOf, renameCell},
    {"TXT_Breite", Shape::Length, "width", "width"},
    {"TXT_Hoehe", Shape::Length, "height", "height"},
    {"TXT_colspan", Shape::Text, "colspan"},
    {"TXT_rowspan", Shape::Text, "rowspan"},
    {"TXT_border", Shape::Custom, "", "", {}, false, cellBorderOf, writeCellBorder},
    {"TXT_padding", Shape::Custom, "", "", {}, false, cellPaddingOf, writeCellPadding},
    {"Horizontale_Ausrichtung", Shape::Choice, "align", "", horizontalSpellings},
    {"Vertikale_Ausrichtung", Shape::Choice, "valign", "", verticalSpellings},
    {"TXT_BGColor", Shape::Text, "bgcolor", "background-color"},
    {"Kontr_nowrap", Shape::Flag, "nowrap", "", nowrapSpelling},
};

// Both td and th open Tabellenzelle with the same fields, and Zellenart can rename between them.
constexpr ElementDialog elements[] = {
    elementDialog<Tabelle, tableInput>("table", tableFields),
    elementDialog<Tabellenzeile, rowInput>("tr", rowFields),
    elementDialog<Tabellenzelle, cellInput>("td", cellFields),
    elementDialog<Tabellenzelle, cellInput>("th", cellFields),
};

} // namespace

// Spans over the static arrays, which live for the whole program.
std::span<const DialogCommand> tableDialogs() {
    return dialogs;
}

std::span<const ElementDialog> tableElementDialogs() {
    return elements;
}
