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
    m_menu = std::make_unique<PrintMenu>(window, source, dialogs, settings, summary.format());
    m_menu->menuBar()->setObjectName(QStringLiteral("mnuSum"));
    m_menu->fileMenu()->setObjectName(QStringLiteral("mnuSumFile"));
    putBelowMenuBar(window, *m_menu->menuBar());
}

QuotePrintMenu::~QuotePrintMenu() = default;

PrintedPage QuotePrintMenu::printout()
{
    return summaryPrintout(m_summary.printInput(m_dealerPanel.lines())).printer.page();
}

PrintoutTexts QuotePrintMenu::texts() const
{
    return {tr("Quote", "the print job and the name of the PDF file"),
            tr("The quote was not printed.\n\nIt could not be sent to the printer %1."),
            tr("The quote was not printed.\n\nIt could not be sent to %1."),
            tr("The quote was not saved.\n\n%1")};
}

} // namespace vantora
