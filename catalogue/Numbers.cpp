/*
 * Reads numbers from text or record bytes, writes numbers back as text, and does fixed-point
 * arithmetic on Currency, an integer with CurrencyScale units per unit. readNumber scans a sign,
 * digits, a point and an E or D exponent, passing over blanks, and stops at the first character
 * that does not fit. textValue feeds it characters, fieldNumber rounds the result into the 16-bit
 * range, and toCurrency scales it into Currency. Conversions that overflow are clamped, not
 * wrapped, and a NaN always gives 0.
 */
#include "catalogue/Numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace vantora {

namespace {

// Blanks, tabs and line feeds are passed over wherever they stand; a carriage
// return is not, so it ends the number ("1\r5" reads as 1).
bool isSkippedBlank(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\n';
}

// text is a callable that returns the code of character i. For example, " -1 2.5e3x" collects
// "-12.5e3" and gives -12500, because the blank between 1 and 2 is skipped.
template <class Text> double readNumber(const Text& text, qsizetype size)
{
    // Collect the characters of the number, skipping blanks, into plain ASCII
    // (held without a heap allocation while it is short, as numbers are).
    std::string number;
    enum class State { Sign, Integer, Fraction, ExponentSign, Exponent };
    State state = State::Sign;
    bool digits = false;
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = char16_t(text(i));
        if (isSkippedBlank(c))
            continue;
        const bool isDigit = c >= u'0' && c <= u'9';
        // Only the first character that is not a blank may be a sign; anything else falls straight
        // into the integer state.
        if (state == State::Sign) {
            if (c == u'+' || c == u'-') {
                number.push_back(char(c));
                state = State::Integer;
                continue;
            }
            state = State::Integer;
        }
        if (state == State::Integer) {
            if (isDigit) {
                number.push_back(char(c));
                digits = true;
                continue;
            }
            if (c == u'.') {
                number.push_back('.');
                state = State::Fraction;
                continue;
            }
        } else if (state == State::Fraction) {
            if (isDigit) {
                number.push_back(char(c));
                digits = true;
                continue;
            }
        } else if (state == State::ExponentSign) {
            if (c == u'+' || c == u'-') {
                number.push_back(char(c));
                state = State::Exponent;
                continue;
            }
            if (isDigit) {
                number.push_back(char(c));
                state = State::Exponent;
                continue;
            }
            break;
        } else if (state == State::Exponent) {
            if (isDigit) {
                number.push_back(char(c));
                continue;
            }
            break;
        }
        // An exponent letter counts only after at least one digit, so "E5" reads as 0.
        if ((state == State::Integer || state == State::Fraction) && digits &&
            (c == u'E' || c == u'e' || c == u'D' || c == u'd')) {
            number.push_back('e');
            state = State::ExponentSign;
            continue;
        }
        break;
    }
    // A text with no digit at all, such as "" or "-.", is 0.
    if (!digits)
        return 0.0;
    // An exponent without digits does not count.
    while (!number.empty() && (number.back() == 'e' || number.back() == '+' || number.back() == '-'))
        number.pop_back();
    double value = 0.0;
    const char* begin = number.data();
    // std::from_chars does not accept a leading "+", so it is passed over.
    if (*begin == '+')
        ++begin;
    const auto result = std::from_chars(begin, number.data() + number.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        // Too large or too small for a Double: the nearest representable amount.
        const bool negative = number.front() == '-';
        // An out-of-range result with a negative exponent is treated as too small and gives 0; any
        // other is taken as too large and gives the largest Double with the number's sign.
        const bool tiny = number.find("e-") != std::string::npos;
        if (tiny)
            return 0.0;
        return negative ? -std::numeric_limits<double>::max() : std::numeric_limits<double>::max();
    }
    if (result.ec != std::errc())
        return 0.0;
    return value;
}

} // namespace

double textValue(QStringView text)
{
    return readNumber([&](qsizetype i) { return text[i].unicode(); }, text.size());
}

double textValue(QByteArrayView bytes)
{
    // Bytes go through unsigned char, so bytes above 127 become codes that end the number and
    // never turn negative.
    return readNumber([&](qsizetype i) { return char16_t(static_cast<unsigned char>(bytes[i])); },
                      bytes.size());
}

int toInt16(double value)
{
    if (std::isnan(value))
        return 0;
    // For example, 2.5 gives 2, and 32767.6 rounds to 32768 and is then clamped to 32767.
    const double r = std::nearbyint(value); // halves to the even neighbour
    if (r > 32767.0)
        return 32767;
    if (r < -32768.0)
        return -32768;
    return int(r);
}

int fieldNumber(QByteArrayView bytes)
{
    return toInt16(textValue(bytes));
}

int fieldNumber(QStringView text)
{
    return toInt16(textValue(text));
}

QByteArray numberField(int value, int width)
{
    // Right-aligned in width characters; a number that is too wide keeps only its rightmost
    // characters, so 123456 in width 4 gives "3456".
    QByteArray digits = QByteArray::number(value);
    if (digits.size() > width)
        return digits.right(width);
    return QByteArray(width - digits.size(), ' ') + digits;
}

QString generalNumber(double value, QChar decimalSeparator)
{
    if (value == 0.0 || std::isnan(value))
        return QStringLiteral("0");
    // std::to_chars writes the digits of printf's "%.15g" without looking at the
    // C library's locale, which Qt sets from the environment: under a German
    // locale snprintf would write "59,97" where "59.97" is meant.
    char buffer[64];
    // Uses general format with 15 significant digits; 64 characters always hold the longest
    // result.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    // The exponent letter becomes "E"; infinities come out as "INF".
    QString text = QString::fromLatin1(buffer, result.ptr - buffer).toUpper();
    // The exponent keeps at least two digits ("1E-05"), as the system's form does.
    if (decimalSeparator != QLatin1Char('.'))
        text.replace(QLatin1Char('.'), decimalSeparator);
    return text;
}

Currency toCurrency(double value)
{
    if (std::isnan(value))
        return 0;
    const double scaled = value * double(CurrencyScale);
    // The limit lies just below the largest 64-bit value, so the cast after clamping cannot
    // overflow.
    constexpr double limit = 9.2e18;
    if (scaled >= limit)
        return Currency(limit);
    if (scaled <= -limit)
        return -Currency(limit);
    return Currency(std::nearbyint(scaled));
}

double fromCurrency(Currency amount)
{
    return double(amount) / double(CurrencyScale);
}

// A GCC/Clang extension type, wide enough for the exact product of two 64-bit amounts.
__extension__ typedef __int128 Int128;

Currency multiplyCurrency(Currency a, Currency b)
{
    // Exact product in 128 bits, then rounded to four decimals, halves to even.
    const Int128 product = Int128(a) * Int128(b);
    // Division truncates toward zero, so the remainder carries the product's sign. Rounding
    // compares twice its magnitude with the scale and then moves the quotient away from zero.
    Int128 quotient = product / CurrencyScale;
    const Int128 remainder = product % CurrencyScale;
    const Int128 twice = (remainder < 0 ? -remainder : remainder) * 2;
    if (twice > CurrencyScale || (twice == CurrencyScale && (quotient % 2 != 0)))
        quotient += product < 0 ? -1 : 1;
    constexpr Int128 limit = Int128(9200000000000000000LL);
    if (quotient > limit)
        quotient = limit;
    if (quotient < -limit)
        quotient = -limit;
    return Currency(quotient);
}

std::int64_t roundAwayFromZero(double x)
{
    if (std::isnan(x))
        return 0;
    // std::round sends halves away from zero, so -2.5 gives -3.
    const double r = std::round(x);
    constexpr double limit = 9.2e18;
    if (r >= limit)
        return std::int64_t(limit);
    if (r <= -limit)
        return -std::int64_t(limit);
    return std::int64_t(r);
}

QString plainDecimal(Currency amount)
{
    const bool negative = amount < 0;
    // Negating amount + 1 and adding 1 afterwards avoids negating the smallest 64-bit value, which
    // would overflow; that value gives 2^63.
    const std::uint64_t magnitude = negative ? std::uint64_t(-(amount + 1)) + 1 : std::uint64_t(amount);
    const std::uint64_t whole = magnitude / CurrencyScale;
    std::uint64_t fraction = magnitude % CurrencyScale;
    // A blank or "-" stands in front, and a whole part of zero writes no digit, so an amount below
    // 1 gives, for example, " .5".
    QString text(negative ? QStringLiteral("-") : QStringLiteral(" "));
    if (whole != 0)
        text += QString::number(whole);
    if (fraction != 0) {
        // The fraction is padded to four digits before its trailing zeros are dropped, so a
        // fraction of 50 becomes "0050" and then "005".
        QString digits = QString::number(fraction).rightJustified(4, QLatin1Char('0'));
        while (digits.endsWith(QLatin1Char('0')))
            digits.chop(1);
        text += QLatin1Char('.') + digits;
    }
    return text;
}

QString positions(QStringView text, int from, int to)
{
    QString part;
    // Positions count from 1 and include both ends; those outside the text become blanks, so "AB"
    // from 0 to 3 gives " AB ", and from greater than to gives an empty text.
    for (int p = from; p <= to; ++p)
        part += (p >= 1 && p <= text.size()) ? text[p - 1] : QLatin1Char(' ');
    return part;
}

} // namespace vantora
