#include "summary/ui/QuotePrintMenu.h"

#include "help/HelpMenu.h"
#include "platform/ui/MenuArea.h"
#include "summary/Summary.h"

#include <QMenu>
#include <QMenuBar>
#include <QWidget>

namespace vantora {

QuotePrintMenu::QuotePrintMenu(QWidget& window, Summary& summary, const DealerPanel& dealerPanel,
                               Dialogs& dialogs, SettingsStore& settings)
    : QObject(&window), m_summary(summary), m_dealerPanel(dealerPanel)
{
    PrintoutSource& source = *this;
    m_menu = std::make_unique<PrintMenu>(window, source, dialogs, settings, summary.format(),
                                         QStringLiteral("Quote"));
    m_menu->menuBar()->setObjectName(QStringLiteral("mnuSum"));
    m_menu->fileMenu()->setObjectName(QStringLiteral("mnuSumFile"));
    putBelowMenuBar(window, *m_menu->menuBar());
}

QuotePrintMenu::~QuotePrintMenu() = default;

PrintedPage QuotePrintMenu::printout()
{
    return summaryPrintout(m_summary.printInput(m_dealerPanel.lines())).printer.page();
}

} // namespace vantora
