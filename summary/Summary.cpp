#include "summary/Summary.h"

#include "catalogue/Catalogue.h"
#include "quote/QuoteFile.h"
#include "summary/Layouts.h"

namespace vantora {

namespace {

// clang-format off
constexpr CaptionRow SummaryCaptionRows[] = {
    {"Command2", "Print",                      26},
    {"Command3", "Back",                       27},
    {"Label1",   "SYSTEM COMPONENTS REQUIRED", 52},
    {"Label40",  "for",                        53},
    {"Label6",   "Qty",                        44},
    {"Label7",   "Extended",                   45},
    {"Label8",   "2nd Purchase Option",        47},
    {"Label9",   "NOTE: The DUO-KIT contains 1 each of", 25},
    {"Label18",  "Total :",                    38, 46},
    {"Label25",  "Total :",                    38, 46},
    {"Label28",  "Tab - to change",            43},
    {"Text8",    "Printing... Please wait.",   28},
};
// clang-format on

} // namespace

std::span<const CaptionRow> summaryCaptionRows()
{
    return SummaryCaptionRows;
}

Summary::Summary(Catalogue& catalogue, const SystemFormat& format)
    : m_catalogue(catalogue), m_format(format), m_captions(SummaryCaptionRows)
{
}

SummaryOutcome Summary::dispatchLayout(int code, const History& history)
{
    if (code == DocumentCode)
        return SummaryOutcome::OpenDocument;
    const LayoutRow* row = layoutRow(code);
    if (!row)
        return SummaryOutcome::None;
    if (row->offersSecondOption())
        LAYOUT2(code, history);
    else
        LAYOUT1(code, history);
    return SummaryOutcome::None;
}

SummaryOutcome Summary::SHOW_SUMMARY(int code, const History& history)
{
    SummaryPage& page = m_quotation.page;
    for (QStringList* list : {&page.first.descriptions, &page.first.eachPrices, &page.first.quantities,
                              &page.first.extendedPrices, &page.second.descriptions, &page.second.eachPrices,
                              &page.second.quantities, &page.second.extendedPrices})
        list->clear();
    m_quotation.lineRecords.clear();

    for (int i = 0; i < SummaryPage::LineCount; ++i)
        setQuantityText(i, QStringLiteral("  1"));

    // The Change events above ran on the emptied page; what they put into the
    // extended prices and the second option's quantities goes again.
    page.first.extendedPrices.clear();
    page.second.quantities.clear();
    page.second.extendedPrices.clear();

    page.terminalCode = QString::number(code);
    page.terminalCodeVisible = true;
    for (int i = 1; i < SummaryPage::LineCount; ++i)
        page.quantityBoxes[std::size_t(i)].visible = true;
    m_quotation.secondOptionState = 0;

    const SummaryOutcome outcome = dispatchLayout(code, history);

    if (m_quotation.secondOptionState > 2)
        SHOW_OPT2();
    else
        HIDE_OPT2();
    page.visible = true;
    return outcome;
}

void Summary::SHOW_OPT2()
{
    m_quotation.page.secondOptionVisible = true;
}

void Summary::HIDE_OPT2()
{
    m_quotation.page.secondOptionVisible = false;
    m_quotation.page.secondDescriptionsVisible = false;
}

void Summary::back()
{
    m_quotation.page.first.extendedPrices.clear();
    m_quotation.page.visible = false;
}

void Summary::hide()
{
    m_quotation.page.visible = false;
}

bool Summary::setReference(const QString& text)
{
    if (!acceptableReference(text))
        return false;
    m_quotation.page.reference = text;
    return true;
}

} // namespace vantora
