#include "printing/SummaryPrintout.h"

#include "printing/Centring.h"

#include <algorithm>

namespace vantora {

namespace {

const QString Courier = QStringLiteral("Courier");
const QString Blank = QStringLiteral(" ");
const QString ColumnHeads = QStringLiteral("Each   Qty  Exten");

QString entry(const QStringList& list, int index)
{
    return index >= 0 && index < list.size() ? list.at(index) : QString();
}

// A first-option line prints its amounts under its description when it has a
// caption; a line without one prints a blank line there.
bool printsAmounts(const QString& caption)
{
    return !caption.isEmpty();
}

// The amounts of a line in columns 58-65, 67-69 and 71-79, as the page shows them.
void printAmounts(LinePrinter& p, const QString& each, const QString& quantity, const QString& extended)
{
    p.printAtColumn(58, each);
    p.print(Blank);
    p.print(quantity);
    p.print(Blank);
    p.print(extended);
    p.endLine();
}

// The total caption ending in column 67, the total in columns 70-79.
void printTotal(LinePrinter& p, const SummaryPrintInput& in, const QString& total)
{
    const QString caption = trimBlanks(in.prompt38) + Blank + trimBlanks(in.prompt46);
    p.printAtColumn(68 - int(caption.size()), caption);
    p.printAtColumn(70, total);
    p.endLine();
}

// The dated heading, the centred titles and the reference, the header lines
// and the column heads.
void printHeading(LinePrinter& p, const SummaryPrintInput& in)
{
    p.setFont(Courier, 10);
    p.printLine(Blank);
    p.printLine(Blank);
    p.printLine(padOrCut(in.shortDate, 15));
    p.printAfterBlanks(15, FNCTR(in.title, 40));
    p.endLine();
    p.printAfterBlanks(15, FNCTR(in.subtitle, 40));
    p.endLine();
    // The customer reference stands under the titles, centred as they are; a
    // page without one is printed as it always was.
    if (!trimBlanks(in.reference).isEmpty()) {
        p.printAfterBlanks(15, FNCTR(in.reference, 40));
        p.endLine();
    }
    p.printLine(Blank);
    for (const QString& header : in.headers) {
        p.printAfterBlanks(20, trimBlanks(header));
        p.endLine();
    }
    p.printLine(Blank);
    p.printAfterBlanks(60, ColumnHeads);
    p.endLine();
}

// Every line of the first option with its caption in 14 points, and the total.
void printFirstOption(LinePrinter& p, const SummaryPrintInput& in)
{
    const int lines = std::min(int(in.quantities.size()), int(in.lineCaptions.size()));
    for (int i = 0; i < lines; ++i) {
        const QString& caption = in.lineCaptions[std::size_t(i)];
        p.beginBlock(); // a line's caption, description and amounts
        p.setFont(Courier, 14);
        p.printLine(caption);
        p.setFont(Courier, 10);
        p.printAtColumn(15, entry(in.descriptions, i));
        p.endLine();
        if (printsAmounts(caption))
            printAmounts(p, entry(in.eachPrices, i), entry(in.quantities, i), entry(in.extendedPrices, i));
        else
            p.printLine(Blank);
        p.endBlock();
    }
    p.printLine(Blank);
    printTotal(p, in, in.firstTotal);
}

// The second option from its heading to its total, and the kit note.
void printSecondOption(LinePrinter& p, const SummaryPrintInput& in)
{
    p.printLine(Blank);
    p.beginBlock(); // the second option, from its heading to its total
    p.printAtColumn(30, trimBlanks(in.prompt47));
    p.endLine();
    p.printLine(Blank);
    p.printAfterBlanks(60, ColumnHeads);
    p.endLine();
    // The entries the page shows with their amounts, so that the paper and its
    // total say what the screen says.
    const int entries = std::min<int>(int(in.secondEachPrices.size()), 4);
    for (int k = 0; k < entries; ++k) {
        p.printAtColumn(25, entry(in.secondDescriptions, k));
        p.endLine();
        printAmounts(p, entry(in.secondEachPrices, k), entry(in.secondQuantities, k),
                     entry(in.secondExtendedPrices, k));
    }
    p.printLine(Blank);
    printTotal(p, in, in.secondTotal);
    p.endBlock();

    p.printLine(Blank);
    p.printLine(Blank);
    p.beginBlock(); // the kit note
    p.printAtColumn(10, trimBlanks(in.prompt25));
    p.endLine();
    p.printLine(Blank);
    for (std::size_t kit = 0; kit < 4; ++kit) {
        p.printAtColumn(10, in.kitLabels[2 * kit]);
        p.printAtColumn(25, in.kitLabels[2 * kit + 1]);
        p.endLine();
    }
    p.endBlock();
}

void printDealerLines(LinePrinter& p, const SummaryPrintInput& in)
{
    p.printLine(Blank);
    p.printLine(Blank);
    p.printLine(Blank);
    p.beginBlock(); // the dealer's lines
    for (const QString& dealerLine : in.dealerLines) {
        p.printAtColumn(25, dealerLine);
        p.endLine();
    }
    p.endBlock();
}

} // namespace

SummaryPrintout summaryPrintout(const SummaryPrintInput& in)
{
    SummaryPrintout out;
    LinePrinter& p = out.printer;
    printHeading(p, in);
    printFirstOption(p, in);
    if (in.secondOption)
        printSecondOption(p, in);
    printDealerLines(p, in);
    p.endDocument();
    return out;
}

} // namespace vantora
