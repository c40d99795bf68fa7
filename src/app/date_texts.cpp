/*
 * Builds the text of a date in one of four German forms: the long and abbreviated forms take their
 * month name from the locale, the numeric form uses unpadded numbers, and the short form always
 * uses two-digit day and month.
 */
#include "app/date_texts.h"

QString dateText(DateForm form, const QDate& date, const QLocale& locale) {
    const QString year = QString::number(date.year());
    const QString day = QString::number(date.day());
    switch (form) {
    case DateForm::Long:
        return day + QStringLiteral(". ") + locale.monthName(date.month(), QLocale::LongFormat) +
               QLatin1Char(' ') + year;
    case DateForm::Abbreviated:
        return day + QStringLiteral(". ") +
               locale.standaloneMonthName(date.month(), QLocale::ShortFormat) + QLatin1Char(' ') +
               year;
    case DateForm::Numeric:
        return day + QLatin1Char('.') + QString::number(date.month()) + QLatin1Char('.') + year;
    case DateForm::Short:
        return date.toString(QStringLiteral("dd.MM.yyyy"));
    }
    // Only reached for a value outside the four forms, and gives an empty text.
    return {};
}
