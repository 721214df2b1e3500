/*
 * Builds and resets the quotation shown on the summary page. SHOW_SUMMARY empties both options,
 * puts "  1" into every quantity box, hands the terminal code to the one- or two-option layout,
 * then shows or hides the second option. Every step that changes the quotation holds a
 * ChangeBatch, and all batches share one depth counter, so nested steps emit changed() once, when
 * the outermost step ends. Each option's total is the sum of the extended amounts of its priced
 * lines.
 */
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

// A nested batch only raises the depth; the announcement waits for the outermost batch.
Summary::ChangeBatch::ChangeBatch(Summary& summary) : m_summary(summary)
{
    ++m_summary.m_batchDepth;
}

Summary::ChangeBatch::~ChangeBatch()
{
    // A depth of zero means the outermost batch has ended. SHOW_SUMMARY calling SHOW_OPT2, for
    // example, emits one changed() in all.
    if (--m_summary.m_batchDepth == 0)
        emit m_summary.changed();
}

Currency Quotation::firstTotal() const
{
    // The sum starts at zero, so an option without lines totals 0.
    Currency total = 0;
    for (const PricedLine& line : firstLines)
        total += line.extended;
    return total;
}

Currency Quotation::secondTotal() const
{
    Currency total = 0;
    for (const PricedLine& line : secondLines)
        total += line.extended;
    return total;
}

SummaryOutcome Summary::dispatchLayout(int code, const History& history)
{
    // The document code is tested before the layout table, so it never lays out a page.
    if (code == DocumentCode)
        return SummaryOutcome::OpenDocument;
    const LayoutRow* row = layoutRow(code);
    if (!row)
        return SummaryOutcome::None;
    // The code's row decides which layout runs.
    if (row->offersSecondOption())
        LAYOUT2(code, history);
    else
        LAYOUT1(code, history);
    return SummaryOutcome::None;
}

// Empties the lists of both options and the amounts behind them.
void Summary::clearLines()
{
    SummaryPage& page = m_quotation.page;
    page.first = {};
    page.second = {};
    m_quotation.firstLines.clear();
    m_quotation.secondLines.clear();
    m_quotation.lineRecords.clear();
}

SummaryOutcome Summary::SHOW_SUMMARY(int code, const History& history)
{
    // The batch covers the whole method, so the box Change events, the layout and the show or hide
    // add up to one changed().
    const ChangeBatch batch(*this);
    SummaryPage& page = m_quotation.page;
    clearLines();

    // A box whose text is already "  1" raises no Change event; the others recompute on the
    // emptied lists.
    for (int i = 0; i < SummaryPage::LineCount; ++i)
        setQuantityText(i, QStringLiteral("  1"));

    // The Change events above ran on the emptied page; what they put into the
    // extended prices and the second option's quantities goes again.
    page.first.extendedPrices.clear();
    page.second.quantities.clear();
    page.second.extendedPrices.clear();

    // The code is shown as plain decimal text, so 19951 gives "19951".
    page.terminalCode = QString::number(code);
    page.terminalCodeVisible = true;
    for (int i = 1; i < SummaryPage::LineCount; ++i)
        page.quantityBoxes[std::size_t(i)].visible = true;
    // The state is reset before the layout, because hasSecondOption reads the value the layout
    // leaves.
    m_quotation.secondOptionState = 0;

    const SummaryOutcome outcome = dispatchLayout(code, history);

    if (m_quotation.hasSecondOption())
        SHOW_OPT2();
    else
        HIDE_OPT2();
    page.visible = true;
    return outcome;
}

void Summary::SHOW_OPT2()
{
    const ChangeBatch batch(*this);
    m_quotation.page.secondOptionVisible = true;
}

void Summary::HIDE_OPT2()
{
    const ChangeBatch batch(*this);
    m_quotation.page.secondOptionVisible = false;
    // HIDE_OPT2 also hides List6, which SHOW_OPT2 does not turn back on.
    m_quotation.page.secondDescriptionsVisible = false;
}

void Summary::back()
{
    const ChangeBatch batch(*this);
    m_quotation.page.first.extendedPrices.clear();
    m_quotation.page.visible = false;
}

void Summary::hide()
{
    const ChangeBatch batch(*this);
    m_quotation.page.visible = false;
}

bool Summary::setReference(const QString& text)
{
    // A refused text returns before the batch is made, so nothing changes and no changed() is
    // emitted.
    if (!acceptableReference(text))
        return false;
    const ChangeBatch batch(*this);
    m_quotation.page.reference = text;
    return true;
}

} // namespace vantora
