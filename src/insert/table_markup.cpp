/*
 * Builds table, row and cell markup in an HTML form or a CSS form. Table text is put together from
 * head lines (start tag and caption), the selection when there are no rows, fixed placeholder rows
 * and an end line. tableSize measures the same pieces without building the rows, so that
 * tableRefusal can reject a table before tableMarkup allocates it. The alignment enums index the
 * constant arrays here, so those arrays must follow the enum order.
 */
#include "insert/table_markup.h"

#include "codec/blanks.h"
#include "insert/markup.h"

#include <QLocale>
#include <array>

namespace {

const QString crlf = QStringLiteral("\r\n");
const QString rowStart = QStringLiteral("  <tr>\r\n");
const QString rowEnd = QStringLiteral("  </tr>\r\n");
const QString headingCell = QStringLiteral("   <th>Spaltentitel</th>\r\n");
const QString dataCell = QStringLiteral("   <td>Zellentext</td>\r\n");

// By TableAlignment; Standard writes nothing.
constexpr std::array<const char*, 4> horizontalValues = {"", "left", "center", "right"};
// The table's own alignment in the CSS form.
constexpr CssDeclaration floatLeft[] = {{"float", "left"}};
constexpr CssDeclaration autoMargins[] = {{"margin-left", "auto"}, {"margin-right", "auto"}};
constexpr CssDeclaration floatRight[] = {{"float", "right"}};
// Indexed by TableAlignment: Standard gives an empty span, and Centre sets auto margins on both
// sides.
constexpr std::array<std::span<const CssDeclaration>, 4> tableAlignments = {
    std::span<const CssDeclaration>(), floatLeft, autoMargins, floatRight};
constexpr std::array<const char*, 4> verticalValues = {"", "top", "middle", "bottom"};

QString latin1(const char* text) {
    return QString::fromLatin1(text);
}

QString htmlBorder(const TableFields& f) {
    // An unchecked border box writes border="0". A checked one whose width has no leading number
    // of at least 1 writes "1". A usable width such as "3px" is written as typed.
    if (!f.border)
        return QStringLiteral("0");
    const QString v = trimBlanks(f.borderWidth);
    return leadingNumber(v) >= 1 ? v : QStringLiteral("1");
}

QString htmlTableAttributes(const TableFields& f) {
    return htmlAttribute(QStringLiteral("border"), htmlBorder(f)) +
           htmlAttribute(QStringLiteral("width"), f.width) +
           htmlAttribute(QStringLiteral("height"), f.height) +
           htmlAttribute(QStringLiteral("align"), latin1(horizontalValues[size_t(f.alignment)])) +
           htmlAttribute(QStringLiteral("cellpadding"), f.cellpadding) +
           htmlAttribute(QStringLiteral("cellspacing"), f.cellspacing) +
           htmlAttribute(QStringLiteral("bgcolor"), f.bgColor) +
           htmlAttribute(QStringLiteral("background"), f.backgroundImage);
}

QString cssTableAttributes(const TableFields& f) {
    StyleBuilder style;
    style.add(QStringLiteral("width"), cssLength(f.width, true));
    style.add(QStringLiteral("height"), cssLength(f.height, true));
    for (const CssDeclaration& d : tableAlignments[size_t(f.alignment)])
        style.add(latin1(d.property), latin1(d.value));
    // The CSS border comes from the width whatever the border box says; the box only adds the
    // border="1" attribute.
    style.add(QStringLiteral("border"), cssBorderValue(f.borderWidth, QStringLiteral("none")));
    // Spacing takes no percent, so "4" becomes "4px".
    style.add(QStringLiteral("border-spacing"), cssLength(f.cellspacing, false));
    style.add(QStringLiteral("background-color"), f.bgColor);
    const QString image = trimBlanks(f.backgroundImage);
    if (!image.isEmpty())
        style.add(QStringLiteral("background-image"),
                  QStringLiteral("url(") + image + QLatin1Char(')'));
    return (f.border ? QStringLiteral(" border=\"1\"") : QString()) + style.attribute();
}

// The lines before the rows: start tag and caption.
QString headLines(const TableFields& f, bool css, const QString& indent) {
    QString head = indent + QStringLiteral("<table") +
                   (css ? cssTableAttributes(f) : htmlTableAttributes(f)) + QLatin1Char('>') + crlf;
    const QString caption = trimBlanks(f.caption);
    if (!caption.isEmpty()) {
        // The caption side is written as caption-side in the CSS form and as align in the HTML
        // form.
        const char* side = f.captionBelow ? "bottom" : "top";
        const QString position =
            css ? QStringLiteral("style=\"caption-side: ") + latin1(side) + QLatin1Char('"')
                : QStringLiteral("align=\"") + latin1(side) + QLatin1Char('"');
        head += indent + QStringLiteral("<caption ") + position + QLatin1Char('>') + caption +
                QStringLiteral("</caption>") + crlf;
    }
    return head;
}

QString endLine(const QString& indent) {
    return indent + QStringLiteral("</table>") + crlf;
}

QString indentFor(const TableCounts& counts) {
    // The table and caption lines get a one-blank indent only when rows follow. A table that wraps
    // the selection has no indent.
    return counts.rows > 0 ? QStringLiteral(" ") : QString();
}

// The selection wrapped when there are no rows, with its line end.
QString wrappedSelection(const TableCounts& counts, const QString& selection) {
    // The selection goes inside the table only when no rows are generated. When there are rows, it
    // is left out of the text.
    if (counts.rows > 0 || selection.isEmpty())
        return {};
    return selection + crlf;
}

// The rows' length: every character is ASCII, so bytes and characters agree.
qint64 rowsLength(const TableCounts& counts) {
    const qint64 rows = counts.rows;
    const qint64 columns = counts.columns;
    // The row start, row end, heading cell and data cell lines are 8, 9, 26 and 24 characters
    // long. Only a table of more than one row gets a heading row. With 3 rows and 2 columns: 3 *
    // (8 + 9) + 1 * 2 * 26 + 2 * 2 * 24 = 199.
    const qint64 headingRows = rows > 1 ? 1 : 0;
    return rows * (rowStart.size() + rowEnd.size()) + headingRows * columns * headingCell.size() +
           (rows - headingRows) * columns * dataCell.size();
}

} // namespace

const char* alignValue(TableAlignment alignment) {
    // Indexes the array by the enum's integer value; Standard maps to an empty string.
    return horizontalValues[size_t(alignment)];
}

std::span<const CssDeclaration> tableAlignmentDeclarations(TableAlignment alignment) {
    return tableAlignments[size_t(alignment)];
}

QString cssBorderValue(const QString& width, const QString& zero) {
    const QString v = trimBlanks(width);
    if (v.isEmpty())
        return {};
    // "2" gives "2px solid gray" and "0" gives the caller's zero value. A blank width gives an
    // empty string, which StyleBuilder drops.
    return v == QLatin1String("0") ? zero : v + QStringLiteral("px solid gray");
}

QString cssCellPadding(const QString& value) {
    const QString v = trimBlanks(value);
    // Padding "0" or "0%" becomes "0". Other values go through cssLength, so "5" becomes "5px" and
    // "10%" stays as typed.
    if (v == QLatin1String("0") || v == QLatin1String("0%"))
        return QStringLiteral("0");
    return cssLength(v, true);
}

TableCounts tableCounts(const TableFields& fields) {
    // Only leading digits count, so "12x" gives 12, and each count is capped at 9999. A table with
    // columns but 0 rows gets one row. Rows with 0 columns stay as they are and give empty rows.
    TableCounts counts{int(qMin<qint64>(leadingNumber(fields.columns), 9999)),
                       int(qMin<qint64>(leadingNumber(fields.rows), 9999))};
    if (counts.columns > 0 && counts.rows == 0)
        counts.rows = 1;
    return counts;
}

TableSize tableSize(const TableFields& fields, bool css, const QString& selection) {
    const TableCounts counts = tableCounts(fields);
    const QString indent = indentFor(counts);
    // These are the same head, selection and end helpers that tableMarkup uses, so the measured
    // size matches the built text only while both functions use them.
    const QString around =
        headLines(fields, css, indent) + wrappedSelection(counts, selection) + endLine(indent);
    const qint64 rows = rowsLength(counts);
    // The rows are ASCII, so their length is added unchanged to both counts. Only the surrounding
    // text, which may hold non-ASCII caption or selection characters, is encoded to count its
    // UTF-8 bytes.
    return {around.size() + rows, around.toUtf8().size() + rows};
}

Insertion tableMarkup(const TableFields& fields, bool css, const QString& selection) {
    const TableCounts counts = tableCounts(fields);
    const QString indent = indentFor(counts);
    QString text;
    // Reserving the measured length lets the rows be appended without the buffer growing step by
    // step.
    text.reserve(tableSize(fields, css, selection).characters);
    text += headLines(fields, css, indent);
    text += wrappedSelection(counts, selection);
    for (int r = 1; r <= counts.rows; ++r) {
        text += rowStart;
        // The first row uses heading cells only when there are at least two rows, which matches
        // rowsLength.
        const QString& cell = counts.rows > 1 && r == 1 ? headingCell : dataCell;
        for (int c = 0; c < counts.columns; ++c)
            text += cell;
        text += rowEnd;
    }
    text += endLine(indent);
    return {text};
}

std::optional<QString> tableRefusal(const TableSize& size, qint64 documentBytes,
                                    qint64 availableMemory) {
    // Compares against the room left in the editor rather than adding the two sizes together.
    const bool fits = size.utf8Bytes <= EditorCapacityBytes - documentBytes;
    // With 8,000,000,000 bytes available, half of that divided by 9 allows 444,444,444 characters.
    const bool memoryEnough = size.characters <= availableMemory / 2 / PeakBytesPerTableCharacter;
    if (fits && memoryEnough)
        return std::nullopt;
    // Rounds up to whole megabytes of 1,000,000 bytes, so 1,500,001 bytes reports 2. The number is
    // formatted with the German locale.
    const qint64 megabytes = (size.utf8Bytes + 999'999) / 1'000'000;
    return QStringLiteral("Die Tabelle wäre zu groß (%1 MB). Bitte weniger Zeilen oder Spalten "
                          "wählen.")
        .arg(QLocale(QLocale::German).toString(megabytes));
}

Insertion rowMarkup(const RowFields& f, bool css, const QString& selection) {
    // Standard alignment yields empty values, which both htmlAttribute and add skip.
    const QString horizontal = latin1(horizontalValues[size_t(f.horizontal)]);
    const QString vertical = latin1(verticalValues[size_t(f.vertical)]);
    QString attributes;
    if (css) {
        attributes = StyleBuilder()
                         .add(QStringLiteral("height"), cssLength(f.height, true))
                         .add(QStringLiteral("text-align"), horizontal)
                         .add(QStringLiteral("vertical-align"), vertical)
                         .add(QStringLiteral("background-color"), f.bgColor)
                         .attribute();
    } else {
        attributes = htmlAttribute(QStringLiteral("height"), f.height) +
                     htmlAttribute(QStringLiteral("align"), horizontal) +
                     htmlAttribute(QStringLiteral("valign"), vertical) +
                     htmlAttribute(QStringLiteral("bgcolor"), f.bgColor);
    }
    return buildInsertion(InsertionForm::BlockWrap, QStringLiteral("<tr") + attributes + u'>',
                          QStringLiteral("</tr>"), selection);
}

Insertion cellMarkup(const CellFields& f, bool css, const QString& selection) {
    const QString horizontal = latin1(horizontalValues[size_t(f.horizontal)]);
    const QString vertical = latin1(verticalValues[size_t(f.vertical)]);
    QString attributes;
    if (css) {
        // colspan and rowspan stay HTML attributes in the CSS form too; only the remaining fields
        // go into the style.
        attributes =
            htmlAttribute(QStringLiteral("colspan"), f.colspan) +
            htmlAttribute(QStringLiteral("rowspan"), f.rowspan) +
            StyleBuilder()
                .add(QStringLiteral("width"), cssLength(f.width, true))
                .add(QStringLiteral("height"), cssLength(f.height, true))
                .add(QStringLiteral("border"), cssBorderValue(f.border, QStringLiteral("0")))
                .add(QStringLiteral("padding"), cssCellPadding(f.padding))
                .add(QStringLiteral("text-align"), horizontal)
                .add(QStringLiteral("vertical-align"), vertical)
                .add(QStringLiteral("background-color"), f.bgColor)
                .add(QStringLiteral("white-space"), f.nowrap ? QStringLiteral("nowrap") : QString())
                .attribute();
    } else {
        attributes = htmlAttribute(QStringLiteral("width"), f.width) +
                     htmlAttribute(QStringLiteral("height"), f.height) +
                     htmlAttribute(QStringLiteral("colspan"), f.colspan) +
                     htmlAttribute(QStringLiteral("rowspan"), f.rowspan) +
                     htmlAttribute(QStringLiteral("align"), horizontal) +
                     htmlAttribute(QStringLiteral("valign"), vertical) +
                     htmlAttribute(QStringLiteral("bgcolor"), f.bgColor) +
                     (f.nowrap ? QStringLiteral(" nowrap") : QString());
    }
    const QString name = f.heading ? QStringLiteral("th") : QStringLiteral("td");
    return buildInsertion(InsertionForm::InlineWrap,
                          QLatin1Char('<') + name + attributes + QLatin1Char('>'),
                          QStringLiteral("</") + name + QLatin1Char('>'), selection);
}
