/*
 * Prints LinePrinter pages to PDF files through PdfPagePrinter and reads them back with pdftotext
 * through the PaperReading helpers. Words are put back into columns by their left edge, using the
 * column width each drawn font reported. The rebuilt lines are then compared with the page's lines
 * that carry text. The parameterised cases print summary quotations on A4 and Letter with several
 * printer margins, checking the sheet count and that no block is split across sheets. The
 * remaining tests cover a font no machine has, overflow onto further sheets, and paths or disks
 * that cannot take the file.
 */
#include "PaperReading.h"
#include "PrintTestSupport.h"
#include "SummaryFixtures.h"
#include "printing/SummaryPrintout.h"
#include "printing/qt/QtPagePrinters.h"
#include "testing/WriteFailures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

using namespace vantora;
using vantora::printtest::joined;

namespace {

// A point is 1/72 inch, so Inch / 4 is 18 points.
constexpr double Inch = 72; // points

// A case gives one summary input, a paper size, the printer margins in QMarginsF order (left, top,
// right, bottom) and the expected sheet count.
struct SheetsCase
{
    const char* name;
    SummaryPrintInput input;
    QPageSize::PageSizeId paper;
    QMarginsF printerMargins; // points
    int sheets;
    // Compared trimmed with the first line pdftotext finds on sheet index 1; it is used only when
    // more than one sheet is expected.
    const char* secondSheetBegins = ""; // the first text on the second sheet
};

// Lets googletest show a failing case by its name rather than by its bytes.
void PrintTo(const SheetsCase& c, std::ostream* os)
{
    *os << c.name;
}

// The sheet every line with text of a block stands on; one entry per block line.
QList<int> sheetsOfBlock(const PrintedPage& page, const PrintedBlock& block,
                         const QList<printtest::PaperLine>& paper)
{
    // The k-th page line with text pairs with the k-th paper line, just as paperLines pairs them.
    // If the paper runs out first, the walk stops, and the block gets fewer entries than it has
    // lines with text.
    QList<int> sheets;
    int paperLine = 0;
    for (int i = 0; i < page.lines.size() && paperLine < paper.size(); ++i) {
        if (!page.hasText(i))
            continue;
        if (i >= block.first && i <= block.last)
            sheets.append(paper.at(paperLine).sheet);
        ++paperLine;
    }
    return sheets;
}

} // namespace

class PdfSheets : public ::testing::TestWithParam<SheetsCase>
{
protected:
    QTemporaryDir folder;
};

TEST_P(PdfSheets, EveryTextInItsColumnAndEveryBlockOnOneSheet)
{
    const SheetsCase& c = GetParam();
    const PrintedPage page = summaryPrintout(c.input).printer.page();
    const QString file = folder.filePath(QStringLiteral("quote.pdf"));
    PdfPagePrinter printer(file, paperLayout(c.paper, c.printerMargins));
    const PrintResult result = printer.print(page);
    ASSERT_TRUE(result.printed) << result.error.toStdString();

    // Courier is drawn in Courier New or its twin: 0.6 of the point size a column.
    for (const DrawnPage::Font& f : printer.lastDrawn().fonts) {
        // Each column is 0.6 of the point size, within 1%; for a 10-point font that is 6 ± 0.06
        // points.
        EXPECT_TRUE(f.face.sameMetrics()) << f.face.description().toStdString();
        EXPECT_NEAR(f.column, 0.6 * f.font.size, 0.006 * f.font.size) << f.face.description().toStdString();
    }

    const printtest::Paper paper = printtest::readPaper(file);
    ASSERT_TRUE(paper.error.isEmpty()) << paper.error.toStdString();
    // The sheet count pdftotext sees and the one the printer reports as drawn must both match the
    // case.
    EXPECT_EQ(paper.sheets, c.sheets);
    EXPECT_EQ(printer.lastDrawn().sheetCount(), c.sheets);
    const QList<printtest::PaperLine> lines =
        printtest::paperLines(paper, page, printer.lastDrawn(), sheetMargins(c.printerMargins).left());
    EXPECT_EQ(joined(printtest::textsOf(lines)), joined(printtest::textLinesOf(page)));

    if (c.sheets > 1) {
        const auto second = std::find_if(lines.begin(), lines.end(),
                                         [](const printtest::PaperLine& line) { return line.sheet == 1; });
        ASSERT_NE(second, lines.end());
        EXPECT_EQ(second->text.trimmed().toStdString(), c.secondSheetBegins);
    }
    ASSERT_FALSE(page.blocks.isEmpty());
    for (const PrintedBlock& block : page.blocks) {
        const QList<int> sheets = sheetsOfBlock(page, block, lines);
        ASSERT_FALSE(sheets.isEmpty());
        // The block is whole only if every one of its lines stands on the sheet of its first line.
        EXPECT_EQ(sheets, QList<int>(sheets.size(), sheets.first()))
            << "lines " << block.first << "-" << block.last << " are parted";
    }
}

// Each case's name becomes its test name through the lambda at the end. Empty printer margins fit
// every input on one sheet except the long total caption on Letter.
INSTANTIATE_TEST_SUITE_P(
    Pages, PdfSheets,
    ::testing::Values(SheetsCase{"NoSecondOptionA4", printtest::threeLines(), QPageSize::A4, {}, 1},
                      SheetsCase{"NoSecondOptionLetter", printtest::threeLines(), QPageSize::Letter, {}, 1},
                      SheetsCase{"EightLinesA4", printtest::eightLines(), QPageSize::A4, {}, 1},
                      SheetsCase{"EightLinesLetter", printtest::eightLines(), QPageSize::Letter, {}, 1},
                      SheetsCase{"Fullest19955A4", printtest::fullest19955(), QPageSize::A4, {}, 1},
                      SheetsCase{"Fullest19955A4QuarterInchPrinterMargins",
                                 printtest::fullest19955(),
                                 QPageSize::A4,
                                 {Inch / 4, Inch / 4, Inch / 4, Inch / 4},
                                 1},
                      SheetsCase{"Fullest19955Letter", printtest::fullest19955(), QPageSize::Letter, {}, 1},
                      SheetsCase{"Fullest19955LetterNarrowPrinterMargins",
                                 printtest::fullest19955(),
                                 QPageSize::Letter,
                                 {Inch / 4, 0.15 * Inch, Inch / 4, 0.15 * Inch},
                                 1},
                      // Wider printer margins: a block that does not fit goes whole to the
                      // next sheet, and what follows goes with it.
                      SheetsCase{"Fullest19955LetterHalfInchPrinterMargins",
                                 printtest::fullest19955(),
                                 QPageSize::Letter,
                                 {Inch / 2, Inch / 2, Inch / 2, Inch / 2},
                                 2,
                                 "Scales & More Ltd."},
                      SheetsCase{"Fullest19955LetterInchPrinterMargins",
                                 printtest::fullest19955(),
                                 QPageSize::Letter,
                                 {Inch, Inch, Inch, Inch},
                                 2,
                                 "NOTE: The DUO-KIT contains 1 each of"},
                      SheetsCase{"Fullest19955A4WidePrinterMargins",
                                 printtest::fullest19955(),
                                 QPageSize::A4,
                                 {Inch, 2.5 * Inch, Inch, 2.5 * Inch},
                                 2,
                                 "2nd Purchase Option"},
                      SheetsCase{"LongTotalCaptionA4", printtest::longTotalCaption(), QPageSize::A4, {}, 1},
                      SheetsCase{"LongTotalCaptionLetter",
                                 printtest::longTotalCaption(),
                                 QPageSize::Letter,
                                 {},
                                 2,
                                 "Scales & More Ltd."}),
    [](const ::testing::TestParamInfo<SheetsCase>& testCase) { return testCase.param.name; });

class PdfOutput : public ::testing::Test
{
protected:
    QString pdf(const char* name) const { return m_folder.filePath(QString::fromLatin1(name)); }

private:
    QTemporaryDir m_folder;
};

TEST_F(PdfOutput, AFontNoMachineHasStillKeepsTheColumns)
{
    LinePrinter printer;
    // This font is nowhere installed, so the PDF must draw in some other face.
    printer.setFont("Vantora No Such Font", 10);
    printer.printAtColumn(1, "Part");
    printer.printAtColumn(58, "Each");
    printer.printAtColumn(70, "Amount");
    printer.endLine();
    printer.printAtColumn(1, "iiiiiiiiiiiiiiiiiiii");
    printer.printAtColumn(58, " 1234.50");
    printer.printAtColumn(70, "  99999.99");
    printer.endLine();
    printer.printAtColumn(1, "WWWWWWWWWWWWWWWWWWWW");
    printer.printAtColumn(58, "   12.00");
    printer.printAtColumn(70, "     12.00");
    printer.endDocument();
    const PrintedPage page = printer.page();

    const QString file = pdf("fallback.pdf");
    PdfPagePrinter pdfPrinter(file);
    ASSERT_TRUE(pdfPrinter.print(page).printed);
    const printtest::Paper paper = printtest::readPaper(file);
    ASSERT_TRUE(paper.error.isEmpty()) << paper.error.toStdString();
    const QList<printtest::PaperLine> lines =
        printtest::paperLines(paper, page, pdfPrinter.lastDrawn(), sheetMargins({}).left());
    EXPECT_EQ(joined(printtest::textsOf(lines)), joined(printtest::textLinesOf(page)));
}

TEST_F(PdfOutput, APageThatDoesNotFitGoesOnOnAFurtherSheet)
{
    LinePrinter printer;
    printer.setFont("Courier", 10);
    // 150 lines at 72 a sheet fill two sheets and leave 6 for a third: 72 + 72 + 6.
    for (int i = 1; i <= 150; ++i)
        printer.printLine(QStringLiteral("line %1").arg(i));
    printer.endDocument();
    const PrintedPage page = printer.page();

    const QString file = pdf("long.pdf");
    PdfPagePrinter pdfPrinter(file);
    ASSERT_TRUE(pdfPrinter.print(page).printed);
    const printtest::Paper paper = printtest::readPaper(file);
    EXPECT_EQ(paper.sheets, 3);
    const QList<printtest::PaperLine> lines =
        printtest::paperLines(paper, page, pdfPrinter.lastDrawn(), sheetMargins({}).left());
    EXPECT_EQ(joined(printtest::textsOf(lines)), joined(printtest::textLinesOf(page)));
    // A4 less an eighth of an inch above and below holds 72 lines of 11.33 points.
    EXPECT_EQ(pdfPrinter.lastDrawn().sheets, (QList<int>{0, 72, 144}));
}

TEST_F(PdfOutput, AFileThatCannotBeWrittenIsAFailureAndLeavesNothing)
{
    const PrintedPage page = summaryPrintout(printtest::threeLines()).printer.page();
    // One path lies in a folder that does not exist; the other has a regular file where its folder
    // should be.
    const QString missingFolder = pdf("no such folder/page.pdf");
    QFile notAFolder(pdf("a file"));
    ASSERT_TRUE(notAFolder.open(QIODevice::WriteOnly));
    notAFolder.close();
    for (const QString& file : {missingFolder, pdf("a file/page.pdf")}) {
        const PrintResult result = PdfPagePrinter(file).print(page);
        EXPECT_FALSE(result.printed);
        EXPECT_TRUE(result.error.startsWith("The page could not be written to " + file + ": "))
            << result.error.toStdString();
        // The error must be longer than its prefix plus one character, so a reason follows the
        // colon.
        EXPECT_GT(result.error.size(), ("The page could not be written to " + file + ": .").size());
        EXPECT_FALSE(QFileInfo::exists(file));
    }
    // Only the plain file made above may remain in the folder.
    EXPECT_EQ(QDir(pdf("")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"a file"});
}

// A full disk: no half file takes the place of the old one, and the failure is
// reported with the system's reason.
TEST_F(PdfOutput, AFullDiskIsAFailureAndLeavesTheOldFile)
{
    const QString file = pdf("quote.pdf");
    QFile old(file);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    PrintResult result;
    {
        // The limit ends with this block, before the old file is read back.
        vantora::testing::FileSizeLimit full(3000); // far less than a page
        result = PdfPagePrinter(file).print(summaryPrintout(printtest::threeLines()).printer.page());
    }
    EXPECT_FALSE(result.printed);
    EXPECT_TRUE(result.error.startsWith("The page could not be written to " + file + ": "))
        << result.error.toStdString();
    QFile kept(file);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "old");
    EXPECT_EQ(QDir(pdf("")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"quote.pdf"});
}

TEST_F(PdfOutput, AnExistingFileIsReplacedWhole)
{
    const QString file = pdf("quote.pdf");
    QFile old(file);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // The old file is 200000 bytes, much larger than the PDF. To read back as a clean one-sheet
    // PDF, the new file must have replaced all of it.
    old.write(QByteArray(200000, 'x'));
    old.close();
    ASSERT_TRUE(PdfPagePrinter(file).print(summaryPrintout(printtest::threeLines()).printer.page()).printed);
    const printtest::Paper paper = printtest::readPaper(file);
    EXPECT_TRUE(paper.error.isEmpty()) << paper.error.toStdString();
    EXPECT_EQ(paper.sheets, 1);
    EXPECT_EQ(QDir(pdf("")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"quote.pdf"});
}
