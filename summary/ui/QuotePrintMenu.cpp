#include "summary/ui/QuotePrintMenu.h"

#include "help/HelpMenu.h"
#include "platform/SettingsStore.h"
#include "platform/ui/MenuArea.h"
#include "summary/Summary.h"

#include <QMenu>
#include <QMenuBar>
#include <QWidget>

namespace vantora {

QuotePrintMenu::QuotePrintMenu(QWidget& window, Summary& summary, const DealerPanel& dealerPanel,
                               Dialogs& dialogs, SettingsStore* settings)
    : QObject(&window), m_summary(summary), m_dealerPanel(dealerPanel)
{
    if (!settings) {
        m_ownSettings = std::make_unique<SettingsStore>();
        settings = m_ownSettings.get();
    }
    PrintoutSource& source = *this;
    m_menu = std::make_unique<PrintMenu>(window, source, dialogs, *settings);
    m_menu->menuBar()->setObjectName(QStringLiteral("mnuSum"));
    m_menu->fileMenu()->setObjectName(QStringLiteral("mnuSumFile"));
    putBelowMenuBar(window, *m_menu->menuBar());
}

QuotePrintMenu::~QuotePrintMenu() = default;

PrintedPage QuotePrintMenu::printout()
{
    const SummaryPrintout out = summaryPrintout(m_summary.printInput(m_dealerPanel.lines()));
    m_secondTotal = out.secondTotal;
    return out.printer.page();
}

PrintoutTexts QuotePrintMenu::texts() const
{
    return {tr("Quote", "the print job and the name of the PDF file"),
            tr("The quote was not printed.\n\nIt could not be sent to the printer %1."),
            tr("The quote was not printed.\n\nIt could not be sent to %1."),
            tr("The quote was not saved.\n\n%1")};
}

void QuotePrintMenu::printed()
{
    if (m_secondTotal)
        m_summary.quotation().secondTotal = *m_secondTotal;
}

} // namespace vantora
