#pragma once

#include <QChar>
#include <QDate>
#include <QDateTime>
#include <QString>

namespace vantora {

// The user's regional number and date settings, and the clock. Everything that
// writes an amount in the user's own form, or reads the date or the time, asks
// here, so tests can run a "." system and a "," system side by side in one
// process, and a test never depends on the day it runs.
class SystemFormat
{
public:
    virtual ~SystemFormat() = default;

    // The decimal separator of the user's number format: the second character of
    // the currency amount 0.23 written in that format, "." or ",".
    virtual QChar decimalSeparator() const = 0;

    // Today's date in the short form of the program's language: the user's
    // own form wherever the system speaks that language.
    virtual QString shortDate() const = 0;

    // The date and time now: the times written into files and their names,
    // and the clock on show.
    virtual QDateTime now() const = 0;
};

// The real settings of the user's locale.
class LocaleSystemFormat final : public SystemFormat
{
public:
    QChar decimalSeparator() const override;
    QString shortDate() const override;
    QDateTime now() const override;
};

// Fixed settings, for tests and for tools that must not depend on the machine;
// its clock stands still.
class FixedSystemFormat final : public SystemFormat
{
public:
    explicit FixedSystemFormat(QChar separator = QLatin1Char('.'), QString date = QStringLiteral("12/13/26"))
        : m_separator(separator), m_date(std::move(date))
    {
    }
    QChar decimalSeparator() const override { return m_separator; }
    QString shortDate() const override { return m_date; }
    // A fixed time, the day of the fixed date.
    QDateTime now() const override { return m_now; }
    void setDecimalSeparator(QChar separator) { m_separator = separator; }
    void setNow(const QDateTime& now) { m_now = now; }

private:
    QChar m_separator;
    QString m_date;
    QDateTime m_now{QDate(2026, 12, 13), QTime(10, 15, 0)};
};

} // namespace vantora
