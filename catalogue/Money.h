#pragma once

#include "catalogue/Numbers.h"

#include <QChar>
#include <QString>
#include <QStringView>

namespace vantora {

// MONYFMT: an amount given as text turned into a money text of MF2 characters,
// right-aligned with two decimals: the money text of moneyAmount(MF1).
QString MONYFMT(QStringView MF1, int MF2, int MF3, QChar systemSeparator);

// The amount MONYFMT reads from a text: the text read as a number, where a ","
// counts as the decimal point, rounded to four decimals.
Currency moneyAmount(QStringView text);

// The money text of an amount, width characters, right-aligned with two
// decimals. Further decimals are dropped, not rounded; integer digits that do
// not fit are cut off on the left; no amount below 1 gets a "0" before the
// point. The point becomes the system's decimal separator, unless mode is 1,
// which always gives ".".
QString moneyText(Currency amount, int width, int mode, QChar systemSeparator);

// The amount the money text of an amount shows at a width: the decimals beyond
// two dropped, the integer digits that do not fit cut off (with the sign when
// it does not fit either). The shown amount writes as the same money text
// (where the cut leaves zeros in front, as blanks); an amount that fits shows
// itself.
Currency shownAmount(Currency amount, int width);

// The 8-character price text of an amount: five positions before the point
// (blank-filled), the point and the first two decimals, cut and not rounded;
// "     .00" for zero. Used for master, typed and converted prices.
QString priceText(double amount);

} // namespace vantora
