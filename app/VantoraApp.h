#pragma once

#include "guide/DataFolderChoice.h"

#include <QCoreApplication>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>

namespace vantora {

class Dialogs;
class MainWindow;
class MaintenanceWindow;
class PagePrinter;
class Program;
class ProgramLanguage;
class ProgramStarter;
class QuoteMenu;
class SettingsStore;
class SummaryWindow;
class SystemFormat;
class WidgetDialogs;

// The VANTORA program with its windows: the program's state over the data
// folder, the main window, and the other windows, each made when it is first
// needed and afterwards hidden and shown.
class VantoraApp
{
    Q_DECLARE_TR_FUNCTIONS(VantoraApp)

public:
    // dialogs and printer may be null: the real message and input boxes and the
    // platform's default printer are used then. The program's own texts follow
    // the working language through language, or through a language of its own
    // when none is given.
    VantoraApp(const QString& dataFolder, SettingsStore& settings, const SystemFormat& format,
               Dialogs* dialogs = nullptr, PagePrinter* printer = nullptr,
               ProgramLanguage* language = nullptr);
    ~VantoraApp();

    // Start-up: opens the catalogue, loads the captions, shows the update log
    // when there is something to report, places the guide at its first
    // question and shows the main window. False when the catalogue cannot be
    // opened; the dealer has been told which file is missing, and
    // startProblem() says why.
    bool start();
    const QString& startProblem() const { return m_startProblem; }

    // Opens a quote file after start-up (the command line), as Open Quote does.
    bool openQuote(const QString& path);

    Program& program() { return *m_program; }
    QuoteMenu& quoteMenu() { return *m_quoteMenu; }
    MainWindow& mainWindow() { return *m_main; }
    SummaryWindow& summaryWindow();
    MaintenanceWindow& maintenanceWindow();

private:
    void wire();
    void showSummaryPage();
    void openLanguages();
    void showUpdateLog();
    // Closes the other windows, the most recently made first.
    void closeOthers();
    // After a command of the File menu: the recent quotes and the summary window.
    void showQuote();

    SettingsStore& m_settings;
    std::unique_ptr<ProgramLanguage> m_ownLanguage; // taken out after every window has gone
    QString m_startProblem;
    std::unique_ptr<WidgetDialogs> m_ownDialogs;
    Dialogs* m_dialogs = nullptr;
    std::unique_ptr<PagePrinter> m_ownPrinter;
    PagePrinter* m_printer = nullptr;
    QString m_codePageProblem;
    std::unique_ptr<ProgramStarter> m_starter;
    std::unique_ptr<Program> m_program;
    std::unique_ptr<QuoteMenu> m_quoteMenu;
    std::unique_ptr<MainWindow> m_main;
    std::unique_ptr<QObject> m_closeGuard;
    QList<QPointer<QWidget>> m_others; // in the order they were made
    std::unique_ptr<SummaryWindow> m_summary;
    MaintenanceWindow* m_maintenance = nullptr; // owned by the main window
};

// The program entry's work: the real settings, locale and dialogs over the data
// folder of this start (see chooseDataFolder); a quote file named on the command
// line is opened after start-up. Returns the process's exit status.
int runVantora(const StartOptions& options);

} // namespace vantora
