#include "app/VantoraApp.h"

#include "catalogue/CodePage.h"
#include "guide/AppState.h"
#include "guide/Navigation.h"
#include "guide/Startup.h"
#include "guide/ui/FirstStartWindow.h"
#include "guide/ui/MainWindow.h"
#include "help/HelpMenu.h"
#include "help/ProductDocuments.h"
#include "platform/DriveC.h"
#include "platform/ProgramStarter.h"
#include "maintenance/ui/MaintenanceWindow.h"
#include "platform/SettingsStore.h"
#include "platform/SystemFormat.h"
#include "platform/ui/WidgetDialogs.h"
#include "printing/qt/QtPagePrinters.h"
#include "summary/SummaryPage.h"
#include "summary/ui/SummaryWindow.h"
#include "update/UpdateCheck.h"
#include "update/ui/UpdateLogWindow.h"

#include <QApplication>

namespace vantora {

const CodePage& VantoraApp::codePageFrom(SettingsStore& settings, QString* problem)
{
    static std::optional<CodePage> configured;
    const QString name = settings.value(QStringLiteral("VANTORA"), QStringLiteral("Catalogue"), QStringLiteral("CodePage"),
                                        QString::fromLatin1(CodePage::DefaultName));
    if (name.compare(QLatin1String(CodePage::DefaultName), Qt::CaseInsensitive) == 0)
        return CodePage::windows1252();
    QString error;
    configured = CodePage::named(name, &error);
    if (configured)
        return *configured;
    if (problem)
        *problem = error + QStringLiteral("\nThe catalogue texts are read as Windows-1252.");
    return CodePage::windows1252();
}

VantoraApp::VantoraApp(const QString& dataFolder, SettingsStore& settings, const SystemFormat& format,
                       Dialogs* dialogs, PagePrinter* printer)
    : m_settings(settings)
{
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
    const CodePage& codePage = codePageFrom(settings, &m_codePageProblem);
    m_state = std::make_unique<AppState>(DataFolder(dataFolder), codePage, format, *dialogs);
    m_main = std::make_unique<MainWindow>(*m_state, settings);
    if (m_ownDialogs)
        m_ownDialogs->setParent(m_main.get());

    // The summary window over its page; the guide's "Summary Page" lays it out.
    m_summaryPage = std::make_unique<SummaryPage>();
    m_summary = std::make_unique<SummaryWindow>(*m_state, *m_summaryPage);
    m_summary->setPrinter(m_printer);
    m_others.append(m_summary.get());
    m_state->hooks.SHOW_SUMMARY = [this] { m_summary->showSummary(); };
    m_state->hooks.hideSummary = [this] { m_summary->hideSummary(); };

    wire();
}

VantoraApp::~VantoraApp()
{
    closeOthers();
}

void VantoraApp::wire()
{
    QObject::connect(m_main.get(), &MainWindow::closing, m_main.get(), [this] { closeOthers(); });
    wireHelp();
    wireUpdate();
    wireMaintenance();
}

// The maintenance window, shown modally by "&Languages"; the main window owns it.
void VantoraApp::wireMaintenance()
{
    auto* maintenance = new MaintenanceWindow(*m_state, m_main.get());
    m_others.append(maintenance);
    QObject::connect(m_main.get(), &MainWindow::languagesRequested, maintenance, &MaintenanceWindow::openModal);
}

// The update check makes the update log window, hidden, and fills it; start-up
// shows it when there is something to report and unloads it in every case.
void VantoraApp::wireUpdate()
{
    m_state->hooks.CKUPDATE = [this] {
        m_updateLog = std::make_unique<UpdateLogWindow>();
        m_updateLog->setPrinter(m_printer, &m_state->format, &m_state->dialogs);
        m_updateLog->setLines(CKUPDATE(*m_state));
    };
    m_state->hooks.showUpdateLog = [this] {
        if (m_updateLog)
            m_updateLog->showModal();
    };
}

// The Help menu, the dealer panel and the product documents.
void VantoraApp::wireHelp()
{
    m_starter = std::make_unique<ProgramStarter>();
    m_documents = std::make_unique<ProductDocuments>(*m_state, DriveC::forUser(m_settings), *m_starter);
    m_state->hooks.OPNDOC = [this] { m_documents->OPNDOC(); };
    MainWindow* main = m_main.get();
    AppState* state = m_state.get();
    QObject::connect(main, &MainWindow::aboutRequested, main, [state] { showAbout(*state); });
    QObject::connect(main, &MainWindow::pricesRequested, main,
                     [this, state] { switchListPrices(*state, accessCode(m_settings)); });
    QObject::connect(main, &MainWindow::dealerRequested, main, [state] { showDealerPanel(*state); });
    QObject::connect(main, &MainWindow::dealerSaveRequested, main, [state] { saveDealerLines(*state); });
    QObject::connect(main, &MainWindow::dealerCloseRequested, main, [state] { closeDealerPanel(*state); });
}

void VantoraApp::closeOthers()
{
    for (auto it = m_others.rbegin(); it != m_others.rend(); ++it) {
        if (*it)
            (*it)->close();
    }
}

bool VantoraApp::start()
{
    if (!m_codePageProblem.isEmpty())
        m_dialogs->message(m_codePageProblem, QStringLiteral("VANTORA"), MessageIcon::Warning);
    const auto error = MAIN_OPEN(*m_state);
    m_updateLog.reset(); // the update log does not outlive start-up
    if (error) {
        m_dialogs->message(error->text() + QStringLiteral("\n\nVANTORA cannot start without this file."),
                           QStringLiteral("VANTORA"), MessageIcon::Critical);
        return false;
    }
    START_GUIDE(*m_state);
    m_main->applySavedPlacement();
    m_main->show();
    return true;
}

int runVantora(const StartOptions& options)
{
    QApplication::setApplicationName(QStringLiteral("VANTORA"));
    SettingsStore settings;
    const std::optional<DataFolderDecision> data = chooseDataFolderOnScreen(options, settings);
    if (!data)
        return 1;
    LocaleSystemFormat format;
    VantoraApp app(data->folder, settings, format);
    if (!app.start())
        return 1;
    rememberDataFolder(settings, data->folder);
    return QApplication::exec();
}

} // namespace vantora
