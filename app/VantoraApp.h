#pragma once

#include "guide/DataFolderChoice.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>

namespace vantora {

struct AppState;
class CodePage;
class Dialogs;
class MainWindow;
class PagePrinter;
class ProductDocuments;
class ProgramStarter;
class SettingsStore;
struct SummaryPage;
class SummaryWindow;
class SystemFormat;
class UpdateLogWindow;
class WidgetDialogs;

// The VANTORA program: the shared state over the data folder, the windows, and
// the wiring between them.
class VantoraApp
{
public:
    // dialogs and printer may be null: the real message and input boxes and the
    // platform's default printer are used then.
    VantoraApp(const QString& dataFolder, SettingsStore& settings, const SystemFormat& format,
               Dialogs* dialogs = nullptr, PagePrinter* printer = nullptr);
    ~VantoraApp();

    // Start-up: opens the catalogue, loads the captions, places the guide at its
    // first question and shows the main window. False when the catalogue cannot
    // be opened; the dealer has been told which file is missing.
    bool start();

    AppState& state() { return *m_state; }
    MainWindow& mainWindow() { return *m_main; }
    SummaryPage& summaryPage() { return *m_summaryPage; }
    SummaryWindow& summaryWindow() { return *m_summary; }

    // The code page named in the settings (Windows-1252 unless one is set).
    static const CodePage& codePageFrom(SettingsStore& settings, QString* problem);

private:
    void wire();
    void wireHelp();
    void wireUpdate();
    void wireMaintenance();
    // Closes the other windows, the most recently made first.
    void closeOthers();

    SettingsStore& m_settings;
    std::unique_ptr<WidgetDialogs> m_ownDialogs;
    Dialogs* m_dialogs = nullptr;
    std::unique_ptr<PagePrinter> m_ownPrinter;
    PagePrinter* m_printer = nullptr;
    QString m_codePageProblem;
    std::unique_ptr<AppState> m_state;
    std::unique_ptr<MainWindow> m_main;
    std::unique_ptr<ProgramStarter> m_starter;
    std::unique_ptr<ProductDocuments> m_documents;
    QList<QPointer<QWidget>> m_others; // in the order they were made
    std::unique_ptr<SummaryPage> m_summaryPage;
    std::unique_ptr<SummaryWindow> m_summary;
    std::unique_ptr<UpdateLogWindow> m_updateLog; // frmSGDEU, during start-up only
};

// The program entry's work: the real settings, locale and dialogs over the data
// folder of this start (see chooseDataFolder). Returns the process's exit status.
int runVantora(const StartOptions& options);

} // namespace vantora
