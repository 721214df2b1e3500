#pragma once

#include "printing/LinePrinter.h"

#include <QStringList>

namespace vantora {

// The printout of the read-me viewer: every entry of the text on show after 10
// blanks (so it begins in column 11), one line each, in the printer's default
// font; nothing else, no title and no date.
LinePrinter readMePrintout(const QStringList& entries);

} // namespace vantora
