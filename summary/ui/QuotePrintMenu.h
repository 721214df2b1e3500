#pragma once

#include "printing/ui/PrintMenu.h"

#include <QObject>

#include <memory>
#include <optional>

class QWidget;

namespace vantora {

class DealerPanel;
class Dialogs;
class SettingsStore;
class Summary;

// The summary window's menu bar: "File" (mnuSumFile) with Print Preview…,
// Print… and Save as PDF… of the quote, the page the line printer builds from
// the summary page, as "Print" (Command2) prints it. A quote that was printed
// or saved leaves the second-option total as Command2 does. The window's controls move below
// the bar and keep their design places there.
class QuotePrintMenu : public QObject, private PrintoutSource
{
    Q_OBJECT
public:
    // The settings store of the user who runs the program keeps the folder of
    // the last PDF file, unless another store is given.
    QuotePrintMenu(QWidget& window, Summary& summary, const DealerPanel& dealerPanel, Dialogs& dialogs,
                   SettingsStore* settings = nullptr);
    ~QuotePrintMenu() override;

    PrintMenu& menu() { return *m_menu; }

private:
    PrintedPage printout() override;
    void printed() override;
    PrintoutTexts texts() const override;

    Summary& m_summary;
    const DealerPanel& m_dealerPanel;
    std::unique_ptr<SettingsStore> m_ownSettings;
    std::unique_ptr<PrintMenu> m_menu;
    std::optional<double> m_secondTotal; // of the last printout
};

} // namespace vantora
