#pragma once

#include "printing/PagePrinter.h"

#include <QStringList>

namespace vantora {

class SystemFormat;

// "Print" of the update log: the log lines, dated, on the printer.
PrintResult printUpdateLog(const QStringList& log, const SystemFormat& format, PagePrinter& printer);

} // namespace vantora
