#pragma once

#include "guide/AppState.h"
#include "summary/SummaryPage.h"

namespace vantora {

// SHOW_SUMMARY: starts a fresh page for the terminal code REC1RD and shows it:
// empties the lists, puts "  1" into every quantity box (each box whose text
// changes raises its Change event on the emptied page, with OP2 still holding
// the previous page's value), empties the lists that this may fill, shows the
// code in Label29 and the boxes of lines 2 to 8, resets OP2, runs the code's
// layout (19995 opens the current selection's product document instead),
// shows or hides the second option, and shows the window.
void SHOW_SUMMARY(AppState& state, SummaryPage& page);

// Runs the layout of a terminal code; a code without one lays out nothing.
void dispatchLayout(AppState& state, SummaryPage& page, int code);

// SHOW_OPT2 / HIDE_OPT2: show or hide the controls of the second purchase option.
void SHOW_OPT2(SummaryPage& page);
void HIDE_OPT2(SummaryPage& page);

// "Back" (Command3): empties the extended prices of the first option and hides
// the window; everything else stays until the next SHOW_SUMMARY.
void summaryBack(SummaryPage& page);

// Hides the window and changes nothing else (the guide going back).
void hideSummary(SummaryPage& page);

} // namespace vantora
