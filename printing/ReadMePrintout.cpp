/*
 * Prints each read-me entry on a line of its own, then closes the document before returning the
 * printer.
 */
#include "printing/ReadMePrintout.h"

namespace vantora {

LinePrinter readMePrintout(const QStringList& entries)
{
    LinePrinter printer;
    for (const QString& entry : entries) {
        printer.printAfterBlanks(10, entry);
        printer.endLine();
    }
    printer.endDocument();
    return printer;
}

} // namespace vantora
