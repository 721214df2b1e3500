// A walk of the guide over a fuzzed catalogue: every question reachable within
// a budget is loaded, each choice clicked, selected and taken back; every
// terminal code on the way is laid out on the summary page with quantity edits.
#include "fuzz/FuzzSupport.h"
#include "guide/History.h"
#include "guide/Navigation.h"
#include "guide/Startup.h"
#include "summary/Quantities.h"
#include "summary/Summary.h"
#include "summary/SummaryPage.h"

#include <QSet>

#include <algorithm>

using namespace vantora;
using namespace vantora::fuzz;

namespace {

constexpr int ChoicesTried = 6; // of each question
constexpr int MaxDepth = 40;
constexpr int Budget = 60; // selections in one walk

struct Walk
{
    AppState& state;
    SummaryPage& page;
    QSet<int> seen;
    int budget = Budget;
    bool everyCodeLaidOut = false;
};

// The summary page of the current history under its terminal code, with
// quantities typed into its boxes; the first time under every terminal code.
void layOut(Walk& w)
{
    static const QString typed[] = {QStringLiteral("5"),   QStringLiteral("-12"), QStringLiteral("999"),
                                    QStringLiteral("1e9"), QString(),             QStringLiteral("abc"),
                                    QStringLiteral(",5"),  QStringLiteral("1.5")};
    const int reached = w.state.REC1RD;
    const int last = w.everyCodeLaidOut ? 19950 : 19966;
    w.everyCodeLaidOut = true;
    for (int code = 19950; code <= last; ++code) {
        w.state.REC1RD = code == 19950 ? reached : code;
        SHOW_SUMMARY(w.state, w.page);
        for (int line = 0; line < SummaryPage::LineCount; ++line)
            setQuantityText(w.state, w.page, line, typed[(line + code) % std::size(typed)]);
        summaryBack(w.page);
    }
    w.state.REC1RD = reached;
}

void explore(Walk& w, int depth)
{
    for (int i = 0; i < std::min<int>(int(w.state.List3.size()), ChoicesTried) && w.budget > 0; ++i) {
        --w.budget;
        clickChoice(w.state, i);
        const qsizetype before = w.state.List4.size();
        selectChoice(w.state, i);
        if (w.state.List4.size() == before)
            continue;
        if (w.state.view.Command3Visible)
            layOut(w);
        else if (depth < MaxDepth && !w.seen.contains(w.state.REC1RD)) {
            w.seen.insert(w.state.REC1RD);
            explore(w, depth + 1);
        }
        backOneSelection(w.state);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    ensureApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static FuzzFolder folder;
    folder.fill(catalogueNames(), splitInput(data, size, 6));
    const auto state = folder.newState();
    SummaryPage page;
    state->hooks.SHOW_SUMMARY = [&] { SHOW_SUMMARY(*state, page); };
    state->hooks.hideSummary = [&] { hideSummary(page); };
    state->hooks.OPNDOC = [] {};
    if (MAIN_OPEN(*state))
        return 0;
    START_GUIDE(*state);
    Walk walk{*state, page};
    walk.seen.insert(state->REC1RD);
    explore(walk, 0);
    clearAllSelections(*state);
    return 0;
}
