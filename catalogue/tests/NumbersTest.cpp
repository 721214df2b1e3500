/*
 * Checks the number helpers that read and write amounts. textValue reads the number at the start
 * of a text, and its QString and byte overloads must agree. fieldNumber reads a record field as a
 * small integer. generalNumber writes a double with fifteen significant digits in the system's
 * separator. The Currency helpers hold amounts as integers in ten-thousandths, and plainDecimal
 * writes them.
 */
#include "catalogue/Numbers.h"
#include "catalogue/Catalogue.h"

#include "testing/QtPrinters.h"

#include <gtest/gtest.h>

using namespace vantora;

struct ValueCase
{
    const char* text;
    double value;
};

class TextValue : public ::testing::TestWithParam<ValueCase>
{
};

TEST_P(TextValue, ReadsTheNumberAtTheStart)
{
    EXPECT_DOUBLE_EQ(textValue(QString::fromLatin1(GetParam().text)), GetParam().value) << GetParam().text;
    // The byte overload must read the same number as the QString overload for every case.
    EXPECT_DOUBLE_EQ(textValue(QByteArrayView(GetParam().text)), GetParam().value) << GetParam().text;
}

// Blanks inside the number are passed over, so "1 2 3" reads 123. A comma or a second point ends
// the number. D works as an exponent mark like E, and "2D2" gives 200. A lone E is ignored, "+-5"
// reads 0, and an overflowing exponent gives the largest double.
INSTANTIATE_TEST_SUITE_P(Cases, TextValue,
                         ::testing::Values(ValueCase{"", 0}, ValueCase{"   ", 0}, ValueCase{"abc", 0},
                                           ValueCase{"  125.50", 125.5}, ValueCase{"00012", 12},
                                           ValueCase{"   12", 12}, ValueCase{"1 2 3", 123},
                                           ValueCase{"-5", -5}, ValueCase{" - 5", -5}, ValueCase{"+7x", 7},
                                           ValueCase{".5", 0.5}, ValueCase{"1.2.3", 1.2},
                                           ValueCase{"125,5", 125}, ValueCase{"1E3", 1000},
                                           ValueCase{"1.5e-2", 0.015}, ValueCase{"2D2", 200},
                                           ValueCase{"1E", 1}, ValueCase{"12abc", 12}, ValueCase{"+-5", 0},
                                           ValueCase{"1e999", 1.7976931348623157e308}));

// Blanks, tabs and line feeds are passed over before and inside the number; a
// carriage return and a no-break space (byte A0, written "\240") end it.
INSTANTIATE_TEST_SUITE_P(LineBreaksAndTabs, TextValue,
                         ::testing::Values(ValueCase{"\t12", 12}, ValueCase{"\n12", 12},
                                           ValueCase{" \t\n 12.5", 12.5}, ValueCase{"1\t5", 15},
                                           ValueCase{"1\n5", 15}, ValueCase{"1.\n25", 1.25},
                                           ValueCase{"1\r5", 1}, ValueCase{"1\r\n5", 1}, ValueCase{"\r5", 0},
                                           ValueCase{" \r 5", 0}, ValueCase{"12.5\r", 12.5},
                                           ValueCase{"\2405", 0}, ValueCase{"5\2405", 5}));

TEST(FieldNumber, BlankAndZeroPaddingReadAlike)
{
    EXPECT_EQ(fieldNumber(QByteArrayView("   42")), 42);
    EXPECT_EQ(fieldNumber(QByteArrayView("00042")), 42);
    EXPECT_EQ(fieldNumber(QByteArrayView("     ")), 0);
    EXPECT_EQ(fieldNumber(QByteArrayView("x1234")), 0);
    // Rounded halves to even and kept within 16 bits.
    EXPECT_EQ(fieldNumber(QByteArrayView("  2.5")), 2);
    EXPECT_EQ(fieldNumber(QByteArrayView("  3.5")), 4);
    // 99999 does not fit in 16 bits and is held at 32767.
    EXPECT_EQ(fieldNumber(QByteArrayView("99999")), 32767);
}

TEST(GeneralNumber, FifteenSignificantDigitsInTheSystemForm)
{
    // 3 * 19.99 is not exactly 59.97 as a double, but fifteen significant digits hide the
    // difference.
    EXPECT_EQ(generalNumber(3 * 19.99, QLatin1Char('.')), QStringLiteral("59.97"));
    EXPECT_EQ(generalNumber(3 * 19.99, QLatin1Char(',')), QStringLiteral("59,97"));
    EXPECT_EQ(generalNumber(0.1 + 0.2, QLatin1Char('.')), QStringLiteral("0.3"));
    EXPECT_EQ(generalNumber(125, QLatin1Char('.')), QStringLiteral("125"));
    EXPECT_EQ(generalNumber(-0.5, QLatin1Char('.')), QStringLiteral("-0.5"));
    EXPECT_EQ(generalNumber(0, QLatin1Char('.')), QStringLiteral("0"));
    // From 1e15 up and from 1e-5 down the exponent form is used, with at least two exponent
    // digits.
    EXPECT_EQ(generalNumber(1e15, QLatin1Char('.')), QStringLiteral("1E+15"));
    EXPECT_EQ(generalNumber(0.00001, QLatin1Char('.')), QStringLiteral("1E-05"));
    EXPECT_EQ(generalNumber(0.0001, QLatin1Char(',')), QStringLiteral("0,0001"));
    EXPECT_EQ(generalNumber(123456789012345, QLatin1Char('.')), QStringLiteral("123456789012345"));
    EXPECT_EQ(generalNumber(1234567890123456, QLatin1Char(',')), QStringLiteral("1,23456789012346E+15"));
    EXPECT_EQ(generalNumber(-2.5e-300, QLatin1Char('.')), QStringLiteral("-2.5E-300"));
}

TEST(Currency, RoundsToFourDecimals)
{
    // Amounts are scaled by 10000, so 125.5 becomes 1255000.
    EXPECT_EQ(toCurrency(125.5), 1255000);
    EXPECT_EQ(toCurrency(-5), -50000);
    EXPECT_EQ(toCurrency(1.239), 12390);
    // 0.123456 is 1234.56 ten-thousandths and rounds to 1235.
    EXPECT_EQ(toCurrency(0.123456), 1235);
    EXPECT_EQ(toCurrency(1e300), toCurrency(1e200)) << "out of range amounts saturate";
    EXPECT_EQ(multiplyCurrency(100000, 3337), 33370);   // 10.00 x 0.3337 = 3.337
    EXPECT_EQ(multiplyCurrency(255000, 15000), 382500); // 25.50 x 1.5 = 38.25
    EXPECT_EQ(multiplyCurrency(12345, 5000), 6172);     // 1.2345 x 0.5 = 0.61725 -> 0.6172
}

TEST(PlainDecimal, SignPositionAndNoLeadingZero)
{
    // Positive amounts start with a blank where the minus sign would be. The leading zero and
    // trailing zeros are left out, so 5000 gives " .5".
    EXPECT_EQ(plainDecimal(1255000), QStringLiteral(" 125.5"));
    EXPECT_EQ(plainDecimal(5000), QStringLiteral(" .5"));
    EXPECT_EQ(plainDecimal(-5000), QStringLiteral("-.5"));
    EXPECT_EQ(plainDecimal(-50000), QStringLiteral("-5"));
}
