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
// lines the page() shows with prices, their amounts, and the page()'s total, also
// after a quantity was typed; SUBTOT2 becomes that total.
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
        EXPECT_EQ(paper.textAt(line + 1, 70, 10), page().secondTotal) << "the printed total is the page()'s";
        EXPECT_EQ(moneyValue(page().secondTotal), q().secondTotal);
    }
}

INSTANTIATE_TEST_SUITE_P(Codes, SecondOptionPrint, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<SecondOptionCase>& testCase) {
                             return testCase.param.name;
                         });
