#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

namespace vantora {

// MONYFMT: an amount given as text turned into a money text of MF2 characters,
// right-aligned with two decimals. A "," in the input counts as the decimal point.
// Further decimals are dropped, not rounded; integer digits that do not fit are
// cut off on the left; no amount below 1 gets a "0" before the point. The point
// becomes the system's decimal separator, unless MF3 is 1, which always gives ".".
QString MONYFMT(QStringView MF1, int MF2, int MF3, QChar systemSeparator);

// The separator mode callers pass: 1 when the working language is "A", else 0.
inline int separatorMode(QStringView lang)
{
    return lang == u"A" ? 1 : 0;
}

// The 8-character price text of an amount: five positions before the point
// (blank-filled), the point and the first two decimals, cut and not rounded;
// "     .00" for zero. Used for master, typed and converted prices.
QString priceText(double amount);

} // namespace vantora
