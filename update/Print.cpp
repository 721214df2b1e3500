/*
 * Prints the update log as one page, dated in the system's short date format, on the given
 * printer.
 */
#include "update/Print.h"

#include "platform/SystemFormat.h"
#include "printing/UpdateLogPrintout.h"

namespace vantora {

PrintResult printUpdateLog(const QStringList& log, const SystemFormat& format, PagePrinter& printer)
{
    return printer.print(updateLogPrintout(log, format.shortDate()).page());
}

} // namespace vantora
