/*
 * Gives the summary page's menu bar for printing a quote, and acts itself as the PrintoutSource
 * the PrintMenu asks for the page. printout() builds the page from the app state and the summary
 * page and holds on to the SUBTOT2 that comes with it. printed() then writes that value into the
 * state, so it has an effect only after a printout has been built.
 */
#include "summary/ui/QuoteMenu.h"

#include "guide/AppState.h"
#include "platform/SettingsStore.h"
#include "platform/ui/MenuArea.h"
#include "summary/Print.h"

#include <QMenu>
#include <QMenuBar>
#include <QWidget>

namespace vantora {

QuoteMenu::QuoteMenu(QWidget& window, AppState& state, SummaryPage& page, SettingsStore* settings)
    : QObject(&window), m_state(state), m_page(page)
{
    // Without a settings store the menu makes one and owns it for as long as the menu lives.
    if (!settings) {
        m_ownSettings = std::make_unique<SettingsStore>();
        settings = m_ownSettings.get();
    }
    PrintoutSource& source = *this;
    m_menu = std::make_unique<PrintMenu>(window, source, state.dialogs, *settings, QStringLiteral("Quote"));
    m_menu->menuBar()->setObjectName(QStringLiteral("mnuSum"));
    m_menu->fileMenu()->setObjectName(QStringLiteral("mnuSumFile"));
    putBelowMenuBar(window, *m_menu->menuBar());
}

QuoteMenu::~QuoteMenu() = default;

PrintedPage QuoteMenu::printout()
{
    const SummaryPrintout out = summaryPrintout(summaryPrintInput(m_state, m_page));
    m_SUBTOT2 = out.SUBTOT2;
    return out.printer.page();
}

void QuoteMenu::printed()
{
    // While printout() has not yet run, there is no held value and the state's SUBTOT2 is left as
    // it is.
    if (m_SUBTOT2)
        m_state.SUBTOT2 = *m_SUBTOT2;
}

} // namespace vantora
