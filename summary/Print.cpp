#include "summary/Print.h"

#include "platform/SystemFormat.h"

namespace vantora {

SummaryPrintInput summaryPrintInput(AppState& state, const SummaryPage& page)
{
    SummaryPrintInput in;
    in.Label1 = state.summaryCaptions.Label1;
    in.Label40 = state.summaryCaptions.Label40;
    in.Label2 = page.Label2;
    in.Label3 = page.Label3;
    in.Label4 = page.Label4;
    in.List1 = page.List1;
    in.List2 = page.List2;
    in.List3 = page.List3;
    in.List4 = page.List4;
    for (std::size_t k = 0; k < in.quantityBoxes.size(); ++k)
        in.quantityBoxes[k] = page.quantityBoxes[k].text;
    in.lineCaptions = page.lineCaptions;
    in.List6 = page.List6;
    in.List7 = page.List7;
    in.List8 = page.List8;
    in.List9 = page.List9;
    in.kitLabels = page.kitLabels;
    in.SUBTOT1 = state.SUBTOT1;
    in.OP2 = state.OP2;
    in.lang = state.lang;
    in.dealerLines = state.dealerLines;
    in.prompt25 = state.prompt(25);
    in.prompt38 = state.prompt(38);
    in.prompt46 = state.prompt(46);
    in.prompt47 = state.prompt(47);
    in.shortDate = state.format.shortDate();
    in.decimalSeparator = state.format.decimalSeparator();
    return in;
}

PrintResult printSummary(AppState& state, const SummaryPage& page, PagePrinter& printer)
{
    const SummaryPrintout printout = summaryPrintout(summaryPrintInput(state, page));
    const PrintResult result = printer.print(printout.printer.page());
    if (result.printed && printout.SUBTOT2)
        state.SUBTOT2 = *printout.SUBTOT2;
    return result;
}

} // namespace vantora
