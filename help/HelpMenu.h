#pragma once

#include "catalogue/Captions.h"

#include <QObject>
#include <QString>

#include <array>

namespace vantora {

class Catalogue;
class Dialogs;
class SettingsStore;

// The program's version as the About box shows it.
struct ProgramVersion
{
    int major, minor, revision;
};
ProgramVersion programVersion();

// The dealer panel Frame1 of the main window: the six dealer lines (Text3 to
// Text8) that print at the foot of the summary page, read from records 191 to
// 196 of the working language's prompt file whenever it is opened.
class DealerPanel : public QObject, public PromptTexts
{
    Q_OBJECT
public:
    static constexpr int LineCount = 6;

    const std::array<QString, LineCount>& lines() const { return m_lines; }
    bool visible() const { return m_visible; }

    void loadPrompts(Catalogue& catalogue) override;

    // A line typed into its box.
    void setLine(int i, const QString& text);

    // mnuHelpDeal: shows the panel.
    void show();
    // Command5: hides the panel. The typed lines stay in the boxes and in the
    // printed summary until the prompts are loaded again.
    void close();
    // Command6: writes the six lines into records 191 to 196 of the working
    // language's prompt file (slot 4), each cut to 45 characters, and hides the
    // panel. A failed write says so, leaves the file as it was and keeps the
    // panel open with the typed lines. Returns whether all were written.
    bool save(Catalogue& catalogue, Dialogs& dialogs);

signals:
    // The lines were loaded again, or the panel was shown or hidden.
    void changed();

private:
    std::array<QString, LineCount> m_lines;
    bool m_visible = false;
};

// The text of the About box: the program version, the maker's contact lines,
// the data-file version, the data folder in use and the record number of the
// current choice (empty when there is none).
QString aboutText(const Catalogue& catalogue, const QString& choiceRecord);

// mnuHelpAbout: shows the About box.
void showAbout(const Catalogue& catalogue, const QString& choiceRecord, Dialogs& dialogs);

// The access code of the Prices entry, a per-user setting ("VANTORA", section
// "Prices", key "AccessCode") whose default is "hIvo".
QString accessCode(const SettingsStore& settings);

// What the program does after the list-price switch.
enum class HelpOutcome {
    ClearSelections, // "Clear All Selections"
};

// mnuHelpprc: asks for the access code without echoing it, and when the first
// characters typed match it without regard to case, turns the list prices off
// ("LOC1LOC2") or on ("LISTPRIC") in the header of the master item file. The
// working language's item file is reopened in slot 5; the selections are then
// cleared in every case.
[[nodiscard]] HelpOutcome switchListPrices(Catalogue& catalogue, Dialogs& dialogs, const QString& code);

} // namespace vantora
