#include "app/VantoraApp.h"

#include "catalogue/CodePage.h"
#include "guide/AppState.h"
#include "guide/Navigation.h"
#include "guide/Startup.h"
#include "guide/ui/MainWindow.h"
#include "maintenance/ui/MaintenanceWindow.h"
#include "platform/SettingsStore.h"
#include "platform/SystemFormat.h"
#include "platform/ui/WidgetDialogs.h"

#include <QApplication>
#include <QDir>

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
                       Dialogs* dialogs)
    : m_settings(settings)
{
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
    wire();
}

VantoraApp::~VantoraApp()
{
    closeOthers();
}

void VantoraApp::wire()
{
    QObject::connect(m_main.get(), &MainWindow::closing, m_main.get(), [this] { closeOthers(); });

    // The maintenance window, shown modally by "&Languages"; the main window owns it.
    auto* maintenance = new MaintenanceWindow(*m_state, m_main.get());
    m_others.append(maintenance);
    QObject::connect(m_main.get(), &MainWindow::languagesRequested, maintenance, &MaintenanceWindow::openModal);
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
    if (auto error = MAIN_OPEN(*m_state)) {
        m_dialogs->message(error->text() + QStringLiteral("\n\nVANTORA cannot start without this file."),
                           QStringLiteral("VANTORA"), MessageIcon::Critical);
        return false;
    }
    START_GUIDE(*m_state);
    m_main->applySavedPlacement();
    m_main->show();
    return true;
}

int runVantora()
{
    QApplication::setApplicationName(QStringLiteral("VANTORA"));
    SettingsStore settings;
    LocaleSystemFormat format;
    VantoraApp app(QDir::currentPath(), settings, format);
    if (!app.start())
        return 1;
    return QApplication::exec();
}

} // namespace vantora
