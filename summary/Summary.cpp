#include "summary/Summary.h"

#include "summary/Layouts.h"
#include "summary/Quantities.h"

namespace vantora {

void dispatchLayout(AppState& state, SummaryPage& page, int code)
{
    if (code == DocumentCode) {
        if (state.hooks.OPNDOC)
            state.hooks.OPNDOC();
        return;
    }
    const LayoutRow* row = layoutRow(code);
    if (!row)
        return;
    if (row->offersSecondOption())
        LAYOUT2(state, page, code);
    else
        LAYOUT1(state, page, code);
}

void SHOW_SUMMARY(AppState& state, SummaryPage& page)
{
    for (QStringList* list : {&page.List1, &page.List2, &page.List3, &page.List4, &page.List6, &page.List7,
                              &page.List8, &page.List9})
        list->clear();

    for (int i = 0; i < SummaryPage::LineCount; ++i)
        setQuantityText(state, page, i, QStringLiteral("  1"));

    // The Change events above ran on the emptied page; what they put into the
    // extended prices and the second option's quantities goes again.
    page.List4.clear();
    page.List8.clear();
    page.List9.clear();

    page.Label29 = QString::number(state.REC1RD);
    page.Label29Visible = true;
    for (int i = 1; i < SummaryPage::LineCount; ++i)
        page.quantityBoxes[std::size_t(i)].visible = true;
    state.OP2 = 0;

    dispatchLayout(state, page, state.REC1RD);

    if (state.OP2 > 2)
        SHOW_OPT2(page);
    else
        HIDE_OPT2(page);
    page.visible = true;
}

void SHOW_OPT2(SummaryPage& page)
{
    page.secondOptionVisible = true;
}

void HIDE_OPT2(SummaryPage& page)
{
    page.secondOptionVisible = false;
    page.List6Visible = false;
}

void summaryBack(SummaryPage& page)
{
    page.List4.clear();
    page.visible = false;
}

void hideSummary(SummaryPage& page)
{
    page.visible = false;
}

} // namespace vantora
