#pragma once

#include "printing/SummaryPrintout.h"

namespace vantora::printtest {

// A quotation of three lines in the master language, as the summary window holds it.
inline SummaryPrintInput threeLines()
{
    SummaryPrintInput in;
    in.title = "SYSTEM COMPONENTS REQUIRED";
    in.subtitle = "for";
    in.headers[0] = "Washdown floor scale";
    in.headers[1] = "  Stainless steel  ";
    in.headers[2] = "";
    in.descriptions = {"KSM-5101  Indicator", "KSM-2000  Platform 2000 x 2000", "KSM-0099  Ramp"};
    in.eachPrices = {"  845.00", " 1234.50", "   99.95"};
    in.quantities = {"  1", "  2", "  1"};
    in.extendedPrices = {"   845.00", "  2469.00", "    99.95"};
    in.lineCaptions = {"INDICATOR", "PLATFORM", "ACCESSORIES", "", "", "", "", ""};
    in.firstTotal = "   3413.95";
    in.dealerLines = {"Scales & More Ltd.", "12 Harbour Road", "Springfield", "Tel. 555-0100", "", ""};
    in.prompt25 = QString("NOTE: The DUO-KIT contains 1 each of").leftJustified(45);
    in.prompt38 = QString("Total").leftJustified(45);
    in.prompt46 = QString(":").leftJustified(45);
    in.prompt47 = QString("2nd Purchase Option").leftJustified(45);
    in.shortDate = "12/13/26";
    return in;
}

// Six lines and a second purchase option; the fifth line decides whether the
// second option's fourth entry is printed.
inline SummaryPrintInput secondOption(const QString& fifthLine)
{
    SummaryPrintInput in = threeLines();
    in.descriptions = {
        "KSM-5101  Indicator", "KSM-2000  Platform", "KSM-0099  Ramp", "KSM-0101  Printer", fifthLine,
        "KSM-0300  Cable"};
    in.eachPrices = {"  845.00", " 1234.50", "   99.95", "  310.00", "  120.00", "   15.00"};
    in.quantities = {"  1", "  1", "  1", "  1", "  1", "  1"};
    in.extendedPrices = {"   845.00", "  1234.50", "    99.95", "   310.00", "   120.00", "    15.00"};
    in.lineCaptions = {"INDICATOR", "PLATFORM", "ACCESSORIES", "PRINTER", "OPTIONS", "CABLES", "", ""};
    in.firstTotal = "   2624.45";
    in.secondOption = true;
    in.secondDescriptions = {"KSM-7000  DUO-KIT", "KSM-2000  Platform", "KSM-5805  Load cell kit",
                             "KSM-0300  Cable"};
    in.secondEachPrices = {" 1500.00", "  999.00", "  120.00", "   15.00"};
    in.secondQuantities = {"  1", "  1", "  1", "  2"};
    in.secondExtendedPrices = {"  1500.00", "   999.00", "   120.00", "    30.00"};
    in.secondTotal = "   2649.00";
    in.kitLabels = {"KSM-5101", "Indicator", "KSM-0101", "Printer", "KSM-0099", "Ramp", "KSM-0300", "Cable"};
    return in;
}

// The fullest page: eight lines and a second option of four entries.
inline SummaryPrintInput fullestPage()
{
    SummaryPrintInput in = secondOption("KSM-5805  Load cell kit");
    in.descriptions << "KSM-0400  Junction box"
                    << "KSM-0500  Mounting kit";
    in.eachPrices << "   55.00"
                  << "   70.00";
    in.quantities << "  1"
                  << "  1";
    in.extendedPrices << "    55.00"
                      << "    70.00";
    in.lineCaptions = {"INDICATOR", "PLATFORM", "ACCESSORIES", "PRINTER",
                       "OPTIONS",   "CABLES",   "BOXES",       "KITS"};
    in.firstTotal = "   2749.45";
    in.dealerLines = {"Scales & More Ltd.", "12 Harbour Road", "Springfield",
                      "Tel. 555-0100",      "Fax 555-0101",    "sales@scales.example"};
    return in;
}

// Eight lines without a second option; line 5 has no caption.
inline SummaryPrintInput eightLines()
{
    SummaryPrintInput in = threeLines();
    in.descriptions.clear();
    in.eachPrices.clear();
    in.quantities.clear();
    in.extendedPrices.clear();
    for (int i = 0; i < 8; ++i) {
        in.descriptions << QString("KSM-%1  Item %2").arg(1000 + i).arg(i + 1);
        in.eachPrices << QString(" %1.00").arg(1000 + 111 * i, 4);
        in.quantities << "  1";
        in.extendedPrices << QString("  %1.00").arg(1000 + 111 * i, 4);
    }
    in.lineCaptions = {"ONE", "TWO", "THREE", "FOUR", "", "SIX", "SEVEN", "EIGHT"};
    in.firstTotal = "  11108.00";
    return in;
}

// The longest page a terminal code makes: 19955 with seven lines (line 2
// without caption), the second option of four lines, the kit note and six
// dealer lines.
inline SummaryPrintInput fullest19955()
{
    SummaryPrintInput in = secondOption("KSM-4400  Load cells");
    in.descriptions << "KSM-5805  Load cell kit";
    in.eachPrices << "   55.00";
    in.quantities << "  1";
    in.extendedPrices << "    55.00";
    in.lineCaptions = {"INDICATOR", "", "ACCESSORIES", "PRINTER", "OPTIONS", "CABLES", "KITS", ""};
    in.firstTotal = "   2679.45";
    in.dealerLines = {"Scales & More Ltd.", "12 Harbour Road", "Springfield",
                      "Tel. 555-0100",      "Fax 555-0101",    "sales@scales.example"};
    return in;
}

// A total caption so long that the amount goes to the next line.
inline SummaryPrintInput longTotalCaption()
{
    SummaryPrintInput in = fullest19955();
    in.prompt38 = QString("Total of all items of this quotation with kit").leftJustified(45);
    in.prompt46 = QString("excluding VAT, in EUR, net :").leftJustified(45);
    return in;
}

} // namespace vantora::printtest
