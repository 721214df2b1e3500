#include "printing/SummaryPrintout.h"

#include "catalogue/Money.h"
#include "catalogue/Numbers.h"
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

// A number rounded to a whole number (halves away from zero), no digits at all
// for zero, right-aligned in 3 characters with only the last 3 kept.
QString quantityText(const QString& text)
{
    const std::int64_t x = roundAwayFromZero(textValue(text));
    const QString digits = x == 0 ? QString() : QString::number(x);
    return (QString(9, QLatin1Char(' ')) + digits).right(3);
}

// The amount of a money text as printed. The text carries the system's decimal
// separator when the working language is not "A", so a "," counts as the point.
double printedAmount(QString money)
{
    money.replace(QLatin1Char(','), QLatin1Char('.'));
    return textValue(money);
}

} // namespace

SummaryPrintout summaryPrintout(const SummaryPrintInput& in)
{
    SummaryPrintout out;
    LinePrinter& p = out.printer;
    const int mode = separatorMode(in.language);
    const auto money = [&](const QString& amount, int width) {
        return MONYFMT(amount, width, mode, in.decimalSeparator);
    };
    const QString totalCaption = trimBlanks(in.prompt38) + Blank + trimBlanks(in.prompt46);
    const auto totalLine = [&](double total) {
        p.printAtColumn(68 - int(totalCaption.size()), totalCaption);
        p.printAtColumn(70, money(generalNumber(total, in.decimalSeparator), 10));
        p.endLine();
    };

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

    const int lines = std::min<int>(int(in.quantities.size()), 8);
    for (int i = 0; i < lines; ++i) {
        const QString& caption = in.lineCaptions[i];
        p.beginBlock(); // a line's caption, description and amounts
        p.setFont(Courier, 14);
        p.printLine(caption);
        p.setFont(Courier, 10);
        p.printAtColumn(15, entry(in.descriptions, i));
        p.endLine();
        if (!caption.isEmpty()) {
            p.printAtColumn(58, entry(in.eachPrices, i));
            p.print(Blank);
            p.print(quantityText(in.quantityBoxes[i]));
            p.print(Blank);
            p.print(entry(in.extendedPrices, i));
            p.endLine();
        } else {
            p.printLine(Blank);
        }
        p.endBlock();
    }
    p.printLine(Blank);
    totalLine(in.firstTotal);

    if (in.secondOptionState > 2) {
        double subtotal2 = 0;
        p.printLine(Blank);
        p.beginBlock(); // the second option, from its heading to its total
        p.printAtColumn(30, trimBlanks(in.prompt47));
        p.endLine();
        p.printLine(Blank);
        p.printAfterBlanks(60, ColumnHeads);
        p.endLine();
        // The entries the page shows with their amounts, so that the paper and
        // its total say what the screen says.
        const int entries = std::min<int>(int(in.secondEachPrices.size()), 4);
        for (int k = 0; k < entries; ++k) {
            p.printAtColumn(25, entry(in.secondDescriptions, k));
            p.endLine();
            const QString extended = money(entry(in.secondExtendedPrices, k), 9);
            p.printAtColumn(58, money(entry(in.secondEachPrices, k), 8));
            p.print(Blank);
            p.print(quantityText(entry(in.secondQuantities, k)));
            p.print(Blank);
            p.print(extended);
            p.endLine();
            subtotal2 += printedAmount(extended);
        }
        p.printLine(Blank);
        totalLine(subtotal2);
        p.endBlock();
        p.printLine(Blank);
        p.printLine(Blank);
        p.beginBlock(); // the kit note
        p.printAtColumn(10, trimBlanks(in.prompt25));
        p.endLine();
        p.printLine(Blank);
        for (int kit = 0; kit < 4; ++kit) {
            p.printAtColumn(10, in.kitLabels[2 * kit]);
            p.printAtColumn(25, in.kitLabels[2 * kit + 1]);
            p.endLine();
        }
        p.endBlock();
        out.secondTotal = subtotal2;
    }

    p.printLine(Blank);
    p.printLine(Blank);
    p.printLine(Blank);
    p.beginBlock(); // the dealer's lines
    for (const QString& dealerLine : in.dealerLines) {
        p.printAtColumn(25, dealerLine);
        p.endLine();
    }
    p.endBlock();
    p.endDocument();
    return out;
}

} // namespace vantora
