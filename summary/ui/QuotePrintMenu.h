#pragma once

#include "printing/ui/PrintMenu.h"

#include <QObject>

#include <memory>

class QWidget;

namespace vantora {

class DealerPanel;
class Dialogs;
class SettingsStore;
class Summary;

// The summary window's menu bar: "File" (mnuSumFile) with Print Preview…,
// Print… and Save as PDF… of the quote, the page the line printer builds from
// the summary page, as "Print" (Command2) prints it. The window's controls move
// below the bar and keep their design places there.
class QuotePrintMenu : public QObject, private PrintoutSource
{
    Q_OBJECT
public:
    // The settings store keeps the folder of the last PDF file.
    QuotePrintMenu(QWidget& window, Summary& summary, const DealerPanel& dealerPanel, Dialogs& dialogs,
                   SettingsStore& settings);
    ~QuotePrintMenu() override;

    PrintMenu& menu() { return *m_menu; }

private:
    PrintedPage printout() override;
    PrintoutTexts texts() const override;

    Summary& m_summary;
    const DealerPanel& m_dealerPanel;
    std::unique_ptr<PrintMenu> m_menu;
};

} // namespace vantora
