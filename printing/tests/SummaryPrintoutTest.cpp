#include "printing/SummaryPrintout.h"
#include "PrintTestSupport.h"
#include "SummaryFixtures.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace vantora;
using vantora::printtest::blanks;
using vantora::printtest::joined;
using vantora::printtest::pageText;
using vantora::printtest::secondOption;
using vantora::printtest::threeLines;

namespace {

const PrintFont Courier10{"Courier", 10};
const PrintFont Courier14{"Courier", 14};

QString priceLine(const QString& each, const QString& quantity, const QString& extended)
{
    return blanks(57) + each + " " + quantity + " " + extended;
}

QString totalLine(const QString& amount)
{
    return blanks(60) + "Total :" + blanks(2) + amount;
}

QStringList heading()
{
    return {" ",
            " ",
            "12/13/26       ",
            blanks(22) + "SYSTEM COMPONENTS REQUIRED",
            blanks(33) + "for",
            " ",
            blanks(20) + "Washdown floor scale",
            blanks(20) + "Stainless steel",
            blanks(20),
            " ",
            blanks(60) + "Each   Qty  Exten"};
}

QStringList foot()
{
    return {" ",
            " ",
            " ",
            blanks(24) + "Scales & More Ltd.",
            blanks(24) + "12 Harbour Road",
            blanks(24) + "Springfield",
            blanks(24) + "Tel. 555-0100",
            blanks(24),
            blanks(24)};
}

} // namespace

TEST(SummaryPrintout, ThreeLinesWithoutSecondOption)
{
    const SummaryPrintout out = summaryPrintout(threeLines());
    const PrintedPage page = out.printer.page();

    QStringList expected = heading();
    expected << "INDICATOR" << blanks(14) + "KSM-5101  Indicator"
             << priceLine("  845.00", "  1", "   845.00");
    expected << "PLATFORM" << blanks(14) + "KSM-2000  Platform 2000 x 2000"
             << priceLine(" 1234.50", "  2", "  2469.00");
    expected << "ACCESSORIES" << blanks(14) + "KSM-0099  Ramp" << priceLine("   99.95", "  1", "    99.95");
    expected << " " << totalLine("   3413.95");
    expected << foot();
    EXPECT_EQ(pageText(page), joined(expected));

    EXPECT_TRUE(page.ended);
    EXPECT_EQ(page.linesInFont(Courier14), (QList<int>{11, 14, 17}));
    EXPECT_EQ(page.linesInFont(Courier10).size(), page.lines.size() - 3);
    EXPECT_EQ(out.printer.operations().first().font, Courier10);
    // The column heads stand over the amounts: each price 58-65, quantity 67-69, extended 71-79.
    EXPECT_EQ(page.columnOf(10, "Each"), 61);
    EXPECT_EQ(page.columnOf(10, "Qty"), 68);
    EXPECT_EQ(page.columnOf(10, "Exten"), 73);
    EXPECT_EQ(page.textAt(16, 58, 8).toStdString(), " 1234.50");
    EXPECT_EQ(page.textAt(16, 67, 3).toStdString(), "  2");
    EXPECT_EQ(page.textAt(16, 71, 9).toStdString(), "  2469.00");
    EXPECT_EQ(page.textAt(21, 70, 10).toStdString(), "   3413.95");
}

TEST(SummaryPrintout, EightLinesWithAnEmptyCaption)
{
    SummaryPrintInput in = threeLines();
    in.descriptions.clear();
    in.eachPrices.clear();
    in.extendedPrices.clear();
    in.quantities.clear();
    for (int i = 0; i < 8; ++i) {
        in.descriptions << QString("KSM-%1  Item %2").arg(1000 + i).arg(i + 1);
        in.eachPrices << "   10.00";
        in.quantities << "  1";
        in.extendedPrices << "    10.00";
    }
    in.lineCaptions = {"ONE", "TWO", "THREE", "FOUR", "", "SIX", "SEVEN", "EIGHT"};
    in.firstTotal = "     80.00";
    const PrintedPage page = summaryPrintout(in).printer.page();

    ASSERT_EQ(page.lines.size(), 11 + 8 * 3 + 2 + 9);
    EXPECT_EQ(page.linesInFont(Courier14), (QList<int>{11, 14, 17, 20, 23, 26, 29, 32}));
    // Line 5: an empty 14-point caption, its description, a line " " in place of its amounts.
    EXPECT_EQ(joined(page.texts().mid(23, 3)), joined({"", blanks(14) + "KSM-1004  Item 5", " "}));
    // Its neighbours keep their amounts.
    EXPECT_EQ(page.texts().at(22).toStdString(), priceLine("   10.00", "  1", "    10.00").toStdString());
    EXPECT_EQ(page.texts().at(28).toStdString(), priceLine("   10.00", "  1", "    10.00").toStdString());
    EXPECT_EQ(page.texts().at(36).toStdString(), totalLine("     80.00").toStdString());
}

TEST(SummaryPrintout, AtMostEightLinesArePrinted)
{
    SummaryPrintInput in = threeLines();
    in.quantities = QStringList(10, "  1");
    const PrintedPage page = summaryPrintout(in).printer.page();
    EXPECT_EQ(page.linesInFont(Courier14).size(), 8);
    // Lines without a list entry print empty texts.
    EXPECT_EQ(page.texts().at(12 + 3 * 3).toStdString(), std::string(14, ' '));
}

TEST(SummaryPrintout, SecondOptionWithFourEntries)
{
    const SummaryPrintout out = summaryPrintout(secondOption("KSM-5805  Load cell kit"));
    const QStringList texts = out.printer.page().texts();

    const int total1 = 11 + 6 * 3 + 1;
    ASSERT_EQ(texts.at(total1).toStdString(), totalLine("   2624.45").toStdString());
    const QStringList expected{
        " ",
        blanks(29) + "2nd Purchase Option",
        " ",
        blanks(60) + "Each   Qty  Exten",
        blanks(24) + "KSM-7000  DUO-KIT",
        priceLine(" 1500.00", "  1", "  1500.00"),
        blanks(24) + "KSM-2000  Platform",
        priceLine("  999.00", "  1", "   999.00"),
        blanks(24) + "KSM-5805  Load cell kit",
        priceLine("  120.00", "  1", "   120.00"),
        blanks(24) + "KSM-0300  Cable",
        priceLine("   15.00", "  2", "    30.00"),
        " ",
        totalLine("   2649.00"),
        " ",
        " ",
        blanks(9) + "NOTE: The DUO-KIT contains 1 each of",
        " ",
        blanks(9) + "KSM-5101" + blanks(7) + "Indicator",
        blanks(9) + "KSM-0101" + blanks(7) + "Printer",
        blanks(9) + "KSM-0099" + blanks(7) + "Ramp",
        blanks(9) + "KSM-0300" + blanks(7) + "Cable",
    };
    EXPECT_EQ(joined(texts.mid(total1 + 1)), joined(expected + foot()));
}

TEST(SummaryPrintout, SecondOptionPrintsTheEntriesThePageShowsWithPrices)
{
    // The page's own count of priced second-option lines decides, whatever the
    // first option's fifth line is: a page whose last line was dropped shows
    // three (its fourth description stays in List6 without amounts).
    struct Case
    {
        const char* fifthLine;
        int pricedEntries;
        const char* total;
    };
    for (const Case& c :
         {Case{"KSM-5805  Load cell kit", 4, "   2649.00"}, Case{"KSM-4400  Load cells", 4, "   2649.00"},
          Case{"KSM-5805  Load cell kit", 3, "   2619.00"}, Case{"KSM-4400  Load cells", 3, "   2619.00"},
          Case{"", 2, "   2499.00"}}) {
        SCOPED_TRACE(std::string(c.fifthLine) + ", " + std::to_string(c.pricedEntries) + " priced entries");
        SummaryPrintInput in = secondOption(c.fifthLine);
        in.secondEachPrices = in.secondEachPrices.mid(0, c.pricedEntries);
        in.secondQuantities = in.secondQuantities.mid(0, c.pricedEntries);
        in.secondExtendedPrices = in.secondExtendedPrices.mid(0, c.pricedEntries);
        in.secondTotal = QString::fromLatin1(c.total);
        const QStringList texts = summaryPrintout(in).printer.page().texts();
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(texts.contains(blanks(24) + in.secondDescriptions.at(k)), k < c.pricedEntries) << k;
        EXPECT_TRUE(texts.contains(totalLine(in.secondTotal))) << joined(texts);
    }
}

TEST(SummaryPrintout, BlocksThatStayTogetherOnPaper)
{
    const PrintedPage page = summaryPrintout(printtest::fullestPage()).printer.page();
    const QStringList texts = page.texts();
    const auto lineOf = [&](const QString& text) { return int(texts.indexOf(text)); };
    const int dealer = lineOf(blanks(24) + "Scales & More Ltd.");
    const int kitNote = lineOf(blanks(9) + "NOTE: The DUO-KIT contains 1 each of");
    const int secondOption = lineOf(blanks(29) + "2nd Purchase Option");
    ASSERT_GT(secondOption, 0);

    QList<PrintedBlock> expected;
    for (int k = 0; k < 8; ++k)
        expected.append({11 + 3 * k, 13 + 3 * k});                 // caption, description, amounts
    expected.append({secondOption, secondOption + 3 + 2 * 4 + 1}); // heading to total
    expected.append({kitNote, kitNote + 5});
    expected.append({dealer, dealer + 5});
    EXPECT_EQ(page.blocks, expected);
    EXPECT_EQ(texts.at(secondOption + 12).toStdString(), totalLine("   2649.00").toStdString());
    EXPECT_EQ(texts.at(kitNote + 5).toStdString(),
              (blanks(9) + "KSM-0300" + blanks(7) + "Cable").toStdString());
    EXPECT_EQ(dealer + 6, texts.size());

    // Without a second option: the lines and the dealer's block only.
    const PrintedPage three = summaryPrintout(threeLines()).printer.page();
    EXPECT_EQ(three.blocks, (QList<PrintedBlock>{{11, 13}, {14, 16}, {17, 19}, {25, 30}}));
}

struct TotalCaptionCase
{
    int length;
    int captionColumn;
    bool amountOnNextLine;
};

void PrintTo(const TotalCaptionCase& c, std::ostream* os)
{
    *os << "caption of " << c.length << " characters";
}

class SummaryTotalCaption : public ::testing::TestWithParam<TotalCaptionCase>
{
};

TEST_P(SummaryTotalCaption, EndsInColumn67OrStartsInColumn1)
{
    const TotalCaptionCase& c = GetParam();
    SummaryPrintInput in = threeLines();
    in.prompt38 = QString(c.length - 2, QLatin1Char('T'));
    in.prompt46 = ":";
    const QString caption = in.prompt38 + " :";
    const QStringList texts = summaryPrintout(in).printer.page().texts();
    const int line = 11 + 3 * 3 + 1;

    EXPECT_EQ(texts.at(line).indexOf(caption) + 1, c.captionColumn);
    const QString amount = "   3413.95";
    if (c.amountOnNextLine) {
        EXPECT_EQ(texts.at(line).toStdString(), (blanks(c.captionColumn - 1) + caption).toStdString());
        EXPECT_EQ(texts.at(line + 1).toStdString(), (blanks(69) + amount).toStdString());
        EXPECT_EQ(texts.at(line + 2).toStdString(), " ");
    } else {
        EXPECT_EQ(texts.at(line).mid(69).toStdString(), amount.toStdString());
        EXPECT_EQ(texts.at(line + 1).toStdString(), " ");
    }
}

INSTANTIATE_TEST_SUITE_P(Lengths, SummaryTotalCaption,
                         ::testing::Values(TotalCaptionCase{7, 61, false}, TotalCaptionCase{66, 2, false},
                                           TotalCaptionCase{67, 1, false}, TotalCaptionCase{68, 1, false},
                                           TotalCaptionCase{69, 1, false}, TotalCaptionCase{70, 1, true},
                                           TotalCaptionCase{90, 1, true}));

TEST(SummaryPrintout, ColumnHeadsAreTheSameInEveryLanguageAndTitlesFollowThePrompts)
{
    SummaryPrintInput in = threeLines();
    in.title = "COMPOSANTS DU SYSTEME";
    in.subtitle = "pour";
    in.prompt38 = "Total";
    in.prompt46 = "  :  ";
    in.eachPrices = {"  845,00", " 1234,50", "   99,95"};
    in.extendedPrices = {"   845,00", "  2469,00", "    99,95"};
    in.firstTotal = "   3413,95";
    const QStringList texts = summaryPrintout(in).printer.page().texts();
    EXPECT_EQ(texts.at(3).toStdString(), (blanks(15 + 10) + "COMPOSANTS DU SYSTEME").toStdString());
    EXPECT_EQ(texts.at(4).toStdString(), (blanks(15 + 18) + "pour").toStdString());
    EXPECT_EQ(texts.at(10).toStdString(), (blanks(60) + "Each   Qty  Exten").toStdString());
    EXPECT_EQ(texts.at(21).toStdString(), totalLine("   3413,95").toStdString());
}

TEST(SummaryPrintout, TitleLongerThanTheCentringFieldStartsWhereTheFieldBegins)
{
    SummaryPrintInput in = threeLines();
    in.title = QString(45, QLatin1Char('W'));
    const QStringList texts = summaryPrintout(in).printer.page().texts();
    EXPECT_EQ(texts.at(3).toStdString(), (blanks(15) + in.title).toStdString());
}
