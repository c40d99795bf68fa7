#pragma once

#include <QDate>
#include <QLocale>

// Today's date and the user's locale, for dates and numbers.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDate today() const = 0;
    virtual QLocale locale() const = 0;
};

class SystemClock : public Clock {
public:
    QDate today() const override { return QDate::currentDate(); }
    QLocale locale() const override { return QLocale(); }
};
