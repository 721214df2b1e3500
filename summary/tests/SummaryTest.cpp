/*
 * Tests of the summary page, driven through the PageTest fixture. Each test calls start(), writes
 * history lines at a position with setLines(), and lays out a terminal code with show() or
 * SHOW_SUMMARY(). It then checks the shown page(), the quotation q() and what typing into the
 * quantity boxes through sum() changes. The tests cover a fresh layout over an edited page, codes
 * that lay out no lines, hiding against Back, and a catalogue walked question by question to code
 * 19951 with list prices on and off.
 */
#include "summary/tests/PageFixture.h"

using namespace vantora;
using namespace vantora::testing;

namespace {

// The prices add up to 19.99 + 10.00 + .50 = 30.49, the first total that the tests below expect.
const QList<HistoryEntry> ThreeLines = {{QStringLiteral("PNL-1 Panel"), QStringLiteral("   19.99")},
                                        {QStringLiteral("KSM-5805 Cable"), QStringLiteral("   10.00")},
                                        {QStringLiteral("ACC-1 Accessory"), QStringLiteral("     .50")}};

// At history position 8 under code 19951 these six lines give second-option state 3 and a second
// total of 1553.00. The walked catalogue further down also takes its selections 8 to 13 from this
// list.
const QList<HistoryEntry> KitLines = {
    {QStringLiteral("KSM-318-2400AB Controller"), QStringLiteral("  125.50")},
    {QStringLiteral("KSM-300QS Quick-set"), QStringLiteral("   60.00")},
    {QStringLiteral("KSM-382 Valve"), QStringLiteral("   30.25")},
    {QStringLiteral("KSM-444 Actuator"), QStringLiteral("   10.00")},
    {QStringLiteral("KSM-5805 Cable"), QStringLiteral("    5.00")},
    {QStringLiteral("ACC-1 Accessory"), QStringLiteral("    2.50")}};

} // namespace

TEST_F(PageTest, ShowingAgainStartsAFreshPage)
{
    start();
    setLines(4, ThreeLines);
    show(19964);
    SummaryPage first = page();
    sum().setQuantityText(1, QStringLiteral("  15"));
    ASSERT_EQ(page().first.extendedPrices.value(1), QStringLiteral("   150.00"));

    // A second show() of the same code must drop the typed 15, putting all eight boxes back to "
    // 1" and giving a page equal to the first layout.
    show(19964);
    EXPECT_EQ(boxTexts(), repeated(QStringLiteral("  1"), 8));
    // The carets are set to 0 on both pages, so the equality check leaves caret positions out.
    for (SummaryPage* p : {&first, &page()})
        for (QuantityBox& box : p->quantityBoxes)
            box.caret = 0;
    EXPECT_EQ(page(), first);
    // 30.49 rather than 19.99 + 150.00 + .50 = 170.49, so the quotation no longer counts the typed
    // quantity either.
    EXPECT_EQ(q().firstTotal(), toCurrency(30.49));
}

// Putting "  1" into a box that held another quantity raises its Change event on
// the emptied page(), with OP2 still that of the page() before.
TEST_F(PageTest, ResetQuantitiesRecomputeTheEmptiedPage)
{
    start();
    for (const bool edited : {false, true}) {
        SCOPED_TRACE(edited);
        setLines(8, KitLines);
        show(19951);
        ASSERT_EQ(page().secondTotal, QStringLiteral("   1553.00"));
        if (edited)
            sum().setQuantityText(2, QStringLiteral("  3"));

        setLines(4, ThreeLines);
        show(19964);
        EXPECT_EQ(q().secondOptionState, 0);
        EXPECT_TRUE(page().second.quantities.isEmpty());
        EXPECT_TRUE(page().second.extendedPrices.isEmpty());
        EXPECT_EQ(page().first.extendedPrices.size(), 3);
        EXPECT_EQ(page().firstTotal, QStringLiteral("     30.49"));
        EXPECT_EQ(page().secondTotal, edited ? QStringLiteral("       .00") : QStringLiteral("   1553.00"));
        EXPECT_FALSE(page().secondOptionVisible);
    }
}

TEST_F(PageTest, CodesWithoutLinesShowAnEmptiedPage)
{
    start();
    for (const int code : {19995, 19966, 19994}) {
        SCOPED_TRACE(code);
        setLines(4, ThreeLines);
        show(19964);
        // Typing 2 and then 1 leaves the box showing "  1" after it held another quantity, so the
        // snapshot below is taken from a page that has been recomputed.
        sum().setQuantityText(1, QStringLiteral("  2"));
        sum().setQuantityText(1, QStringLiteral("  1"));
        const SummaryPage before = page();

        // The current question is set to the code before SHOW_SUMMARY() is called with that same
        // code.
        g().currentQuestion = code;
        EXPECT_EQ(sum().SHOW_SUMMARY(code, h()),
                  code == 19995 ? SummaryOutcome::OpenDocument : SummaryOutcome::None);
        for (const QStringList* list :
             {&page().first.descriptions, &page().first.eachPrices, &page().first.quantities,
              &page().first.extendedPrices, &page().second.descriptions, &page().second.eachPrices,
              &page().second.quantities, &page().second.extendedPrices})
            EXPECT_TRUE(list->isEmpty());
        EXPECT_EQ(boxTexts(), repeated(QStringLiteral("  1"), 8));
        EXPECT_EQ(boxesShown(), QList<bool>(8, true));
        EXPECT_EQ(page().terminalCode, QString::number(code));
        EXPECT_TRUE(page().visible);
        EXPECT_FALSE(page().secondOptionVisible);
        // Only the line lists are emptied. The total, the first header, the captions and the
        // description labels keep what the 19964 layout gave them.
        EXPECT_EQ(page().firstTotal, before.firstTotal) << "no layout sets the total";
        EXPECT_EQ(page().headers[0], before.headers[0]);
        EXPECT_EQ(page().lineCaptions, before.lineCaptions);
        EXPECT_EQ(page().descriptionLabels, before.descriptionLabels);
    }
}

TEST_F(PageTest, BackEmptiesTheExtendedPricesAndHides)
{
    start();
    setLines(4, ThreeLines);
    show(19964);
    SummaryPage shown = page();

    // hide() changes nothing but visibility, whereas back() below also empties the first option's
    // extended prices.
    sum().hide();
    EXPECT_FALSE(page().visible);
    shown.visible = false;
    EXPECT_EQ(page(), shown) << "going back in the guide only hides the page()";

    page().visible = true;
    sum().back();
    EXPECT_FALSE(page().visible);
    EXPECT_TRUE(page().first.extendedPrices.isEmpty());
    EXPECT_EQ(page().first.eachPrices, shown.first.eachPrices);
    EXPECT_EQ(page().firstTotal, shown.firstTotal);
}

namespace {

// A catalogue walked one question at a time from the start to code 19951:
// questions 3 to 15 with one choice each, history positions 1 to 13.
CatalogueBuilder walkCatalogue(bool listPrices)
{
    // q runs from 3 to 15 and p = q - 2 from 1 to 13. Choices at p 8 to 13 take KitLines[0] to
    // KitLines[5], so history positions 8 to 13 hold the kit lines and the earlier positions hold
    // "Selection p".
    CatalogueBuilder b = summaryCatalogue();
    b.setListPrices(listPrices);
    for (int q = 3; q <= 15; ++q) {
        const int p = q - 2;
        ChoiceFields choice{
            .text = QStringLiteral("Selection %1").arg(p), .flag = QStringLiteral("L"), .next = q + 1};
        if (p >= 8) {
            choice.text = KitLines[p - 8].text;
            choice.price = KitLines[p - 8].price.trimmed();
        }
        // The choice of question 15 leads to code 19951 instead of question 16.
        if (q == 15)
            choice.next = 19951;
        b.addQuestion(q, QStringLiteral("Question %1").arg(q), {choice});
    }
    return b;
}

} // namespace

TEST_F(PageTest, WalkedSelectionWithListPricesShownAndHidden)
{
    for (const bool listPrices : {true, false}) {
        SCOPED_TRACE(listPrices);
        start(walkCatalogue(listPrices));
        // Thirteen single-choice answers walk from question 3 through question 15 to code 19951.
        for (int i = 0; i < 13; ++i)
            g().selectChoice(0);
        ASSERT_EQ(g().currentQuestion, 19951);
        ASSERT_TRUE(g().view().Command3Visible);
        sum().SHOW_SUMMARY(g().currentQuestion, h());

        EXPECT_EQ(q().secondOptionState, 3);
        EXPECT_EQ(page().first.descriptions.value(0),
                  QStringLiteral("KSM-318-2400AB Controller").leftJustified(53));
        // The first header is the selection at history position 4, padded to 53 characters.
        EXPECT_EQ(page().headers[0], QStringLiteral("Selection 4").leftJustified(53));
        if (listPrices) {
            EXPECT_EQ(page().first.eachPrices,
                      (QStringList{"  125.50", "   60.00", "   30.25", "   10.00", "    5.00", "    2.50"}));
            // 125.50 + 60.00 + 30.25 + 10.00 + 5.00 + 2.50 = 233.25.
            EXPECT_EQ(page().firstTotal, QStringLiteral("    233.25"));
            EXPECT_EQ(page().second.eachPrices,
                      (QStringList{" 1500.00", "   45.50", "    5.00", "    2.50"}));
            // 1500.00 + 45.50 + 5.00 + 2.50 = 1553.00.
            EXPECT_EQ(page().secondTotal, QStringLiteral("   1553.00"));
        } else {
            // Without list prices the lines keep their places, but every each price, every
            // extended amount and both totals show .00.
            EXPECT_EQ(page().first.eachPrices, repeated(QStringLiteral("     .00"), 6));
            EXPECT_EQ(page().first.extendedPrices, repeated(QStringLiteral("      .00"), 6));
            EXPECT_EQ(page().firstTotal, QStringLiteral("       .00"));
            EXPECT_EQ(page().second.eachPrices, repeated(QStringLiteral("     .00"), 4));
            EXPECT_EQ(page().second.extendedPrices, repeated(QStringLiteral("      .00"), 4));
            EXPECT_EQ(page().secondTotal, QStringLiteral("       .00"));
        }
    }
}
