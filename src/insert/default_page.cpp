/*
 * Produces the text of a new page and converts the text of the author box into the form the file
 * holds. The skeleton is built as a list of lines and joined once at the end, so the number of
 * entries decides the line count.
 */
#include "insert/default_page.h"

#include <QStringList>

QString defaultPageSkeleton(const std::optional<QDate>& date, const QLocale& locale, bool utf8,
                            const QString& author) {
    // Six opening lines come first. The optional date line and the fourteen entries added after it
    // bring the total to 21 with a date and 20 without.
    QStringList lines = {
        QStringLiteral("<!DOCTYPE html>"),
        QString(),
        QStringLiteral("<html lang=\"de\">"),
        QString(),
        QStringLiteral(" <!-- "),
        QStringLiteral(" Erstellt mit Tessilor von Orvell Software"),
    };
    if (date) {
        // The date line holds the day, a dot, the month's long name in the given locale and the
        // year.
        lines << QStringLiteral(" Datum: ") + QString::number(date->day()) + QStringLiteral(". ") +
                     locale.monthName(date->month(), QLocale::LongFormat) + QLatin1Char(' ') +
                     QString::number(date->year());
    }
    // An empty author is replaced by a fixed placeholder name.
    lines << QStringLiteral(" Autor: ") +
                 (author.isEmpty() ? QStringLiteral("Tessilor-Anwender") : author)
          << QStringLiteral(" -->") << QString() << QStringLiteral("<head>")
          << (utf8 ? QStringLiteral(" <meta charset=\"UTF-8\">")
                   : QStringLiteral(" <meta charset=\"Windows-1252\">"))
          << QStringLiteral(" <title></title>") << QStringLiteral("</head>") << QString()
          << QStringLiteral("<body>") << QString() << QString() << QStringLiteral("</body>")
          << QString() << QStringLiteral("</html>");
    // Joining puts CR LF only between lines, so "</html>" ends the text without a break.
    return lines.join(QStringLiteral("\r\n"));
}

QString standardFileText(const QString& boxText) {
    QString text;
    // This reserves room for one extra character per sixteen, since a lone LF or CR grows to two
    // characters.
    text.reserve(boxText.size() + boxText.size() / 16);
    for (qsizetype i = 0; i < boxText.size(); ++i) {
        const QChar c = boxText[i];
        const bool lineBreak =
            c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
        if (!lineBreak) {
            text += c;
            continue;
        }
        // A CR directly followed by LF is one break, so the LF is skipped. "a\r\nb\nc" becomes
        // "a\r\nb\r\nc", not two breaks after a.
        if (c == u'\r' && i + 1 < boxText.size() && boxText[i + 1] == u'\n')
            ++i;
        text += QStringLiteral("\r\n");
    }
    return text;
}
