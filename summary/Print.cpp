/*
 * Collects what the printed summary reads, namely the page's texts, window captions, catalogue
 * prompts and the short date format, into one SummaryPrintInput, and prints it. print builds that
 * input, renders it with summaryPrintout and hands the page to the printer, returning its result
 * unchanged.
 */
#include "summary/Summary.h"

#include "catalogue/Catalogue.h"
#include "platform/SystemFormat.h"

namespace vantora {

SummaryPrintInput Summary::printInput(const std::array<QString, 6>& dealerLines) const
{
    const SummaryPage& page = m_quotation.page;
    SummaryPrintInput in;
    in.title = m_captions.text(u"Label1");
    in.subtitle = m_captions.text(u"Label40");
    in.reference = page.reference;
    in.headers = page.headers;
    in.descriptions = page.first.descriptions;
    in.eachPrices = page.first.eachPrices;
    in.quantities = page.first.quantities;
    in.extendedPrices = page.first.extendedPrices;
    in.lineCaptions = page.lineCaptions;
    in.firstTotal = page.firstTotal;
    in.secondOption = m_quotation.hasSecondOption();
    // Without a second option, the second-option fields and kit labels keep their defaults, so no
    // stale second-option texts reach the printout.
    if (in.secondOption) {
        in.secondDescriptions = page.second.descriptions;
        in.secondEachPrices = page.second.eachPrices;
        in.secondQuantities = page.second.quantities;
        in.secondExtendedPrices = page.second.extendedPrices;
        in.secondTotal = page.secondTotal;
        in.kitLabels = page.kitLabels;
    }
    in.dealerLines = dealerLines;
    in.prompt25 = m_catalogue.prompt(25);
    in.prompt38 = m_catalogue.prompt(38);
    in.prompt46 = m_catalogue.prompt(46);
    in.prompt47 = m_catalogue.prompt(47);
    in.shortDate = m_format.shortDate();
    return in;
}

PrintResult Summary::print(const std::array<QString, 6>& dealerLines, PagePrinter& printer) const
{
    // The method is const: printing reads the quotation and changes nothing in the summary.
    return printer.print(summaryPrintout(printInput(dealerLines)).printer.page());
}

} // namespace vantora
