#pragma once

#include "catalogue/Catalogue.h"
#include "guide/Guide.h"
#include "guide/Startup.h"
#include "help/HelpMenu.h"
#include "help/ProductDocuments.h"
#include "maintenance/EditorSupport.h"
#include "summary/Summary.h"
#include "update/UpdateCheck.h"

#include <QString>

#include <memory>
#include <vector>

namespace vantora {

class Dialogs;
class Maintenance;
class ProgramLanguage;
class QuoteDocument;
class ProgramStarter;
class SettingsStore;
class SystemFormat;

// The VANTORA program without its windows: the owner of each subsystem's state
// over one data folder, and the place where a step of one subsystem leads to
// the next (the guide's "Summary Page" lays out the summary, a double click in
// the documents question opens a document, a changed language reloads every
// caption). The windows show these owners and turn clicks into calls here or
// on the owners themselves.
class Program : private StartupSteps, private MaintenanceHost
{
public:
    // The code page of the catalogue texts, the system's number format, the
    // message and input boxes, drive C: and the program starter for the
    // document reader.
    Program(const QString& dataFolder, CodePage codePage, const SystemFormat& format, Dialogs& dialogs,
            DriveC drive, ProgramStarter& starter);
    // The same over a data folder of files in memory, or on disk.
    Program(DataFolder dataFolder, CodePage codePage, const SystemFormat& format, Dialogs& dialogs,
            DriveC drive, ProgramStarter& starter);
    ~Program() override;
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    Catalogue& catalogue() { return m_catalogue; }
    Guide& guide() { return m_guide; }
    Summary& summary() { return m_summary; }
    DealerPanel& dealerPanel() { return m_dealerPanel; }
    ProductDocuments& documents() { return m_documents; }
    // The maintenance window's core, made when it is first asked for.
    Maintenance& maintenance();
    const SystemFormat& format() const { return m_format; }
    Dialogs& dialogs() { return m_dialogs; }
    // The quote on show as a document that is saved to and opened from files.
    QuoteDocument& quote();

    // Start-up: MAIN_OPEN. The result tells whether start-up stopped at a
    // catalogue file and whether the update log is to be shown; the log itself
    // is updateLog(). The guide is placed at its first question afterwards
    // (START_GUIDE), once the log has been shown.
    StartupResult open();
    // open() and START_GUIDE, without showing the log.
    StartupResult start();
    const QStringList& updateLog() const { return m_updateLog.log; }
    const UpdateCheckResult& updateCheck() const { return m_updateLog; }

    // What a step of the guide or of the summary leads to.
    void act(GuideOutcome outcome);
    void act(SummaryOutcome outcome);
    void act(HelpOutcome outcome);

    // "Summary Page": lays out the page for the guide's terminal code.
    void showSummaryPage();
    // OPNDOC for the choice selected in the guide.
    void openDocument();
    // mnuHelpAbout.
    void showAbout();
    // mnuHelpprc, with the access code of the settings.
    void switchListPrices(const QString& code);
    // "Print" of the summary page.
    PrintResult printSummary(PagePrinter& printer);

    // GETPROMTS over every window's captions and the dealer lines.
    std::optional<FileError> GETPROMTS() override;

    // The program's own texts (menus, dialogs, messages) follow the working
    // language from start-up on: whenever its files are opened, the language's
    // letter and name choose the language of those texts (see ProgramLanguage).
    // Called before start-up.
    void followWorkingLanguage(ProgramLanguage& language, const SettingsStore& settings);

private:
    // StartupSteps
    void CKUPDATE() override;
    std::span<PromptTexts* const> promptTexts() override;
    // MaintenanceHost
    void LOAD_NEW_TABLE() override;

    const SystemFormat& m_format;
    Dialogs& m_dialogs;
    Catalogue m_catalogue;
    Guide m_guide;
    Summary m_summary;
    DealerPanel m_dealerPanel;
    ProductDocuments m_documents;
    std::unique_ptr<Maintenance> m_maintenance;
    std::unique_ptr<QuoteDocument> m_quote;
    std::unique_ptr<PromptTexts> m_languageTexts;
    UpdateCheckResult m_updateLog;
    std::vector<PromptTexts*> m_promptTexts;
};

// The code page named in the settings (Windows-1252 unless one is set). A name
// the system does not know gives Windows-1252, and problem says so.
CodePage codePageFrom(const SettingsStore& settings, QString* problem);

} // namespace vantora
