/*
 * Builds the built-in HTML page skeleton as one string: doctype, a comment with the generator
 * line, an optional date and the author, then a head whose charset matches the chosen encoding,
 * and an empty body.
 */
#include "tools/default_page.h"

#include <QStringList>

QString defaultPageSkeleton(const std::optional<QDate>& date, const QLocale& locale, bool utf8,
                            const QString& author) {
    QStringList lines = {
        QStringLiteral("<!DOCTYPE html>"),
        QString(),
        QStringLiteral("<html lang=\"de\">"),
        QString(),
        QStringLiteral(" <!-- "),
        QStringLiteral(" Erstellt mit Tessilor von Orvell Software"),
    };
    // Without a date the line is left out. The day has no leading zero and is followed by the
    // locale's full month name and the year.
    if (date) {
        lines << QStringLiteral(" Datum: ") + QString::number(date->day()) + QStringLiteral(". ") +
                     locale.monthName(date->month(), QLocale::LongFormat) + QLatin1Char(' ') +
                     QString::number(date->year());
    }
    lines << QStringLiteral(" Autor: ") +
                 (author.isEmpty() ? QStringLiteral("Tessilor-Anwender") : author)
          << QStringLiteral(" -->") << QString() << QStringLiteral("<head>")
          << (utf8 ? QStringLiteral(" <meta charset=\"UTF-8\">")
                   : QStringLiteral(" <meta charset=\"Windows-1252\">"))
          << QStringLiteral(" <title></title>") << QStringLiteral("</head>") << QString()
          << QStringLiteral("<body>") << QString() << QString() << QStringLiteral("</body>")
          << QString() << QStringLiteral("</html>");
    // Lines are joined with CRLF, with no line end after the last one.
    return lines.join(QStringLiteral("\r\n"));
}
