#pragma once

#include "guide/AppState.h"

namespace vantora {

// LOAD_NEW_TABLE: shows question REC1RD: its text, heading and choices, and makes
// the first choice the current one. A terminal code shows "Summary Page" instead;
// 0 changes nothing. A list of choices is walked at most 2501 choices far, so a
// list that leads back into itself cannot hang the guide.
void LOAD_NEW_TABLE(AppState& state);

// SHOW_DESC: the first three lines of the description chain that starts at REC3RD.
void SHOW_DESC(AppState& state);

// SHOW_SUMBTN: shows the "Summary Page" button.
void SHOW_SUMBTN(AppState& state);

// START_GUIDE: places the guide at its beginning: the start question's first
// choice is recorded as the start entry, named after the working language, and
// the question it leads to is shown.
void START_GUIDE(AppState& state);

// A click on entry row of List3, and any change of the current choice (arrow
// keys, the loader): shows the choice's description, price and picture.
void clickChoice(AppState& state, int row);

// A double click on the current choice: selects it, or in the documents question
// opens its document.
void doubleClickChoice(AppState& state);

// A key pressed in the choice list. Returns true when the key was handled here
// (Escape, Enter); false leaves it to the list, which moves the current choice
// for the arrow keys.
bool keyDownChoice(AppState& state, int keyCode);

// Selects choice i: records it and the choices its auto-add flag brings along,
// and moves on. Refused (nothing recorded) when the history has no room.
void selectChoice(AppState& state, int i);

// Key codes of the choice list.
inline constexpr int KeyEnter = 13;
inline constexpr int KeyEscape = 27;
inline constexpr int KeyUp = 38;
inline constexpr int KeyDown = 40;

} // namespace vantora
