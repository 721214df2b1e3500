#include "summary/Summary.h"

#include "catalogue/Catalogue.h"
#include "platform/SystemFormat.h"

namespace vantora {

SummaryPrintInput Summary::printInput(const std::array<QString, 6>& dealerLines)
{
    const SummaryPage& page = m_quotation.page;
    SummaryPrintInput in;
    in.Label1 = m_captions.text(u"Label1");
    in.Label40 = m_captions.text(u"Label40");
    in.reference = page.txtReference;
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
    in.SUBTOT1 = m_quotation.SUBTOT1;
    in.OP2 = m_quotation.OP2;
    in.lang = m_catalogue.lang();
    in.dealerLines = dealerLines;
    in.prompt25 = m_catalogue.prompt(25);
    in.prompt38 = m_catalogue.prompt(38);
    in.prompt46 = m_catalogue.prompt(46);
    in.prompt47 = m_catalogue.prompt(47);
    in.shortDate = m_format.shortDate();
    in.decimalSeparator = m_format.decimalSeparator();
    return in;
}

PrintResult Summary::print(const std::array<QString, 6>& dealerLines, PagePrinter& printer)
{
    const SummaryPrintout printout = summaryPrintout(printInput(dealerLines));
    const PrintResult result = printer.print(printout.printer.page());
    if (result.printed && printout.SUBTOT2)
        m_quotation.SUBTOT2 = *printout.SUBTOT2;
    return result;
}

} // namespace vantora
