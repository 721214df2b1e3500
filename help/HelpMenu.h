#pragma once

#include <QString>

namespace vantora {

struct AppState;
class SettingsStore;

// The program's version as the About box shows it.
struct ProgramVersion
{
    int major, minor, revision;
};
ProgramVersion programVersion();

// mnuHelpDeal: shows the dealer panel Frame1.
void showDealerPanel(AppState& state);

// Command5 of the dealer panel: hides it. The typed lines stay in the boxes and
// in the printed summary until the prompts are loaded again.
void closeDealerPanel(AppState& state);

// Command6 of the dealer panel: writes the six dealer lines into records 191 to
// 196 of the working language's prompt file (slot 4), each cut to 45 characters,
// and hides the panel. A failed write says so, leaves the file as it was and
// keeps the panel open with the typed lines. Returns whether all were written.
bool saveDealerLines(AppState& state);

// The text of the About box: the program version, the maker's contact lines,
// the data-file version, the data folder in use and the record number of the
// current choice.
QString aboutText(const AppState& state);

// mnuHelpAbout: shows the About box.
void showAbout(AppState& state);

// The access code of the Prices entry, a per-user setting ("VANTORA", section
// "Prices", key "AccessCode") whose default is "hIvo".
QString accessCode(const SettingsStore& settings);

// mnuHelpprc: asks for the access code without echoing it, and when the first
// characters typed match it without regard to case, turns the list prices off
// ("LOC1LOC2") or on ("LISTPRIC") in the header of the master item file. The
// working language's item file is reopened in slot 5 and the selections are
// cleared in every case.
void switchListPrices(AppState& state, const QString& code);

} // namespace vantora
