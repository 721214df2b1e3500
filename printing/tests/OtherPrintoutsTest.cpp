/*
 * Checks the pages that updateLogPrintout and readMePrintout build from a list of strings. Each
 * test reads the finished LinePrinter's page, joins its lines and compares them with the expected
 * text. The tests also check which fonts the lines carry and that the document was ended.
 */
#include "PrintTestSupport.h"
#include "printing/ReadMePrintout.h"
#include "printing/UpdateLogPrintout.h"

#include <gtest/gtest.h>

using namespace vantora;
using vantora::printtest::blanks;
using vantora::printtest::joined;
using vantora::printtest::pageText;

TEST(UpdateLogPrintout, DatedTitledEntriesFromColumn16)
{
    // A " " entry stands for an empty line; on the page it comes out as the 15 blanks of the
    // indent plus that one blank, 16 in all.
    const QStringList log{"Updated because of Language files", " ", "File : SGDEC1B.DAT     DEUTSCH",
                          "Old file:  198   New file count:  201", " "};
    // The date is cut to its first 15 characters, "12/13/2026 long" (10 + 1 + 4), and one blank
    // follows it.
    const LinePrinter printer = updateLogPrintout(log, "12/13/2026 long date");
    const PrintedPage page = printer.page();

    // Two blank lines come first, then the date line and "Update Log" after 30 blanks (column 31).
    // Two more blank lines follow, then each entry at column 16, and two blank lines close the
    // page.
    const QStringList expected{" ",
                               " ",
                               "12/13/2026 long ",
                               blanks(30) + "Update Log",
                               " ",
                               " ",
                               blanks(15) + "Updated because of Language files",
                               blanks(16),
                               blanks(15) + "File : SGDEC1B.DAT     DEUTSCH",
                               blanks(15) + "Old file:  198   New file count:  201",
                               blanks(16),
                               " ",
                               " "};
    EXPECT_EQ(pageText(page), joined(expected));
    // Every expected line, blank ones included, must be drawn in Courier 10, so the count in that
    // font equals the count of expected lines.
    EXPECT_EQ(page.linesInFont(PrintFont{"Courier", 10}).size(), expected.size());
    EXPECT_TRUE(page.ended);
}

TEST(UpdateLogPrintout, AShortDateIsPaddedTo15Characters)
{
    const QStringList texts = updateLogPrintout({" "}, "1/2/26").page().texts();
    EXPECT_EQ(texts.at(2).toStdString(), "1/2/26" + std::string(9, ' ') + " ");
}

TEST(ReadMePrintout, EveryEntryAfterTenBlanksInThePrintersFont)
{
    const QStringList entries{"Read-Me File", " ", "Windows 95/98:", " ", "Select buttons on LEFT."};
    const LinePrinter printer = readMePrintout(entries);
    const PrintedPage page = printer.page();

    // A " " entry becomes 11 blanks: the 10 of the indent plus its own.
    EXPECT_EQ(pageText(page), joined({blanks(10) + "Read-Me File", blanks(11), blanks(10) + "Windows 95/98:",
                                      blanks(11), blanks(10) + "Select buttons on LEFT."}));
    // Columns count from 1, so text after 10 blanks starts in column 11.
    EXPECT_EQ(page.columnOf(4, "Select"), 11);
    // No operation sets a font, so every line stays in the printer's default font.
    for (const PrintOperation& op : printer.operations())
        EXPECT_NE(op.kind, PrintOperation::Kind::SetFont);
    for (const PrintedLine& line : page.lines)
        EXPECT_TRUE(line.font.isPrinterDefault());
    EXPECT_EQ(printer.operations().last().kind, PrintOperation::Kind::EndDocument);
}
