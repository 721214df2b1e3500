#pragma once

#include "catalogue/Captions.h"
#include "catalogue/FileSlots.h"

#include <optional>
#include <span>

namespace vantora {

class Catalogue;
class Dialogs;
class SettingsStore;

// What start-up asks of the rest of the program, in the order it runs.
class StartupSteps
{
public:
    virtual ~StartupSteps() = default;
    // CKUPDATE: the language-file update check, after the header records are
    // read and before the working language's files are opened.
    virtual void CKUPDATE() = 0;
    // Everything whose texts come from the working language's prompt file.
    virtual std::span<PromptTexts* const> promptTexts() = 0;
};

// What start-up ends with.
struct StartupResult
{
    // A catalogue file that is missing or cannot be read: start-up stopped, and
    // nothing has been written.
    std::optional<FileError> error;
    // The update check has something to report: the update log is shown.
    bool showUpdateLog = false;
};

// MAIN_OPEN: opens the structure files in slots 1 to 3 and the master files in
// slots 4 to 6, reads the header records, runs the update check, opens the
// working language's files and loads every caption.
StartupResult MAIN_OPEN(Catalogue& catalogue, Dialogs& dialogs, StartupSteps& steps);

// GETPROMTS: reads the working-language letter and the reader path from the
// master prompt file, reopens slots 4 to 6 with the working language's files and
// loads every text that comes from its prompt file. When that language's files
// are missing, it says so and goes on with the language open before (or
// English); only when no language can be opened does it return the error.
std::optional<FileError> GETPROMTS(Catalogue& catalogue, Dialogs& dialogs,
                                   std::span<PromptTexts* const> texts);

// The main window's place and size in twips, as kept in the settings store.
struct WindowPlacement
{
    double left = 1000;
    double top = 1000;
    double width = 6500;
    double height = 6500;
    // Whether the settings hold the place (left and top) and the size (width
    // and height); where they do not, the values are the defaults above. A
    // value beyond a million twips, and a size that is not positive, counts as
    // not held.
    bool placeStored = false;
    bool sizeStored = false;
};

WindowPlacement loadPlacement(const SettingsStore& settings);
// Saves the placement unless the window is minimised; false when the store
// cannot be written.
bool savePlacement(SettingsStore& settings, const WindowPlacement& placement, bool minimised);

} // namespace vantora
