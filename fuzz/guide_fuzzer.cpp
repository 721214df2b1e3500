// A walk of the guide over a fuzzed catalogue: every question reachable within
// a budget is loaded, each choice clicked, selected and taken back; every
// terminal code on the way is laid out on the summary page with quantity edits.
#include "fuzz/FuzzSupport.h"
#include "guide/Guide.h"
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
    Guide& guide;
    Summary& summary;
    QSet<int> seen;
    int budget = Budget;
    bool everyCodeLaidOut = false;
};

// The summary page of the current history under its terminal code, with
// quantities typed into its boxes; the first time under every terminal code.
void layOut(Walk& w)
{
    static const QString typed[] = {
        QStringLiteral("5"), QStringLiteral("-12"), QStringLiteral("999"), QStringLiteral("1e9"),
        QString(),           QStringLiteral("abc"), QStringLiteral(",5"),  QStringLiteral("1.5")};
    const int reached = w.guide.currentQuestion;
    const int last = w.everyCodeLaidOut ? 19950 : 19966;
    w.everyCodeLaidOut = true;
    for (int code = 19950; code <= last; ++code) {
        w.summary.SHOW_SUMMARY(code == 19950 ? reached : code, w.guide.history());
        for (int line = 0; line < SummaryPage::LineCount; ++line)
            w.summary.setQuantityText(line, typed[(line + code) % std::size(typed)]);
        w.summary.back();
    }
}

void explore(Walk& w, int depth)
{
    Guide& g = w.guide;
    for (int i = 0; i < std::min<int>(int(g.choices().size()), ChoicesTried) && w.budget > 0; ++i) {
        --w.budget;
        g.clickChoice(i);
        const int before = g.history().size();
        g.selectChoice(i);
        if (g.history().size() == before)
            continue;
        if (g.view().Command3Visible)
            layOut(w);
        else if (depth < MaxDepth && !w.seen.contains(g.currentQuestion)) {
            w.seen.insert(g.currentQuestion);
            explore(w, depth + 1);
        }
        w.summary.hide();
        g.backOneSelection();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzFolder folder(catalogueNames(), splitInput(data, size, 6));
    const auto program = folder.newProgram();
    if (program->start().error)
        return 0;
    Guide& guide = program->guide();
    Walk walk{guide, program->summary()};
    walk.seen.insert(guide.currentQuestion);
    explore(walk, 0);
    guide.clearAllSelections();
    return 0;
}
