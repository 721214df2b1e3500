#pragma once

#include "guide/AppState.h"

#include <optional>

namespace vantora {

class SettingsStore;

// MAIN_OPEN: opens the structure files in slots 1 to 3 and the master files in
// slots 4 to 6, reads the header records, runs the update check, opens the
// working language's files, loads every caption and shows the update log when
// there is something to report. A catalogue file that is missing or cannot be
// read stops the start-up: the error names it, and nothing has been written.
std::optional<FileError> MAIN_OPEN(AppState& state);

// GETPROMTS: reads the working-language letter and the reader path from the
// master prompt file, reopens slots 4 to 6 with the working language's files and
// sets every caption of every window from its prompt file. When that language's
// files are missing, it says so and goes on with the language open before (or
// English); only when no language can be opened does it return the error.
std::optional<FileError> GETPROMTS(AppState& state);

// Reads the header records into the counts and switches (slots 1 to 6 must hold
// the structure files and the master files).
void readHeaders(AppState& state);

// Opens the three files of a language in slots 4, 5 and 6.
std::optional<FileError> openLanguage(AppState& state, QChar letter);

// The main window's place and size in twips, as kept in the settings store.
struct WindowPlacement
{
    double left = 1000;
    double top = 1000;
    double width = 6500;
    double height = 6500;
};

WindowPlacement loadPlacement(const SettingsStore& settings);
// Saves the placement unless the window is minimised; false when the store
// cannot be written.
bool savePlacement(SettingsStore& settings, const WindowPlacement& placement, bool minimised);

} // namespace vantora
