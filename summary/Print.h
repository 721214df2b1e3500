#pragma once

#include "guide/AppState.h"
#include "printing/PagePrinter.h"
#include "printing/SummaryPrintout.h"
#include "summary/SummaryPage.h"

namespace vantora {

// What the printed page reads: the page as the summary window holds it, the
// titles, OP2, SUBTOT1, the dealer lines of the main window, the prompt texts of
// the working language, today's date and the system's decimal separator.
SummaryPrintInput summaryPrintInput(AppState& state, const SummaryPage& page);

// "Print" (Command2): the summary page on the printer. When it was printed,
// SUBTOT2 holds the sum of the printed second-option amounts (when the page has
// a second option); when it was not, nothing changes.
PrintResult printSummary(AppState& state, const SummaryPage& page, PagePrinter& printer);

} // namespace vantora
