#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <optional>

// The built-in skeleton of a new page, lines joined by CR LF, no line break at the end.
// With a date it has 21 lines (the insertion); without, the 20 lines the `Autor`
// dialog shows.
QString defaultPageSkeleton(const std::optional<QDate>& date, const QLocale& locale, bool utf8,
                            const QString& author);

// The text of the `Autor` text box as Standard.htm holds it: every line break the box
// shows (LF, CR, CR LF, a paragraph or a Shift+Enter line) becomes CR LF.
QString standardFileText(const QString& boxText);
