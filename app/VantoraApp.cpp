/*
 * Builds the program and its windows over one data folder, and runs one start of the program. The
 * constructor supplies its own language, printer or dialogs for any that are not given, then makes
 * the Program, the QuoteMenu and the main window. It puts a close guard on the main window and
 * lets wire() connect the main window's signals to the program and the quote menu. The summary and
 * maintenance windows are made on first use and recorded in m_others, which closeOthers() walks
 * when the main window closes or the app goes. runVantora repeats the choice of a data folder
 * until a start succeeds or is given up.
 */
#include "app/VantoraApp.h"

#include "app/Program.h"
#include "app/QuoteMenu.h"
#include "guide/ui/FirstStartWindow.h"
#include "guide/ui/MainWindow.h"
#include "help/HelpMenu.h"
#include "maintenance/Maintenance.h"
#include "maintenance/ui/MaintenanceWindow.h"
#include "platform/DriveC.h"
#include "platform/ProgramLanguage.h"
#include "platform/ProgramStarter.h"
#include "platform/SettingsStore.h"
#include "platform/SystemFormat.h"
#include "platform/ui/FirstPaint.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WidgetDialogs.h"
#include "printing/qt/QtPagePrinters.h"
#include "summary/ui/SummaryWindow.h"
#include "update/ui/UpdateLogWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>

namespace vantora {

namespace {

// Keeps the main window open while a changed quote file is not settled: QUIT
// and the close box ask whether to save it first, and Cancel keeps the window.
class QuoteCloseGuard final : public QObject
{
public:
    explicit QuoteCloseGuard(QuoteMenu& menu) : m_menu(menu) {}

protected:
    // Only a Close event is questioned. When the quote menu says the window may not close, the
    // event is ignored and consumed, so Qt never delivers it to the main window. Every other
    // event, and a close that is allowed, goes on unchanged.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Close && !m_menu.mayClose()) {
            event->ignore();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QuoteMenu& m_menu;
};

} // namespace

// Each object is made after what it refers to: the Program needs the dialogs, the quote menu needs
// the program's quote, the main window needs the program's guide and panels, and the close guard
// needs the quote menu.
VantoraApp::VantoraApp(const QString& dataFolder, SettingsStore& settings, const SystemFormat& format,
                       Dialogs* dialogs, PagePrinter* printer, ProgramLanguage* language)
    : m_settings(settings)
{
    if (!language) {
        m_ownLanguage = std::make_unique<ProgramLanguage>();
        language = m_ownLanguage.get();
    }
    if (!printer) {
        m_ownPrinter = std::make_unique<DefaultPagePrinter>(QStringLiteral("VANTORA"));
        printer = m_ownPrinter.get();
    }
    m_printer = printer;
    if (!dialogs) {
        m_ownDialogs = std::make_unique<WidgetDialogs>();
        dialogs = m_ownDialogs.get();
    }
    m_dialogs = dialogs;
    m_starter = std::make_unique<ProgramStarter>();
    // codePageFrom records any code page trouble in m_codePageProblem rather than showing it here;
    // start() shows it as a warning before the catalogue is opened.
    m_program = std::make_unique<Program>(dataFolder, codePageFrom(settings, &m_codePageProblem), format,
                                          *dialogs, DriveC::forUser(settings), *m_starter);
    m_program->followWorkingLanguage(*language, settings);
    m_quoteMenu = std::make_unique<QuoteMenu>(m_program->quote(), *dialogs, settings);
    m_main = std::make_unique<MainWindow>(m_program->guide(), m_program->dealerPanel(),
                                          m_program->documents(), settings);
    m_closeGuard = std::make_unique<QuoteCloseGuard>(*m_quoteMenu);
    m_main->installEventFilter(m_closeGuard.get());
    // The recent quotes come from the settings, so the menu lists them before any File command has
    // run.
    m_main->setRecentQuotes(m_quoteMenu->recent());
    if (m_ownDialogs)
        m_ownDialogs->setParent(m_main.get());
    wire();
}

// The guard is taken off before the teardown, so no close that reaches the main window from here
// on asks the quote menu about saving.
VantoraApp::~VantoraApp()
{
    m_main->removeEventFilter(m_closeGuard.get());
    closeOthers();
}

// Every connection uses the main window as its context, so all of them end with it. The File menu
// commands ignore what the quote menu returns and always end in showQuote(), so the recent list
// and the summary window follow the result even after a Cancel or a failure.
void VantoraApp::wire()
{
    MainWindow* main = m_main.get();
    Program* program = m_program.get();
    QObject::connect(main, &MainWindow::closing, main, [this] { closeOthers(); });
    QObject::connect(main, &MainWindow::outcome, main,
                     [program](GuideOutcome outcome) { program->act(outcome); });
    QObject::connect(main, &MainWindow::summaryRequested, main, [this] { showSummaryPage(); });
    QObject::connect(main, &MainWindow::languagesRequested, main, [this] { openLanguages(); });
    QObject::connect(main, &MainWindow::aboutRequested, main, [program] { program->showAbout(); });
    // The access code is read from the settings each time prices are requested, not once at
    // start-up.
    QObject::connect(main, &MainWindow::pricesRequested, main,
                     [this, program] { program->switchListPrices(accessCode(m_settings)); });
    QObject::connect(main, &MainWindow::dealerRequested, main, [program] { program->dealerPanel().show(); });
    QObject::connect(main, &MainWindow::dealerSaveRequested, main,
                     [program] { program->dealerPanel().save(program->catalogue(), program->dialogs()); });
    QObject::connect(main, &MainWindow::dealerCloseRequested, main,
                     [program] { program->dealerPanel().close(); });
    QuoteMenu* quotes = m_quoteMenu.get();
    QObject::connect(main, &MainWindow::newQuoteRequested, main, [this, quotes] {
        quotes->newQuote();
        showQuote();
    });
    QObject::connect(main, &MainWindow::openQuoteRequested, main, [this, quotes] {
        quotes->openQuote();
        showQuote();
    });
    QObject::connect(main, &MainWindow::saveQuoteRequested, main, [this, quotes] {
        quotes->saveQuote();
        showQuote();
    });
    QObject::connect(main, &MainWindow::saveQuoteAsRequested, main, [this, quotes] {
        quotes->saveQuoteAs();
        showQuote();
    });
    QObject::connect(main, &MainWindow::recentQuoteRequested, main, [this, quotes](const QString& path) {
        quotes->openRecent(path);
        showQuote();
    });
}

// The summary window is made once and owned here. It is appended to m_others so that closeOthers()
// reaches it.
SummaryWindow& VantoraApp::summaryWindow()
{
    if (!m_summary) {
        m_summary = std::make_unique<SummaryWindow>(m_program->summary(), m_program->dealerPanel(),
                                                    *m_dialogs, m_settings);
        m_summary->setPrinter(m_printer);
        m_others.append(m_summary.get());
    }
    return *m_summary;
}

// The main window is the parent and owner, so it is kept as a raw pointer. It is tracked in
// m_others through a QPointer, which becomes null if the window is deleted with its parent.
MaintenanceWindow& VantoraApp::maintenanceWindow()
{
    if (!m_maintenance) {
        m_maintenance = new MaintenanceWindow(m_program->maintenance(), m_settings, m_main.get());
        m_others.append(m_maintenance);
    }
    return *m_maintenance;
}

void VantoraApp::showSummaryPage()
{
    summaryWindow(); // made on first use; it follows the summary from then on
    m_program->showSummaryPage();
}

// The result of opening is returned only after showQuote(), so a failed open still refreshes the
// recent list, which may have dropped the path.
bool VantoraApp::openQuote(const QString& path)
{
    const bool opened = m_quoteMenu->openQuote(path);
    showQuote();
    return opened;
}

void VantoraApp::showQuote()
{
    m_main->setRecentQuotes(m_quoteMenu->recent());
    // A quote that laid out its page before the window was first made.
    if (m_program->summary().page().visible)
        summaryWindow();
}

void VantoraApp::openLanguages()
{
    maintenanceWindow().openModal();
}

// The window lives on the stack. showModal() keeps start() waiting until the dealer closes it,
// which happens before the guide starts and the main window shows.
void VantoraApp::showUpdateLog()
{
    // The update log lives only during start-up.
    UpdateLogWindow log;
    log.setPrinter(m_printer, &m_program->format(), m_dialogs);
    log.setLines(m_program->updateLog());
    closeAfterFirstPaintWhenAsked(&log);
    log.showModal();
}

// The QPointer test skips windows already destroyed, such as a maintenance window deleted together
// with the main window.
void VantoraApp::closeOthers()
{
    for (auto it = m_others.rbegin(); it != m_others.rend(); ++it) {
        if (*it)
            (*it)->close();
    }
}

// The code page warning comes before the catalogue is opened, so it is shown even when the start
// then fails.
bool VantoraApp::start()
{
    if (!m_codePageProblem.isEmpty())
        m_dialogs->message(m_codePageProblem, QStringLiteral("VANTORA"), MessageIcon::Warning);
    const StartupResult result = m_program->open();
    // The error text is kept for startProblem(), so that runVantora can pass it back to the
    // first-start window.
    if (result.error) {
        m_startProblem = result.error->text();
        m_dialogs->message(tr("%1\n\nVANTORA cannot start without this file.").arg(result.error->text()),
                           QStringLiteral("VANTORA"), MessageIcon::Critical);
        return false;
    }
    if (result.showUpdateLog)
        showUpdateLog();
    // The guide is placed at its first question and the saved placement is applied before show(),
    // so the window first appears in its final state.
    m_program->guide().START_GUIDE();
    m_main->applySavedPlacement();
    m_main->show();
    return true;
}

int runVantora(const StartOptions& options)
{
    QApplication::setApplicationName(QStringLiteral("VANTORA"));
    useDesignFonts();
    SettingsStore settings;
    LocaleSystemFormat format;
    ProgramLanguage language;
    // Empty on the first pass; after a failed start it carries the folder and the reason into the
    // next choice.
    std::optional<FailedStart> failed;
    for (;;) {
        // Until a catalogue is open, the program speaks the system's language.
        language.use(systemLanguageLocale(QLocale::system()));
        const std::optional<DataFolderDecision> data = chooseDataFolderOnScreen(options, settings, failed);
        if (!data)
            return 1;
        // The app lives for one pass of the loop. A failed app and its windows are destroyed
        // before the next folder is chosen.
        VantoraApp app(data->folder, settings, format, nullptr, nullptr, &language);
        if (app.start()) {
            // A folder is remembered only after a start succeeds, so a folder that fails is not
            // offered again as the remembered one.
            rememberDataFolder(settings, data->folder);
            if (!options.quoteFile.isEmpty())
                app.openQuote(options.quoteFile);
            quitAfterFirstPaintWhenAsked(&app.mainWindow());
            return QApplication::exec();
        }
        // A folder named on the command line or started in ends the start, as
        // it always did; one remembered, chosen or copied comes back to the
        // first-start window with the reason, so that a dealer starting from
        // the menu can choose another.
        if (data->source == DataFolderSource::Argument || data->source == DataFolderSource::CurrentFolder)
            return 1;
        // The next pass offers the choice again, with this folder and the reason it failed to
        // start.
        failed = FailedStart{data->folder, app.startProblem()};
    }
}

} // namespace vantora
