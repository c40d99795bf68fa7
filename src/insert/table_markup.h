#pragma once

#include "insert/insertion_forms.h"

#include <QString>
#include <QtGlobal>
#include <optional>
#include <span>

// Alignment options in the order the dialogs show them.
enum class TableAlignment { Standard, Left, Centre, Right };
enum class VerticalAlignment { Standard, Top, Middle, Bottom };

// The align value of an alignment in the HTML form; empty for Standard.
const char* alignValue(TableAlignment alignment);

// A declaration that a builder writes as it stands.
struct CssDeclaration {
    const char* property;
    const char* value;
};
// A table's own alignment in the CSS form: a float to either side, or auto margins on
// both for the centre; none for Standard.
std::span<const CssDeclaration> tableAlignmentDeclarations(TableAlignment alignment);

// The fields of the table dialog as typed.
struct TableFields {
    QString columns;
    QString rows;
    bool border = true;
    QString borderWidth;
    QString cellpadding;
    QString cellspacing;
    QString width;
    QString height;
    QString bgColor;
    QString backgroundImage;
    TableAlignment alignment = TableAlignment::Standard;
    QString caption;
    bool captionBelow = false;
};

struct TableCounts {
    int columns = 0;
    int rows = 0;
};

// The counts from the leading digits; a table with columns has at least one row.
TableCounts tableCounts(const TableFields& fields);

// The length of the table's text before it is built: UTF-16 units and UTF-8 bytes.
struct TableSize {
    qint64 characters = 0;
    qint64 utf8Bytes = 0;
};
TableSize tableSize(const TableFields& fields, bool css, const QString& selection);

// The whole table, every line ending in CRLF, built in one pass into one buffer.
Insertion tableMarkup(const TableFields& fields, bool css, const QString& selection);

// Why a table of this size is not built, or nothing when it may be: it must fit into
// the editor beside the rest of the document (documentBytes, without the selection it
// replaces), and its peak may take at most half of the memory the machine can still
// give (availableMemory), so that the system stays usable.
std::optional<QString> tableRefusal(const TableSize& size, qint64 documentBytes,
                                    qint64 availableMemory);

// The most UTF-8 bytes the editor holds in one document.
inline constexpr qint64 EditorCapacityBytes = 0x7FFFFFFF;
// Memory that inserting a table takes at its peak, per character of its text: the
// text, its UTF-8 copy, the editor's buffer, undo record, styles and line index
// (table_bench measures 8.4 at 1000 x 1000).
inline constexpr qint64 PeakBytesPerTableCharacter = 9;

struct RowFields {
    QString height;
    TableAlignment horizontal = TableAlignment::Standard;
    VerticalAlignment vertical = VerticalAlignment::Standard;
    QString bgColor;
};

// "<tr ...>" around the selection (block wrap).
Insertion rowMarkup(const RowFields& fields, bool css, const QString& selection);

struct CellFields {
    bool heading = false;
    QString width;
    QString height;
    QString colspan;
    QString rowspan;
    QString border;
    QString padding;
    TableAlignment horizontal = TableAlignment::Standard;
    VerticalAlignment vertical = VerticalAlignment::Standard;
    QString bgColor;
    bool nowrap = false;
};

// The CSS border of a width in pixels ("2px solid gray"); zero is written as `zero`
// ("none" for tables, "0" for cells), an empty width as nothing.
QString cssBorderValue(const QString& width, const QString& zero);
// A cell's CSS padding: a length with "px" or "%", zero as "0".
QString cssCellPadding(const QString& value);

// "<td ...>" or "<th ...>" around the selection (inline wrap).
Insertion cellMarkup(const CellFields& fields, bool css, const QString& selection);
