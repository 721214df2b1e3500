#pragma once

#include <QByteArrayView>
#include <QChar>
#include <QString>
#include <QStringView>

#include <cstdint>

namespace vantora {

// A text read as a number: blanks, tabs and line feeds are skipped (leading ones
// and those between digits; a carriage return is not skipped), then an optional sign, digits, at most one "."
// and an optional exponent ("E" or "D", optional sign, digits). Reading stops at the first character that
// does not fit; a text without a number reads as 0.
double textValue(QStringView text);
double textValue(QByteArrayView bytes);

// A numeric field of a record (record number, question number, count): the text
// read as a number and rounded to a whole number, halves to the even neighbour,
// kept within the 16-bit range. Blank and zero padding read alike; a blank or
// non-numeric field reads as 0.
int fieldNumber(QByteArrayView bytes);
int fieldNumber(QStringView text);
// The rounding of a number to a 16-bit integer, as used for counts and fields.
int toInt16(double value);

// A number field of width characters, right-aligned and padded with blanks.
QByteArray numberField(int value, int width);

// A Double in the system's general number form: at most 15 significant digits,
// the system's decimal separator, no trailing zeros, scientific notation for very
// large and very small amounts ("1E+15", "1E-05"). 3 * 19.99 gives 59.97.
QString generalNumber(double value, QChar decimalSeparator);

// The currency type: a fixed-point amount with four decimals, held in ten-thousandths.
using Currency = std::int64_t;
inline constexpr Currency CurrencyScale = 10000;
// A Double rounded to four decimals, halves to the even neighbour; kept within range.
Currency toCurrency(double value);
double fromCurrency(Currency amount);
// The product of two currency amounts, rounded to four decimals.
Currency multiplyCurrency(Currency a, Currency b);

// A whole number rounded from x with halves away from zero (the "###" format).
std::int64_t roundAwayFromZero(double x);

// An amount in the plain decimal form that does not depend on the system:
// "." as separator, a leading blank for an amount of zero and above and "-" for a
// negative one, no "0" before the point, no trailing zeros, no point for a whole
// amount. 125.5 gives " 125.5", 0.5 gives " .5", -5 gives "-5".
QString plainDecimal(Currency amount);

// Text position helpers: characters from..to (counted from 1), blank-filled when the text is shorter.
QString positions(QStringView text, int from, int to);

} // namespace vantora
