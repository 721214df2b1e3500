#include "catalogue/Numbers.h"
#include "printing/PagePrinter.h"
#include "summary/tests/PageFixture.h"

#include <ostream>

using namespace vantora;
using namespace vantora::testing;

namespace {

// A second-option code with its lines (from history position `start` on); the
// optional last line stays only when line n - 1 is a KSM-5805 model. For 19955
// the fifth line, which is not the line the rule tests, is a KSM-5805 model
// exactly when the sixth is not, so that the fifth line never tells how many
// second-option lines the page() shows.
struct SecondOptionCase
{
    const char* name;
    int code;
    int start;
    QList<HistoryEntry> lines;
    int pageLines; // priced second-option lines the page() shows
};

void PrintTo(const SecondOptionCase& c, std::ostream* os)
{
    *os << c.name;
}

const HistoryEntry Controller{QStringLiteral("KSM-318-2400AB Controller"), QStringLiteral("  125.50")};
const HistoryEntry Kit{QStringLiteral("KSM-300QS Quick-set"), QStringLiteral("   60.00")};
const HistoryEntry Model{QStringLiteral("KSM-382 Valve"), QStringLiteral("   30.25")};
const HistoryEntry Actuator{QStringLiteral("KSM-444 Actuator"), QStringLiteral("   10.00")};
const HistoryEntry Optional{QStringLiteral("KSM-5805 Cable"), QStringLiteral("    5.00")};
const HistoryEntry Plain{QStringLiteral("CBL-10 Cable"), QStringLiteral("    7.00")};
const HistoryEntry Accessory{QStringLiteral("ACC-1 Accessory"), QStringLiteral("    2.50")};
const HistoryEntry Panel{QStringLiteral("PNL-2 Panel"), QStringLiteral("   20.00")};

const SecondOptionCase Cases[] = {
    {"Code19951FourLines", 19951, 8, {Controller, Kit, Model, Actuator, Optional, Accessory}, 4},
    {"Code19951ThreeLines", 19951, 8, {Controller, Kit, Model, Actuator, Plain, Accessory}, 3},
    {"Code19955FourLines", 19955, 5, {Controller, Panel, Kit, Model, Plain, Optional, Accessory}, 4},
    {"Code19955ThreeLines", 19955, 5, {Controller, Panel, Kit, Model, Optional, Plain, Accessory}, 3},
    {"Code19957ThreeLines", 19957, 5, {Controller, Actuator, Kit, Model, Optional, Accessory}, 3},
    {"Code19957TwoLines", 19957, 5, {Controller, Actuator, Kit, Model, Plain, Accessory}, 2},
};

class SecondOptionPrint : public PageTest, public ::testing::WithParamInterface<SecondOptionCase>
{
};

} // namespace

// The paper says what the screen says: the printed second option holds the
// lines the page shows with prices, their amounts, and the page's total, also
// after a quantity was typed; the quotation's second total is that total.
TEST_P(SecondOptionPrint, PrintsTheLinesAndTheTotalThePageShows)
{
    const SecondOptionCase& c = GetParam();
    start();
    setLines(c.start, c.lines);
    show(c.code);
    ASSERT_EQ(q().secondOptionState, 3);
    ASSERT_EQ(page().second.eachPrices.size(), c.pageLines);

    for (const QString& quantity : {QStringLiteral("  1"), QStringLiteral("  3")}) {
        SCOPED_TRACE("line 1 bought " + quantity.trimmed().toStdString() + " times");
        sum().setQuantityText(0, quantity);
        RecordingPagePrinter printer;
        ASSERT_TRUE(sum().print(app.program().dealerPanel().lines(), printer).printed);
        ASSERT_EQ(printer.pages.size(), 1);
        const PrintedPage& paper = printer.pages.first();
        const QStringList texts = paper.texts();

        const qsizetype heading =
            texts.indexOf(QString(29, QLatin1Char(' ')) + QStringLiteral("2nd Purchase Option"));
        ASSERT_GE(heading, 0);
        QStringList each, quantities, extended;
        int line = int(heading) + 3;
        for (; texts.value(line).trimmed() != QString(); line += 2) {
            EXPECT_EQ(texts.value(line).trimmed(),
                      page().second.descriptions.value((line - int(heading) - 3) / 2));
            each << paper.textAt(line + 1, 58, 8);
            quantities << paper.textAt(line + 1, 67, 3);
            extended << paper.textAt(line + 1, 71, 9);
        }
        EXPECT_EQ(each, page().second.eachPrices);
        EXPECT_EQ(quantities, page().second.quantities);
        EXPECT_EQ(extended, page().second.extendedPrices);
        EXPECT_EQ(paper.textAt(line + 1, 70, 10), page().secondTotal) << "the printed total is the page's";
        EXPECT_EQ(sum().moneyText(q().secondTotal(), 10), page().secondTotal);
    }
}

INSTANTIATE_TEST_SUITE_P(Codes, SecondOptionPrint, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<SecondOptionCase>& testCase) {
                             return testCase.param.name;
                         });

// What is typed into a box prints as the quantity the box then shows, in
// columns 67-69: on its own line, and on the second-option line copied from it,
// which counts the quantity the box shows.
TEST_F(PageTest, TypedQuantitiesPrintAsTheBoxesShowThem)
{
    const struct
    {
        const char* typed;
        const char* line;   // printed on the first-option line
        const char* copied; // printed on the copied second-option line
    } cases[] = {{"  0", "   ", "   "}, {"", "   ", "   "},    {"1000", "000", "   "}, {"1234", "234", "234"},
                 {" 12", " 12", " 12"}, {"1.5", "  2", "  2"}, {" -5", " -5", " -5"}};
    start();
    setLines(8, Cases[0].lines); // 19951: lines 5 and 6 copied into the second option
    show(19951);
    ASSERT_EQ(q().secondOptionState, 3);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        sum().setQuantityText(5, QString::fromLatin1(c.typed));
        RecordingPagePrinter printer;
        ASSERT_TRUE(sum().print(app.program().dealerPanel().lines(), printer).printed);
        const PrintedPage& paper = printer.pages.first();
        const QStringList texts = paper.texts();
        const qsizetype sixth = texts.indexOf(QString(14, QLatin1Char(' ')) + Accessory.text);
        ASSERT_GE(sixth, 0);
        EXPECT_EQ(paper.textAt(int(sixth) + 1, 67, 3), QString::fromLatin1(c.line));
        const qsizetype copied = texts.indexOf(QString(24, QLatin1Char(' ')) + Accessory.text);
        ASSERT_GT(copied, sixth);
        EXPECT_EQ(paper.textAt(int(copied) + 1, 67, 3), QString::fromLatin1(c.copied));
    }
}
