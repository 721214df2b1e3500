/*
 * Owns the state of each subsystem over one data folder and passes the outcome of one subsystem's
 * step on to the next. The program serves as the start-up steps and as the maintenance host, so
 * calls from those sides come back here. m_promptTexts is the ordered list of caption owners that
 * each prompt reload walks. Maintenance joins that list when first made, and the working-language
 * texts join at its front.
 */
#include "app/Program.h"

#include "app/QuoteDocument.h"
#include "catalogue/Records.h"
#include "maintenance/Maintenance.h"
#include "platform/Dialogs.h"
#include "platform/ProgramLanguage.h"
#include "platform/SettingsStore.h"

#include <QCoreApplication>

namespace vantora {

namespace {

// The working language's letter and its name (prompt 201) choose the language
// of the program's own texts whenever the language's files are opened.
class WorkingLanguageTexts final : public PromptTexts
{
public:
    WorkingLanguageTexts(ProgramLanguage& language, const SettingsStore& settings)
        : m_language(language), m_settings(settings)
    {
    }

    void loadPrompts(Catalogue& catalogue) override
    {
        // Runs on every prompt load, giving the language object the catalogue's language letter
        // and its name prompt without surrounding blanks.
        m_language.follow(m_settings, catalogue.language(),
                          trimBlanks(catalogue.prompt(prompts::LanguageName)));
    }

private:
    ProgramLanguage& m_language;
    const SettingsStore& m_settings;
};

} // namespace

Program::Program(const QString& dataFolder, CodePage codePage, const SystemFormat& format, Dialogs& dialogs,
                 DriveC drive, ProgramStarter& starter)
    : Program(DataFolder(dataFolder), std::move(codePage), format, dialogs, std::move(drive), starter)
{
}

Program::Program(DataFolder dataFolder, CodePage codePage, const SystemFormat& format, Dialogs& dialogs,
                 DriveC drive, ProgramStarter& starter)
    : m_format(format), m_dialogs(dialogs), m_catalogue(std::move(dataFolder), std::move(codePage)),
      m_guide(m_catalogue, format), m_summary(m_catalogue, format),
      m_documents(m_catalogue, dialogs, std::move(drive), starter),
      m_quote(std::make_unique<QuoteDocument>(*this))
{
    // Maintenance's captions and the working-language texts are not here yet; they are added later
    // by maintenance() and followWorkingLanguage().
    m_promptTexts = {&m_guide, &m_summary.captions(), &m_dealerPanel};
}

Program::~Program() = default;

QuoteDocument& Program::quote()
{
    return *m_quote;
}

Maintenance& Program::maintenance()
{
    // Made only on first request. Its captions are loaded at once because earlier prompt loads
    // could not reach them, then listed so later reloads do.
    if (!m_maintenance) {
        MaintenanceHost& host = *this;
        m_maintenance = std::make_unique<Maintenance>(m_catalogue, m_dialogs, m_format, host);
        m_maintenance->captions().loadPrompts(m_catalogue);
        m_promptTexts.push_back(&m_maintenance->captions());
    }
    return *m_maintenance;
}

StartupResult Program::open()
{
    // Passing *this lets MAIN_OPEN call back into CKUPDATE and promptTexts.
    return MAIN_OPEN(m_catalogue, m_dialogs, *this);
}

StartupResult Program::start()
{
    StartupResult result = open();
    // The guide is placed at its first question only when start-up reported no error.
    if (!result.error)
        m_guide.START_GUIDE();
    return result;
}

void Program::CKUPDATE()
{
    // Kept for updateLog() and updateCheck() to read after start-up.
    m_updateLog = vantora::CKUPDATE(m_catalogue);
}

std::span<PromptTexts* const> Program::promptTexts()
{
    return m_promptTexts;
}

std::optional<FileError> Program::GETPROMTS()
{
    return vantora::GETPROMTS(m_catalogue, m_dialogs, m_promptTexts);
}

void Program::followWorkingLanguage(ProgramLanguage& language, const SettingsStore& settings)
{
    m_languageTexts = std::make_unique<WorkingLanguageTexts>(language, settings);
    // First, so that every text loaded after it is already in the new language.
    m_promptTexts.insert(m_promptTexts.begin(), m_languageTexts.get());
}

void Program::LOAD_NEW_TABLE()
{
    m_guide.LOAD_NEW_TABLE();
}

void Program::act(GuideOutcome outcome)
{
    switch (outcome) {
    case GuideOutcome::None:
        break;
    case GuideOutcome::HideSummary:
        // The quote is told the page is gone, so current() stops saving the page's quantities.
        m_summary.hide();
        m_quote->pageHidden();
        break;
    case GuideOutcome::OpenDocument:
        openDocument();
        break;
    }
}

void Program::act(SummaryOutcome outcome)
{
    if (outcome == SummaryOutcome::OpenDocument)
        openDocument();
}

void Program::act(HelpOutcome outcome)
{
    // Clearing the selections yields a guide outcome of its own, which is acted on in turn.
    if (outcome == HelpOutcome::ClearSelections)
        act(m_guide.clearAllSelections());
}

void Program::showSummaryPage()
{
    const SummaryOutcome outcome = m_summary.SHOW_SUMMARY(m_guide.currentQuestion, m_guide.history());
    // Recorded before acting, so the quote keeps the trail this page was laid out for even when
    // the outcome opens a document.
    m_quote->pageLaidOut();
    act(outcome);
}

void Program::openDocument()
{
    const Choice* choice = m_guide.currentChoice();
    // With no current choice, an empty picture name is passed.
    m_documents.OPNDOC(choice ? choice->picture : QString());
}

void Program::showAbout()
{
    const Choice* choice = m_guide.currentChoice();
    // The choice's record number as text, or an empty string when nothing is selected.
    vantora::showAbout(m_catalogue, choice ? QString::number(choice->record) : QString(), m_dialogs);
}

void Program::switchListPrices(const QString& code)
{
    act(vantora::switchListPrices(m_catalogue, m_dialogs, code));
}

PrintResult Program::printSummary(PagePrinter& printer)
{
    return m_summary.print(m_dealerPanel.lines(), printer);
}

CodePage codePageFrom(const SettingsStore& settings, QString* problem)
{
    const QString name =
        settings.value(QStringLiteral("VANTORA"), QStringLiteral("Catalogue"), QStringLiteral("CodePage"),
                       QString::fromLatin1(CodePage::DefaultName));
    // The default name, in any letter case, gives Windows-1252 without a lookup.
    if (name.compare(QLatin1String(CodePage::DefaultName), Qt::CaseInsensitive) == 0)
        return CodePage::windows1252();
    QString error;
    if (std::optional<CodePage> configured = CodePage::named(name, &error))
        return *configured;
    // problem is written only for a name that cannot be resolved. That name still yields
    // Windows-1252, with the lookup's error followed by a note.
    if (problem)
        *problem = QCoreApplication::translate("Program", "%1\nThe catalogue texts are read as Windows-1252.")
                       .arg(error);
    return CodePage::windows1252();
}

} // namespace vantora
