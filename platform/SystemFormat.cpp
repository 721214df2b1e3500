#include "platform/SystemFormat.h"

#include <QLocale>

namespace vantora {

QChar LocaleSystemFormat::decimalSeparator() const
{
    const QString text = QLocale::system().toString(0.23, 'f', 2);
    if (text.size() >= 2 && text.at(1) == QLatin1Char('.'))
        return QLatin1Char('.');
    return QLatin1Char(',');
}

QString LocaleSystemFormat::shortDate() const
{
    // The default locale is that of the program's language (ProgramLanguage):
    // the system's own wherever the system speaks that language.
    return QLocale().toString(now().date(), QLocale::ShortFormat);
}

QDateTime LocaleSystemFormat::now() const
{
    return QDateTime::currentDateTime();
}

} // namespace vantora
