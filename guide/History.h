#pragma once

#include "guide/AppState.h"

namespace vantora {

// Appends one entry to the selection history (List4, List5, List6). False when
// the history is full.
bool recordChoice(AppState& state, const QString& text, const QString& price, const QString& flag);

// "Back one selection": removes the last selection, with the entries its
// auto-add flag brought along, and shows the question it was made on.
void backOneSelection(AppState& state);

// "Clear All Selections": empties the history and starts the guide again.
void clearAllSelections(AppState& state);

} // namespace vantora
