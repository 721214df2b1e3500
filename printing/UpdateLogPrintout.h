#pragma once

#include "printing/LinePrinter.h"

#include <QString>
#include <QStringList>

namespace vantora {

// The printout of the update log in Courier 10 point: two blank lines, the short
// date in 15 characters, "Update Log" in column 31, two blank lines, every log
// entry from column 16, two blank lines.
LinePrinter updateLogPrintout(const QStringList& log, const QString& shortDate);

} // namespace vantora
