#include "catalogue/Money.h"

#include "catalogue/Numbers.h"

#include <algorithm>
#include <cmath>

namespace vantora {

QString MONYFMT(QStringView MF1, int MF2, int MF3, QChar systemSeparator)
{
    return moneyText(moneyAmount(MF1), MF2, MF3, systemSeparator);
}

Currency moneyAmount(QStringView text)
{
    // A "," counts as the decimal point.
    return toCurrency(text.contains(QLatin1Char(','))
                          ? textValue(text.toString().replace(QLatin1Char(','), QLatin1Char('.')))
                          : textValue(text));
}

QString moneyText(Currency a, int MF2, int MF3, QChar systemSeparator)
{
    const QChar d = systemSeparator == QLatin1Char('.') ? QLatin1Char('.') : QLatin1Char(',');
    QString s;
    if (a == 0) {
        s = QStringLiteral("       .00");
    } else {
        const QString x = plainDecimal(a);
        s = QStringLiteral("      ") + x +
            (x.contains(QLatin1Char('.')) ? QStringLiteral("00") : QStringLiteral(".00"));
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

Currency shownAmount(Currency amount, int width)
{
    // The text holds width - 3 places before the point: the integer digits
    // (none for an amount below 1) behind a blank or a minus sign.
    const int places = std::max(0, width - 3);
    const bool negative = amount < 0;
    const std::uint64_t magnitude = negative ? std::uint64_t(-(amount + 1)) + 1 : std::uint64_t(amount);
    std::uint64_t whole = magnitude / CurrencyScale;
    const std::uint64_t hundredths = magnitude % CurrencyScale / 100;
    int digits = 0;
    for (std::uint64_t w = whole; w != 0; w /= 10)
        ++digits;
    const bool signShown = negative && digits + 1 <= places;
    if (digits > places) {
        std::uint64_t cut = 1;
        for (int i = 0; i < places; ++i)
            cut *= 10;
        whole %= cut;
    }
    const Currency shown = Currency(whole) * CurrencyScale + Currency(hundredths) * 100;
    return signShown ? -shown : shown;
}

namespace {

// An amount in plain decimal notation as it was typed or computed, before any
// cut: at most fifteen significant digits, no exponent, "." as decimal point, a
// leading blank for amounts of 0 and above and "-" for negative ones, no "0"
// before the point, no trailing zeros. Empty for an amount that writes as zero.
QString typedDecimal(double amount)
{
    constexpr double Largest = 999999999999999.0; // fifteen digits
    if (!std::isfinite(amount))
        amount = 0;
    amount = std::clamp(amount, -Largest, Largest);
    const double magnitude = std::abs(amount);
    int wholeDigits = 0;
    for (double w = magnitude; w >= 1 && wholeDigits < 15; w /= 10)
        ++wholeDigits;
    QString digits = QString::number(magnitude, 'f', 15 - wholeDigits);
    if (digits.contains(QLatin1Char('.'))) {
        while (digits.endsWith(QLatin1Char('0')))
            digits.chop(1);
        if (digits.endsWith(QLatin1Char('.')))
            digits.chop(1);
    }
    if (digits.startsWith(QLatin1String("0")))
        digits.remove(0, 1);
    if (digits.isEmpty())
        return QString();
    return (amount < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + digits;
}

} // namespace

QString priceText(double amount)
{
    // The amount as it is, cut after two decimals: a typed 1.99999 gives 1.99.
    const QString x = typedDecimal(amount);
    if (x.isEmpty())
        return QStringLiteral("     .00");
    QString s = QStringLiteral("    ") + x +
                (x.contains(QLatin1Char('.')) ? QStringLiteral("00") : QStringLiteral(".00"));
    const qsizetype k = s.indexOf(QLatin1Char('.'));
    qsizetype start = k - 5;
    if (start < 0) {
        s.prepend(QString(-start, QLatin1Char(' ')));
        start = 0;
    }
    return s.mid(start, 8);
}

} // namespace vantora
