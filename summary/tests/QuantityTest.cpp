/*
 * Checks how a quantity becomes the three-character text of its box and the number a line's
 * amounts count. It also checks how setQuantityText turns typed text into that form and reprices
 * the first option, the second-option lines that follow it, and both totals. The Quantities
 * fixture shows a three-line page for code 19964 after start(), and each case shows it again so no
 * quantity carries over. A guard flag on the page makes a change only move the caret.
 */
#include "summary/tests/PageFixture.h"

using namespace vantora;
using namespace vantora::testing;

namespace {

class Quantities : public PageTest
{
protected:
    // Code 19964: three lines at positions 4 to 6, the second of the
    // optional-line model so that all three stay.
    void showThreeLines()
    {
        // The three prices add up to the base total of 30.49.
        setLines(4, {{QStringLiteral("PNL-1 Panel"), QStringLiteral("   19.99")},
                     {QStringLiteral("KSM-5805 Cable"), QStringLiteral("   10.00")},
                     {QStringLiteral("ACC-1 Accessory"), QStringLiteral("     .50")}});
        show(19964);
    }
};

} // namespace

// The form, and the quantity it shows, which is what a line's amounts count.
TEST(QuantityForm, WholeNumbersRightAlignedInThree)
{
    // Rounding is half away from zero, zero shows as blanks, and only the last three characters
    // stay, so 1234 shows "234" and -123 shows "123"; in each case the value is the number those
    // three characters read as.
    const struct
    {
        double x;
        const char* form;
        int value;
    } cases[] = {{1, "  1", 1},    {12, " 12", 12},   {0, "   ", 0},     {1234, "234", 234},
                 {-5, " -5", -5},  {1.5, "  2", 2},   {2.5, "  3", 3},   {-2.5, " -3", -3},
                 {0.4, "   ", 0},  {-0.4, "   ", 0},  {999, "999", 999}, {-123, "123", 123},
                 {1000, "000", 0}, {-99, "-99", -99}, {1e20, "000", 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(quantityForm(c.x), QString::fromLatin1(c.form)) << c.x;
        EXPECT_EQ(quantityValue(c.x), c.value) << c.x;
    }
}

TEST_F(Quantities, TypedTextBecomesTheQuantityOfItsLine)
{
    start();
    const struct
    {
        const char* typed; // the whole text of Text1 after the keystroke
        const char* box;
        const char* extended;
        const char* total;
    } cases[] = {
        {"  12", " 12", "   239.88", "    250.38"}, // "2" typed behind "  1"
        {"1234", "234", "  4677.66", "   4688.16"}, // a fourth digit: only the last three stay
        {"", "   ", "      .00", "     10.50"},     // deleted
        {"  1a", "  1", "    19.99", "     30.49"}, // a letter disappears
        {"  1.", "  1", "    19.99", "     30.49"}, {"  1-", "  1", "    19.99", "     30.49"},
        {"abc", "   ", "      .00", "     10.50"},  {"1.5", "  2", "    39.98", "     50.48"}, // pasted
        {"2.5", "  3", "    59.97", "     70.47"}, // halves away from zero
        {"-5", " -5", "   -99.95", "    -89.45"},   {"  3", "  3", "    59.97", "     70.47"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        showThreeLines();
        sum().setQuantityText(0, QString::fromLatin1(c.typed));
        const QString box = QString::fromLatin1(c.box);
        // Only the typed box changes; the other seven keep "  1", whether shown or not.
        EXPECT_EQ(boxTexts(), (QStringList{box, "  1", "  1", "  1", "  1", "  1", "  1", "  1"}));
        EXPECT_EQ(page().quantityBoxes[0].caret, 3) << "the caret stands behind the text";
        EXPECT_EQ(page().first.quantities, (QStringList{box, "  1", "  1"}));
        EXPECT_EQ(page().first.extendedPrices,
                  (QStringList{QString::fromLatin1(c.extended), "    10.00", "      .50"}));
        EXPECT_EQ(page().firstTotal, QString::fromLatin1(c.total));
        // The guard is off again once the boxes have been rewritten.
        EXPECT_FALSE(page().rewritingBoxes);
    }
}

// Amounts go to text in the system's form and come back from the page()'s money
// texts: a "." system and a "," system, each in English and in a translation.
TEST_F(Quantities, PriceTimesQuantityOnBothSeparators)
{
    // With "," as separator, amounts show a comma only in language B; the quotation's total is the
    // same 70.47 in all four cases.
    start();
    const struct
    {
        QChar separator;
        const char* lang;
        const char* each;
        const char* extended;
        const char* total;
    } cases[] = {
        {'.', "A", "   19.99", "    59.97", "     70.47"},
        {',', "A", "   19.99", "    59.97", "     70.47"},
        {'.', "B", "   19.99", "    59.97", "     70.47"},
        {',', "B", "   19,99", "    59,97", "     70,47"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(1, char(c.separator.unicode())) + c.lang);
        app.format.setDecimalSeparator(c.separator);
        catalogue().setLanguage(QString::fromLatin1(c.lang));
        showThreeLines();
        EXPECT_EQ(page().first.eachPrices.value(0), QString::fromLatin1(c.each));
        // Two keystrokes, "  13" then "  3", leave quantity 3: 3 × 19.99 = 59.97, and 59.97 +
        // 10.00 + 0.50 = 70.47.
        sum().setQuantityText(0, QStringLiteral("  13"));
        sum().setQuantityText(0, QStringLiteral("  3"));
        EXPECT_EQ(page().first.extendedPrices.value(0), QString::fromLatin1(c.extended));
        EXPECT_EQ(page().firstTotal, QString::fromLatin1(c.total));
        EXPECT_EQ(q().firstTotal(), toCurrency(70.47));
    }
}

TEST_F(Quantities, SecondOptionFollowsTheFirst)
{
    start();
    setLines(8, {{QStringLiteral("KSM-318-2400AB Controller"), QStringLiteral("  125.50")},
                 {QStringLiteral("KSM-300QS Quick-set"), QStringLiteral("   60.00")},
                 {QStringLiteral("KSM-382 Valve"), QStringLiteral("   30.25")},
                 {QStringLiteral("KSM-444 Actuator"), QStringLiteral("   10.00")},
                 {QStringLiteral("KSM-5805 Cable"), QStringLiteral("    5.00")},
                 {QStringLiteral("ACC-1 Accessory"), QStringLiteral("    2.50")}});
    show(19951);
    ASSERT_EQ(q().secondOptionState, 3);

    sum().setQuantityText(0, QStringLiteral("  12"));
    sum().setQuantityText(0, QStringLiteral("  2"));
    EXPECT_EQ(page().first.extendedPrices.value(0), QStringLiteral("   251.00"));
    EXPECT_EQ(page().firstTotal, QStringLiteral("    358.75"));
    EXPECT_EQ(page().second.quantities, (QStringList{"  2", "  2", "  1", "  1"}))
        << "kit and part follow line 1";
    EXPECT_EQ(page().second.extendedPrices,
              (QStringList{"  3000.00", "    91.00", "     5.00", "     2.50"}));
    EXPECT_EQ(page().secondTotal, QStringLiteral("   3098.50"));
    EXPECT_EQ(q().secondTotal(), toCurrency(3098.50)) << "the quotation's total is the one the page shows";

    sum().setQuantityText(4, QString());
    sum().setQuantityText(5, QStringLiteral("  4"));
    EXPECT_EQ(page().second.quantities, (QStringList{"  2", "  2", "   ", "  4"}))
        << "copied lines follow lines 5 and 6";
    EXPECT_EQ(page().second.extendedPrices,
              (QStringList{"  3000.00", "    91.00", "      .00", "    10.00"}));
    EXPECT_EQ(page().secondTotal, QStringLiteral("   3101.00"));
}

// Kept on purpose: a copied line of the second option takes the quantity of the
// first-option line it was copied from, also when nothing was dropped and the
// last second-option line is empty — never the quantity of the line below.
TEST_F(Quantities, CopiedLineFollowsItsOwnLineAlsoWhenTheLastSecondOptionLineIsEmpty)
{
    start();
    setLines(8, {{QStringLiteral("KSM-318-2400AB Controller"), QStringLiteral("  125.50")},
                 {QStringLiteral("KSM-300QS Quick-set"), QStringLiteral("   60.00")},
                 {QStringLiteral("KSM-382 Valve"), QStringLiteral("   30.25")},
                 {QStringLiteral("KSM-444 Actuator"), QStringLiteral("   10.00")},
                 {QStringLiteral("KSM-5805 Cable"), QStringLiteral("    5.00")}});
    show(19951);
    ASSERT_EQ(q().secondOptionState, 3);
    ASSERT_EQ(page().second.descriptions.value(3), QString()) << "line 6 was never selected";
    ASSERT_EQ(page().first.eachPrices.size(), 6) << "line 6 is not dropped after the KSM-5805 line";

    sum().setQuantityText(4, QStringLiteral("  3"));
    EXPECT_EQ(page().second.quantities, (QStringList{"  1", "  1", "  3", "  1"}))
        << "the copy of line 5 follows line 5";
    sum().setQuantityText(5, QStringLiteral("  7"));
    EXPECT_EQ(page().second.quantities, (QStringList{"  1", "  1", "  3", "  7"}))
        << "the empty copy of line 6 follows line 6";
    EXPECT_EQ(page().second.extendedPrices.value(2), QStringLiteral("    15.00"));
}

// While the page() rewrites its own boxes, their Change events only move the caret.
TEST_F(Quantities, ChangesUnderTheGuardOnlyMoveTheCaret)
{
    start();
    showThreeLines();
    // With the guard set, setQuantityText only moves the caret of box 1, while the box keeps the
    // typed text.
    page().rewritingBoxes = true;
    sum().setQuantityText(1, QStringLiteral("  7"));
    page().rewritingBoxes = false;
    EXPECT_EQ(page().quantityBoxes[1].caret, 3);
    EXPECT_EQ(page().first.quantities, (QStringList{"  1", "  1", "  1"}));
    EXPECT_EQ(page().first.extendedPrices.value(1), QStringLiteral("    10.00"));
    // The next unguarded change reads every box, so box 1's "  7" now counts: 7 × 10.00 = 70.00.
    sum().setQuantityText(0, QStringLiteral("  2"));
    EXPECT_EQ(page().first.extendedPrices.value(1), QStringLiteral("    70.00"))
        << "the next change reads every box";
}
