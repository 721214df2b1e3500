/*
 * Lays out the update log from top to bottom on one LinePrinter and closes it with endDocument
 * before returning it.
 */
#include "printing/UpdateLogPrintout.h"

namespace vantora {

LinePrinter updateLogPrintout(const QStringList& log, const QString& shortDate)
{
    const QString blank = QStringLiteral(" ");
    LinePrinter printer;
    printer.setFont(QStringLiteral("Courier"), 10);
    // Blank lines are printed as a single space rather than as empty text.
    printer.printLine(blank);
    printer.printLine(blank);
    printer.print(padOrCut(shortDate, 15));
    printer.print(blank);
    printer.endLine();
    printer.printAfterBlanks(30, QStringLiteral("Update Log"));
    printer.endLine();
    printer.printLine(blank);
    printer.printLine(blank);
    for (const QString& entry : log) {
        printer.printAfterBlanks(15, entry);
        printer.endLine();
    }
    printer.printLine(blank);
    printer.printLine(blank);
    printer.endDocument();
    return printer;
}

} // namespace vantora
