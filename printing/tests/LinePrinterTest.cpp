/*
 * Tests LinePrinter's column rules, the operations it records, the PrintedPage it produces and its
 * blocks, along with FNCTR centring and sheetStarts. Columns are counted from 1 and lines from 0.
 * Each table-driven suite pairs a case struct with a PrintTo and a name generator, so failures are
 * reported by case name.
 */
#include "printing/LinePrinter.h"
#include "PrintTestSupport.h"
#include "printing/Centring.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

using namespace vantora;
using vantora::printtest::blanks;
using vantora::printtest::joined;
using vantora::printtest::pageText;

// Each case drives a fresh printer; lines is the expected page text, one entry per printed line.
struct PlacementCase
{
    const char* name;
    std::function<void(LinePrinter&)> print;
    QStringList lines;
};

void PrintTo(const PlacementCase& c, std::ostream* os)
{
    *os << c.name;
}

class LinePlacement : public ::testing::TestWithParam<PlacementCase>
{
};

TEST_P(LinePlacement, PlacesTextByTheColumnRules)
{
    LinePrinter printer;
    GetParam().print(printer);
    EXPECT_EQ(pageText(printer.page()), joined(GetParam().lines));
}

// ColumnAhead: "ab" at column 5 is preceded by 4 blanks and ends at column 6, so reaching column
// 10 takes 3 more blanks.
INSTANTIATE_TEST_SUITE_P(
    Rules, LinePlacement,
    ::testing::Values(PlacementCase{"ColumnAhead",
                                    [](LinePrinter& p) {
                                        p.printAtColumn(5, "ab");
                                        p.printAtColumn(10, "cd");
                                        p.endLine();
                                    },
                                    {blanks(4) + "ab" + blanks(3) + "cd"}},
                      PlacementCase{"ColumnReachedExactly",
                                    [](LinePrinter& p) {
                                        p.printAtColumn(1, "abcd");
                                        p.printAtColumn(5, "e");
                                        p.endLine();
                                    },
                                    {"abcde"}},
                      PlacementCase{"ColumnPassedGoesToNextLine",
                                    [](LinePrinter& p) {
                                        // After "abcde" the next place is column 6, past 5, so "f"
                                        // opens a new line with 4 blanks in front.
                                        p.printAtColumn(1, "abcde");
                                        p.printAtColumn(5, "f");
                                        p.endLine();
                                    },
                                    {"abcde", blanks(4) + "f"}},
                      PlacementCase{"ColumnBelowOneIsOne",
                                    [](LinePrinter& p) {
                                        // Columns -3 and 0 both count as column 1. After "a" the
                                        // place is column 2, already past 1, so "b" starts a new
                                        // line.
                                        p.printAtColumn(-3, "a");
                                        p.printAtColumn(0, "b");
                                        p.endLine();
                                    },
                                    {"a", "b"}},
                      PlacementCase{"BlanksAtTheStartOfALine",
                                    [](LinePrinter& p) {
                                        // At the start of a line the blanks are printed even when
                                        // the text is empty, which gives a line of 3 blanks.
                                        p.printAfterBlanks(10, "x");
                                        p.endLine();
                                        p.printAfterBlanks(3, "");
                                        p.endLine();
                                    },
                                    {blanks(10) + "x", blanks(3)}},
                      PlacementCase{"BlanksAfterText",
                                    [](LinePrinter& p) {
                                        p.print("ab");
                                        p.printAfterBlanks(2, "c");
                                        // A negative count adds no blanks, so "d" follows "c"
                                        // directly.
                                        p.printAfterBlanks(-1, "d");
                                        p.endLine();
                                    },
                                    {"ab  cd"}},
                      PlacementCase{"EmptyLinesCount",
                                    [](LinePrinter& p) {
                                        // An endLine with nothing printed still yields an empty
                                        // line.
                                        p.endLine();
                                        p.printLine(" ");
                                        p.endLine();
                                    },
                                    {"", " ", ""}},
                      PlacementCase{"EndOfDocumentKeepsTheBegunLine",
                                    [](LinePrinter& p) {
                                        // endDocument ends the begun "two" as a line of its own;
                                        // printing after the end adds nothing.
                                        p.printLine("one");
                                        p.print("two");
                                        p.endDocument();
                                        p.printLine("after the end");
                                    },
                                    {"one", "two"}},
                      PlacementCase{"NewFontMidLineKeepsThePlace",
                                    // 10 columns of 14 points are 14 columns of 10 points.
                                    [](LinePrinter& p) {
                                        p.setFont("Courier", 14);
                                        p.print(QString(10, QLatin1Char('a')));
                                        p.setFont("Courier", 10);
                                        // After the 14-point a's the place is column 15, reached
                                        // exactly, so "b" follows them (padded by 4 blanks in the
                                        // text). "c" at 15 then lies behind the place and starts a
                                        // new line.
                                        p.printAtColumn(15, "b");
                                        p.printAtColumn(15, "c");
                                        p.endLine();
                                    },
                                    {QString(10, QLatin1Char('a')) + blanks(4) + "b", blanks(14) + "c"}}),
    [](const ::testing::TestParamInfo<PlacementCase>& testCase) { return testCase.param.name; });

TEST(LinePrinter, RecordsOperationsAndGivesEachLineTheFontItEndedIn)
{
    LinePrinter printer;
    printer.setFont("Courier", 14);
    printer.printLine("CAPTION");
    printer.setFont("Courier", 10);
    printer.printAtColumn(15, "text");
    printer.endLine();
    printer.endDocument();

    using Kind = PrintOperation::Kind;
    // printLine is recorded as PrintAfterBlanks with 0 blanks followed by EndLine.
    const QList<PrintOperation> expected{{Kind::SetFont, 0, {}, {"Courier", 14}},
                                         {Kind::PrintAfterBlanks, 0, "CAPTION", {}},
                                         {Kind::EndLine, 0, {}, {}},
                                         {Kind::SetFont, 0, {}, {"Courier", 10}},
                                         {Kind::PrintAtColumn, 15, "text", {}},
                                         {Kind::EndLine, 0, {}, {}},
                                         {Kind::EndDocument, 0, {}, {}}};
    EXPECT_EQ(printer.operations(), expected);

    const PrintedPage page = printer.page();
    ASSERT_EQ(page.lines.size(), 2);
    EXPECT_TRUE(page.ended);
    // Each line carries the font in effect when it ended, not the font it began in.
    EXPECT_EQ(page.lines[0].font, (PrintFont{"Courier", 14}));
    EXPECT_EQ(page.lines[1].font, (PrintFont{"Courier", 10}));
    EXPECT_EQ(page.lines[1].runs, (QList<PrintedRun>{{15, "text", {"Courier", 10}}}));
    EXPECT_EQ(page.columnOf(1, "text"), 15);
    // textAt pads past the end of the text with blanks and gives only blanks for a line beyond the
    // page.
    EXPECT_EQ(page.textAt(1, 15, 6).toStdString(), "text  ");
    EXPECT_EQ(page.textAt(7, 1, 3).toStdString(), "   ");
}

struct CentringCase
{
    const char* text;
    int field;
    int blanks;
};

void PrintTo(const CentringCase& c, std::ostream* os)
{
    *os << '"' << c.text << "\" in " << c.field;
}

class Centring : public ::testing::TestWithParam<CentringCase>
{
};

// The expected result is the trimmed text with half of the room (field minus trimmed length) in
// front, a half rounding to the even neighbour; no room or negative room gives no blanks.
TEST_P(Centring, PutsHalfTheRoomInFrontHalvesToEven)
{
    const CentringCase& c = GetParam();
    const QString trimmed = trimBlanks(QString::fromLatin1(c.text));
    EXPECT_EQ(FNCTR(QString::fromLatin1(c.text), c.field).toStdString(),
              (blanks(c.blanks) + trimmed).toStdString());
}

// Worked numbers: the trimmed caption is 26 characters, so (40 − 26) / 2 = 7; the 45-character
// text gives (40 − 45) / 2 = −2.5, hence 0.
INSTANTIATE_TEST_SUITE_P(
    Fields, Centring,
    ::testing::Values(CentringCase{"ABC", 40, 18},                            // 18.5 gives 18
                      CentringCase{"  SYSTEM COMPONENTS REQUIRED   ", 40, 7}, // trimmed first
                      CentringCase{"ABCDE", 20, 8},                           // 7.5 gives 8
                      CentringCase{"ABC", 20, 8},                             // 8.5 gives 8
                      CentringCase{"AB", 40, 19}, CentringCase{"", 40, 20},
                      CentringCase{"12345678901234567890123456789012345678901", 40, 0}, // -0.5 gives 0
                      CentringCase{"123456789012345678901234567890123456789012345", 40, 0}));

TEST(LinePrinter, BlocksHoldTheLinesPrintedBetweenTheirBeginAndEnd)
{
    LinePrinter printer;
    printer.printLine("before"); // line 0
    printer.print("begun");      // line 1, begun before the block
    printer.beginBlock();
    printer.printLine(" and ended");
    printer.beginBlock();       // a block inside a block
    printer.printLine("inner"); // line 2
    printer.endBlock();
    printer.print("open"); // line 3, still open when the block ends
    printer.endBlock();
    printer.endLine();
    printer.beginBlock(); // a block without lines
    printer.endBlock();
    printer.beginBlock(); // a block never ended
    printer.printLine("after");
    printer.endDocument();

    const PrintedPage page = printer.page();
    EXPECT_EQ(pageText(page), joined({"before", "begun and ended", "inner", "open", "after"}));
    EXPECT_EQ(page.blocks, (QList<PrintedBlock>{{1, 3}, {2, 2}}));
}

// sheet is the height of one sheet; starts holds the index of the first line of each sheet.
struct SheetCase
{
    const char* name;
    QList<double> heights; // one a line; a negative height marks a line of blanks only
    QList<PrintedBlock> blocks;
    double sheet;
    QList<int> starts;
};

void PrintTo(const SheetCase& c, std::ostream* os)
{
    *os << c.name;
}

class Sheets : public ::testing::TestWithParam<SheetCase>
{
};

TEST_P(Sheets, LinesAndBlocksGoOntoSheets)
{
    const SheetCase& c = GetParam();
    PrintedPage page;
    QList<double> heights;
    for (const double h : c.heights) {
        PrintedLine line;
        // The sign only decides whether the line is blanks or text; sheetStarts receives the
        // absolute heights.
        line.runs.append({1, h < 0 ? QStringLiteral("   ") : QStringLiteral("text"), {}});
        page.lines.append(line);
        heights.append(std::abs(h));
    }
    page.blocks = c.blocks;
    EXPECT_EQ(sheetStarts(page, heights, c.sheet), c.starts);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, Sheets,
    ::testing::Values(
        SheetCase{"FitsExactly", {10, 10, 10}, {}, 30, {0}},
        SheetCase{"LineThatDoesNotFitBeginsASheet", {10, 10, 10, 10, 10, 10, 10}, {}, 25, {0, 2, 4, 6}},
        SheetCase{"BlockMovesWhole", {10, 10, 10, 10, 10}, {{2, 4}}, 40, {0, 2}},
        SheetCase{"BlockThatFitsStays", {10, 10, 10, 10}, {{2, 3}}, 40, {0}},
        SheetCase{"BlockAtTheTopOfASheetStays", {10, 10, 10, 10, 10, 10}, {{3, 5}}, 30, {0, 3}},
        SheetCase{"BlockHigherThanASheetBreaks", {10, 10, 10, 10, 10, 10}, {{1, 5}}, 30, {0, 3}},
        SheetCase{"LinesAfterAMovedBlockFollowIt", {10, 10, 10, 10, 10, 10}, {{2, 3}}, 35, {0, 2, 5}},
        SheetCase{"TrailingBlankLinesBeginNoSheet", {10, 10, 10, -10, -10}, {}, 30, {0}},
        SheetCase{"BlankLinesBeforeTextDo", {10, 10, 10, -10, 10}, {}, 30, {0, 3}},
        SheetCase{"EmptyPage", {}, {}, 30, {0}}),
    [](const ::testing::TestParamInfo<SheetCase>& testCase) { return testCase.param.name; });
