#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

enum class DateForm {
    Long,        // 5. März 2024
    Abbreviated, // 5. Mär 2024
    Numeric,     // 5.3.2024
    Short,       // 05.03.2024
};

// Month names come from the locale.
QString dateText(DateForm form, const QDate& date, const QLocale& locale);
