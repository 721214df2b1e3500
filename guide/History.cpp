#include "guide/History.h"

#include "guide/Navigation.h"

namespace vantora {

bool recordChoice(AppState& state, const QString& text, const QString& price, const QString& flag)
{
    if (state.List4.size() >= MaxHistory)
        return false;
    state.List4.append(text);
    state.List5.append(price);
    state.List6.append(flag);
    return true;
}

namespace {

void hideSummary(AppState& state)
{
    if (state.hooks.hideSummary)
        state.hooks.hideSummary();
    state.view.Command3Visible = false;
}

void removeLast(AppState& state)
{
    state.List4.removeLast();
    state.List5.removeLast();
    state.List6.removeLast();
}

} // namespace

void backOneSelection(AppState& state)
{
    hideSummary(state);
    if (!state.List4.isEmpty()) {
        removeLast(state);
        // Entries whose flag is "1" brought the removed one along: they go too.
        for (int i = 0; i < 2; ++i) {
            if (state.List4.isEmpty() || state.List6.last() != QLatin1String("1"))
                break;
            removeLast(state);
        }
    }
    state.REC1RD = state.List4.isEmpty() ? StartQuestion : state.HIST_Q[std::size_t(state.List4.size())];
    LOAD_NEW_TABLE(state);
}

void clearAllSelections(AppState& state)
{
    hideSummary(state);
    state.List4.clear();
    state.List5.clear();
    state.List6.clear();
    START_GUIDE(state);
}

} // namespace vantora
