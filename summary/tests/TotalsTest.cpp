#include "catalogue/Numbers.h"
#include "printing/PagePrinter.h"
#include "summary/Layouts.h"
#include "summary/tests/PageFixture.h"

#include <utility>

using namespace vantora;
using namespace vantora::testing;

namespace {

// The amount a money text of the page shows, in hundredths, read as a dealer
// reads it: blanks ignored, "." or "," before the two decimals.
qint64 hundredths(QString money)
{
    money = money.trimmed();
    const bool negative = money.startsWith(QLatin1Char('-'));
    if (negative)
        money.remove(0, 1);
    const qsizetype point = std::max(money.indexOf(QLatin1Char('.')), money.indexOf(QLatin1Char(',')));
    const qint64 value = money.left(point).toLongLong() * 100 + money.mid(point + 1).toLongLong();
    return negative ? -value : value;
}

qint64 sumOf(const QStringList& moneyTexts)
{
    qint64 total = 0;
    for (const QString& text : moneyTexts)
        total += hundredths(text);
    return total;
}

// Prices of the lines, taken in turn: plain prices, and prices whose money
// text cannot show them as they stand (a third decimal, more integer digits
// than the each column holds).
struct PriceCase
{
    const char* name;
    QStringList prices;
};
const PriceCase PriceCases[] = {
    {"plain prices", {"   19.99", "   10.00", "     .50", " 1234.56"}},
    {"a price of 1.005", {"   1.005"}},
    {"a price of 12345678", {"12345678", "   19.99"}},
};

// Quantities typed into the boxes after the layout, in this order (line
// index, whole text of the box); the quantities a dealer types.
using Typing = QList<std::pair<int, QString>>;
const std::pair<const char*, Typing> Typings[] = {
    {"as laid out", {}},
    {"line 1 retyped as it was", {{0, QStringLiteral("  13")}, {0, QStringLiteral("  1")}}},
    {"every line 3",
     {{0, "  3"}, {1, "  3"}, {2, "  3"}, {3, "  3"}, {4, "  3"}, {5, "  3"}, {6, "  3"}, {7, "  3"}}},
    {"line 2 emptied, line 3 12, line 1 -2", {{1, ""}, {2, " 12"}, {0, "-2"}}},
};

class Totals : public PageTest
{
protected:
    // The lines of a row from history position row.start on: line 1 of a
    // family with a kit, the kit and model lines that make a second option 3,
    // and line n - 1 the optional model when the last line is to stay.
    void layOut(const LayoutRow& row, const QStringList& prices, bool keepLast)
    {
        QList<HistoryEntry> lines;
        for (int k = 1; k <= row.lines; ++k) {
            QString text = QStringLiteral("ITM-%1 Item").arg(k);
            if (k == 1)
                text = QStringLiteral("KSM-318-2400AB Controller");
            else if (k == row.kitLine)
                text = QStringLiteral("KSM-300QS Quick-set");
            else if (k == row.modelLine)
                text = QStringLiteral("KSM-382 Valve");
            else if (k == row.lines - 1)
                text = keepLast ? QStringLiteral("KSM-5805 Cable") : QStringLiteral("CBL-10 Cable");
            lines.append({text, prices[(k - 1) % prices.size()]});
        }
        setLines(row.start, lines);
        show(row.code);
    }

    // What the page shows adds up, and the quotation and the printed page say
    // the same: each extended amount is the each price times the quantity,
    // each total the sum of its option's extended amounts.
    void expectTotalsAddUp()
    {
        const SummaryPage& p = page();
        QList<const OptionLines*> options{&p.first};
        if (q().hasSecondOption())
            options.append(&p.second);
        const QString totals[] = {p.firstTotal, p.secondTotal};
        const Currency amounts[] = {q().firstTotal(), q().secondTotal()};
        const QList<PricedLine>* lines[] = {&q().firstLines, &q().secondLines};
        for (qsizetype o = 0; o < options.size(); ++o) {
            SCOPED_TRACE(o == 0 ? "first option" : "second option");
            const OptionLines& option = *options[o];
            ASSERT_EQ(option.extendedPrices.size(), option.eachPrices.size());
            ASSERT_EQ(option.quantities.size(), option.eachPrices.size());
            ASSERT_EQ(lines[o]->size(), option.eachPrices.size());
            for (qsizetype i = 0; i < option.eachPrices.size(); ++i) {
                EXPECT_EQ(hundredths(option.extendedPrices[i]),
                          hundredths(option.eachPrices[i]) * option.quantities[i].trimmed().toInt())
                    << "line " << i + 1;
                EXPECT_EQ((*lines[o])[i].extended / 100, hundredths(option.extendedPrices[i]))
                    << "line " << i + 1;
            }
            EXPECT_EQ(sumOf(option.extendedPrices), hundredths(totals[o]));
            EXPECT_EQ(amounts[o] / 100, hundredths(totals[o]));
        }

        RecordingPagePrinter printer;
        ASSERT_TRUE(sum().print(app.program().dealerPanel().lines(), printer).printed);
        const PrintedPage& paper = printer.pages.first();
        QStringList printedTotals;
        for (int line = 0; line < paper.texts().size(); ++line)
            if (paper.texts()[line].contains(QStringLiteral("Total :")))
                printedTotals << paper.textAt(line, 70, 10);
        QStringList shownTotals{p.firstTotal};
        if (q().hasSecondOption())
            shownTotals << p.secondTotal;
        EXPECT_EQ(printedTotals, shownTotals);
    }
};

} // namespace

// Every layout row with prices that add up as they stand and prices that do
// not, on a "." system in English and a "," system in a translation: each
// total is the sum of the extended amounts the page shows, right after the
// layout and after typed quantities, and a quantity typed again as it was
// changes no amount.
TEST_F(Totals, EveryTotalIsTheSumOfTheExtendedAmountsThePageShows)
{
    start();
    for (const auto& [separator, language] : {std::pair{'.', "A"}, std::pair{',', "B"}}) {
        app.format.setDecimalSeparator(QLatin1Char(separator));
        catalogue().setLanguage(QString::fromLatin1(language));
        for (const LayoutRow& row : layoutRows()) {
            for (const PriceCase& prices : PriceCases) {
                for (const bool keepLast : {true, false}) {
                    for (const auto& [typingName, typing] : Typings) {
                        SCOPED_TRACE(QStringLiteral("code %1, %2, %3, %4, %5 system")
                                         .arg(row.code)
                                         .arg(QLatin1String(prices.name))
                                         .arg(keepLast ? QStringLiteral("last line kept")
                                                       : QStringLiteral("last line dropped"))
                                         .arg(QLatin1String(typingName))
                                         .arg(QLatin1Char(separator))
                                         .toStdString());
                        layOut(row, prices.prices, keepLast);
                        ASSERT_EQ(q().hasSecondOption(), row.offersSecondOption());
                        const SummaryPage laidOut = page();
                        for (const auto& [line, text] : typing)
                            sum().setQuantityText(line, text);
                        expectTotalsAddUp();
                        if (QLatin1String(typingName) == QLatin1String("line 1 retyped as it was")) {
                            EXPECT_EQ(page().first, laidOut.first);
                            EXPECT_EQ(page().second, laidOut.second);
                            EXPECT_EQ(page().firstTotal, laidOut.firstTotal);
                            EXPECT_EQ(page().secondTotal, laidOut.secondTotal);
                        }
                    }
                }
            }
        }
    }
}

// The faults the table above guards against, as a dealer met them.
TEST_F(Totals, PricesTheMoneyTextsCutAddUpAsThePageShowsThem)
{
    start();
    const LayoutRow& row = *layoutRow(19964);
    layOut(row, {QStringLiteral("   1.005")}, true);
    EXPECT_EQ(page().first.eachPrices, repeated(QStringLiteral("    1.00"), 3));
    EXPECT_EQ(page().firstTotal, QStringLiteral("      3.00")) << "the third decimal counts for nothing";
    sum().setQuantityText(0, QStringLiteral("  12"));
    sum().setQuantityText(0, QStringLiteral("  1"));
    EXPECT_EQ(page().firstTotal, QStringLiteral("      3.00"));

    layOut(row, {QStringLiteral("12345678")}, true);
    EXPECT_EQ(page().first.eachPrices, repeated(QStringLiteral("45678.00"), 3));
    const QStringList extended = repeated(QStringLiteral(" 45678.00"), 3);
    EXPECT_EQ(page().first.extendedPrices, extended);
    sum().setQuantityText(2, QStringLiteral("  12"));
    sum().setQuantityText(2, QStringLiteral("  1"));
    EXPECT_EQ(page().first.extendedPrices, extended) << "a typed quantity keeps the amounts the page showed";
    EXPECT_EQ(page().firstTotal, QStringLiteral(" 137034.00"));
    EXPECT_EQ(q().firstTotal(), toCurrency(137034.00));
}
