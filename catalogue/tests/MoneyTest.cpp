/*
 * Checks how amounts become fixed-width money and price texts and how prices are coded into
 * letters. MONYFMT is checked against parameter cases for a point and a comma system. shownAmount
 * must give the amount that moneyText would show, and this must match MONYFMT of the same number.
 * A final test codes and decodes price texts, with list prices shown and hidden.
 */
#include "catalogue/Money.h"
#include "catalogue/PriceCoding.h"

#include "testing/QtPrinters.h"

#include <gtest/gtest.h>

using namespace vantora;

// One MONYFMT call: the amount text, the total width, the mode, the system's decimal separator and
// the text expected.
struct MoneyCase
{
    const char* amount;
    int width;
    int mode;
    char separator;
    const char* expected;
};

class Monyfmt : public ::testing::TestWithParam<MoneyCase>
{
};

TEST_P(Monyfmt, FormatsTheAmount)
{
    const MoneyCase& c = GetParam();
    EXPECT_EQ(MONYFMT(QString::fromLatin1(c.amount), c.width, c.mode, QLatin1Char(c.separator)),
              QString::fromLatin1(c.expected))
        << c.amount << " width " << c.width << " mode " << c.mode << " system " << c.separator;
}

// The width counts the sign, digits, point and two decimals. Decimals are cut, not rounded, so
// 1.239 gives 1.23. A zero integer part shows no digit, as in "     .00". Digits beyond the width
// are lost from the front, so 100000 in 8 gives "00000.00", and width 3 leaves only ".50". A comma
// in the amount reads as a point.
INSTANTIATE_TEST_SUITE_P(
    PointSystem, Monyfmt,
    ::testing::Values(MoneyCase{"125.5", 8, 1, '.', "  125.50"}, MoneyCase{"125.5", 9, 1, '.', "   125.50"},
                      MoneyCase{"125.5", 10, 1, '.', "    125.50"}, MoneyCase{"125,5", 8, 1, '.', "  125.50"},
                      MoneyCase{"5", 8, 1, '.', "    5.00"}, MoneyCase{"-5", 8, 1, '.', "   -5.00"},
                      MoneyCase{"0", 8, 1, '.', "     .00"}, MoneyCase{"     .00", 8, 1, '.', "     .00"},
                      MoneyCase{"", 8, 1, '.', "     .00"}, MoneyCase{"", 10, 1, '.', "       .00"},
                      MoneyCase{"0.5", 8, 1, '.', "     .50"}, MoneyCase{"-0.5", 8, 1, '.', "    -.50"},
                      MoneyCase{"1.239", 8, 1, '.', "    1.23"}, MoneyCase{"100000", 8, 1, '.', "00000.00"},
                      MoneyCase{"99999.99", 8, 1, '.', "99999.99"}, MoneyCase{"125.5", 8, 0, '.', "  125.50"},
                      MoneyCase{"abc", 9, 0, '.', "      .00"}, MoneyCase{"1234.5", 3, 1, '.', ".50"}));

// Mode 0 writes the system's comma, while mode 1 writes a point even in the comma system.
INSTANTIATE_TEST_SUITE_P(CommaSystem, Monyfmt,
                         ::testing::Values(MoneyCase{"125.5", 8, 0, ',', "  125,50"},
                                           MoneyCase{"125.5", 8, 1, ',', "  125.50"},
                                           MoneyCase{"125,5", 8, 0, ',', "  125,50"},
                                           MoneyCase{"59,97", 10, 0, ',', "     59,97"},
                                           MoneyCase{"0", 8, 0, ',', "     ,00"}));

// The amount a money text shows: what is cut from the text is cut from the
// amount, so that the shown amount writes as the same text, and an amount
// that fits shows itself.
TEST(ShownAmount, IsWhatTheMoneyTextShows)
{
    // 12345678 in width 8 keeps five digits before ".00", giving 45678. For -228390 in width 9 the
    // cut takes the sign, so it shows as 228390, while -2283.9 in 8 fits and keeps it.
    const struct
    {
        double amount;
        int width;
        double shown;
    } cases[] = {
        {125.5, 8, 125.5},       {1.005, 8, 1.0},         {1.239, 8, 1.23},
        {-1.239, 8, -1.23},      {12345678, 8, 45678},    {12345678, 9, 345678},
        {12345678, 10, 2345678}, {99999.99, 8, 99999.99}, {-99999.99, 9, -99999.99},
        {-228390, 9, 228390},    {-22839, 8, 22839},      {-2283.9, 8, -2283.9},
        {0.5, 8, 0.5},           {-0.5, 8, -0.5},         {0, 8, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.amount) + " in " + std::to_string(c.width));
        const Currency shown = shownAmount(toCurrency(c.amount), c.width);
        EXPECT_EQ(shown, toCurrency(c.shown));
        // Showing a shown amount again changes nothing.
        EXPECT_EQ(shownAmount(shown, c.width), shown);
        // The shown amount, written by moneyText, must give the same text as MONYFMT of the
        // original amount written with four decimals.
        for (const char separator : {'.', ','})
            EXPECT_EQ(moneyText(shown, c.width, 0, QLatin1Char(separator)),
                      MONYFMT(QString::number(c.amount, 'f', 4), c.width, 0, QLatin1Char(separator)));
    }
    // Zeros the cut leaves in front ("00000.00") show nothing.
    EXPECT_EQ(shownAmount(toCurrency(100000), 8), 0);
    // 10001234 in width 8 keeps "01234.00", and the leading zero adds nothing, giving 1234.
    EXPECT_EQ(shownAmount(toCurrency(10001234), 8), toCurrency(1234));
}

TEST(PriceText, FivePositionsBeforeThePointCutNotRounded)
{
    EXPECT_EQ(priceText(123.5), QStringLiteral("  123.50"));
    EXPECT_EQ(priceText(7), QStringLiteral("    7.00"));
    EXPECT_EQ(priceText(0.5), QStringLiteral("     .50"));
    EXPECT_EQ(priceText(12.349), QStringLiteral("   12.34"));
    EXPECT_EQ(priceText(0), QStringLiteral("     .00"));
    EXPECT_EQ(priceText(123456), QStringLiteral("23456.00"));
}

// The number as typed, cut after two decimals: nothing rounds it first.
TEST(PriceText, ATypedPriceIsCutNotRounded)
{
    const struct
    {
        double typed;
        const char* text;
    } cases[] = {{1.99999, "    1.99"}, {12.34995, "   12.34"}, {9.99999, "    9.99"}, {0.29, "     .29"},
                 {99.5, "   99.50"},    {0.004, "     .00"},    {-2.999, "   -2.99"},  {1e-12, "     .00"}};
    for (const auto& c : cases)
        EXPECT_EQ(priceText(c.typed), QString::fromLatin1(c.text)) << c.typed;
}

TEST(PriceCoding, RoundTripAndHiddenPrices)
{
    const QString price = QStringLiteral("  125.50");
    // True shows list prices; the coded text is eight capital letters, one for each character of
    // the price.
    const QString coded = FN_LISTL(price, true);
    EXPECT_EQ(coded.size(), 8);
    for (QChar c : coded)
        EXPECT_TRUE(c.isUpper() && c.isLetter()) << coded.toStdString();
    EXPECT_EQ(FN_LIST_value(coded, true), price);
    // A comma comes back as a point.
    EXPECT_EQ(FN_LIST_value(FN_LISTL(QStringLiteral("  125,50"), true), true), price);
    // Every character of a price text has its own code letter.
    EXPECT_EQ(FN_LIST_value(FN_LISTL(QStringLiteral(" 0123456789."), true), true),
              QStringLiteral(" 0123456789."));

    QString noStock = QString::fromLatin1(NoStock);
    EXPECT_EQ(FN_LIST(noStock, true), QStringLiteral("     .00"));
    // FN_LIST writes the decoded text back into the variable it is given.
    EXPECT_EQ(noStock, QStringLiteral("     .00")) << "the caller's variable is set too";

    // Hidden list prices: every price decodes to zero and every coding is NO STOCK.
    EXPECT_EQ(FN_LIST_value(coded, false), QStringLiteral("     .00"));
    EXPECT_EQ(FN_LISTL(price, false), QStringLiteral("NO STOCK"));
}
