#include "catalogue/Money.h"

#include "catalogue/Numbers.h"

namespace vantora {

QString MONYFMT(QStringView MF1, int MF2, int MF3, QChar systemSeparator)
{
    const QChar d = systemSeparator == QLatin1Char('.') ? QLatin1Char('.') : QLatin1Char(',');
    // A "," counts as the decimal point.
    const Currency a = toCurrency(MF1.contains(QLatin1Char(','))
                                      ? textValue(MF1.toString().replace(QLatin1Char(','), QLatin1Char('.')))
                                      : textValue(MF1));

    QString s;
    if (a == 0) {
        s = QStringLiteral("       .00");
    } else {
        const QString x = plainDecimal(a);
        s = QStringLiteral("      ") + x + (x.contains(QLatin1Char('.')) ? QStringLiteral("00") : QStringLiteral(".00"));
    }
    const qsizetype k = s.indexOf(QLatin1Char('.')); // from 0
    qsizetype start = k - (MF2 - 3);
    if (start < 0) { // wider than the blanks in front allow: more blanks
        s.prepend(QString(-start, QLatin1Char(' ')));
        start = 0;
    }
    QString r = s.mid(start, MF2);
    r.replace(QLatin1Char('.'), d);
    if (MF3 == 1)
        r.replace(QLatin1Char(','), QLatin1Char('.'));
    return r;
}

QString priceText(double amount)
{
    const Currency a = toCurrency(amount);
    if (a == 0)
        return QStringLiteral("     .00");
    const QString x = plainDecimal(a);
    QString s = QStringLiteral("    ") + x + (x.contains(QLatin1Char('.')) ? QStringLiteral("00") : QStringLiteral(".00"));
    const qsizetype k = s.indexOf(QLatin1Char('.'));
    qsizetype start = k - 5;
    if (start < 0) {
        s.prepend(QString(-start, QLatin1Char(' ')));
        start = 0;
    }
    return s.mid(start, 8);
}

} // namespace vantora
