#include "PrintTestSupport.h"
#include "SummaryFixtures.h"
#include "printing/SummaryPrintout.h"
#include "printing/qt/QtPagePrinters.h"
#include "testing/PrintQueue.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vantora;
using vantora::printtest::joined;
using vantora::printtest::textLines;

namespace {

// Courier 10 point is 6 points a column; the sheet's left margin of 18 points is 3 columns.
constexpr double CourierColumn = 6;
constexpr int MarginColumns = 3;

} // namespace

class PdfOutput : public ::testing::Test
{
protected:
    QString pdf(const char* name) const { return m_folder.filePath(QString::fromLatin1(name)); }

private:
    QTemporaryDir m_folder;
};

struct SummarySheets
{
    const char* name;
    SummaryPrintInput input;
    int sheets;
};

TEST_F(PdfOutput, SummaryPagesKeepEveryTextInItsColumn)
{
    // The fullest page (eight lines, a second option of four entries) is higher
    // than an A4 sheet and goes on on a second one.
    const SummarySheets cases[] = {{"three lines", printtest::threeLines(), 1},
                                   {"fullest page", printtest::fullestPage(), 2}};
    for (const SummarySheets& c : cases) {
        const PrintedPage page = summaryPrintout(c.input).printer.page();
        const QString file = pdf("summary.pdf");
        const PrintResult result = PdfPagePrinter(file).print(page);
        ASSERT_TRUE(result.printed) << result.error.toStdString();

        EXPECT_EQ(vantora::testing::pdfPageCount(file), c.sheets) << c.name;
        const QStringList paper = vantora::testing::pdfTextLines(file, CourierColumn);
        EXPECT_EQ(joined(textLines(paper, MarginColumns)), joined(textLines(page.texts()))) << c.name;
    }
}

TEST_F(PdfOutput, AFontThePrinterLacksStillKeepsTheColumns)
{
    LinePrinter printer;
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
    ASSERT_TRUE(PdfPagePrinter(file).print(page).printed);
    const QStringList paper = vantora::testing::pdfTextLines(file, CourierColumn);
    EXPECT_EQ(joined(textLines(paper, MarginColumns)), joined(textLines(page.texts())));
}

TEST_F(PdfOutput, APageThatDoesNotFitGoesOnOnAFurtherSheet)
{
    LinePrinter printer;
    printer.setFont("Courier", 10);
    for (int i = 1; i <= 150; ++i)
        printer.printLine(QStringLiteral("line %1").arg(i));
    printer.endDocument();

    const QString file = pdf("long.pdf");
    ASSERT_TRUE(PdfPagePrinter(file).print(printer.page()).printed);
    EXPECT_EQ(vantora::testing::pdfPageCount(file), 3);
    const QStringList paper = textLines(vantora::testing::pdfTextLines(file, CourierColumn), MarginColumns);
    EXPECT_EQ(joined(paper), joined(textLines(printer.page().texts())));
}

TEST_F(PdfOutput, AFileThatCannotBeWrittenIsAFailure)
{
    const QString file = pdf("no such folder/page.pdf");
    const PrintResult result =
        PdfPagePrinter(file).print(summaryPrintout(printtest::threeLines()).printer.page());
    EXPECT_FALSE(result.printed);
    EXPECT_EQ(result.error.toStdString(), ("The page could not be written to " + file + ".").toStdString());
    EXPECT_FALSE(QFileInfo::exists(file));
}
