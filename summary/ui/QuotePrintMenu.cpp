#include "summary/ui/QuotePrintMenu.h"

#include "help/HelpMenu.h"
#include "platform/Dialogs.h"
#include "platform/ui/MenuArea.h"
#include "summary/Summary.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

namespace vantora {

QuotePrintMenu::QuotePrintMenu(QWidget& window, Summary& summary, const DealerPanel& dealerPanel,
                               Dialogs& dialogs, SettingsStore& settings)
    : QObject(&window), m_summary(summary), m_dealerPanel(dealerPanel), m_dialogs(dialogs)
{
    PrintoutSource& source = *this;
    m_menu = std::make_unique<PrintMenu>(window, source, dialogs, settings, summary.format(),
                                         QStringLiteral("Quote"));
    m_menu->menuBar()->setObjectName(QStringLiteral("mnuSum"));
    m_menu->fileMenu()->setObjectName(QStringLiteral("mnuSumFile"));
    QAction* withSheets = m_menu->fileMenu()->addAction(tr("Save as PDF with &Data Sheets\u2026"));
    withSheets->setObjectName(QStringLiteral("actSavePdfSheets"));
    connect(withSheets, &QAction::triggered, this, &QuotePrintMenu::saveAsPdfWithSheets);
    putBelowMenuBar(window, *m_menu->menuBar());
}

QuotePrintMenu::~QuotePrintMenu() = default;

void QuotePrintMenu::saveAsPdfWithSheets()
{
    const QString title = tr("Save as PDF with Data Sheets");
    const std::optional<QList<DataSheet>> sheets = chooseDataSheets(m_dialogs, title, m_summary.dataSheets());
    if (!sheets)
        return;
    const std::optional<QString> path = m_menu->askPdfPath(title);
    if (!path)
        return;
    writeWithSheets(*path, *sheets, title);
}

bool QuotePrintMenu::writeWithSheets(const QString& path, const QList<DataSheet>& sheets,
                                     const QString& title)
{
    const std::optional<QByteArray> quote = m_menu->pdfOfPrintout();
    if (!quote) {
        m_dialogs.message(tr("The quote was not saved.\n\nIts page could not be drawn."), title,
                          MessageIcon::Warning);
        return false;
    }
    const QuoteWithSheets result = writeQuoteWithSheets(*quote, tr("Quote"), sheets, path);
    if (!result.message.isEmpty())
        m_dialogs.message(result.message, title, result.icon);
    if (result.written)
        m_menu->pdfSaved(path);
    return result.written;
}

PrintedPage QuotePrintMenu::printout()
{
    return summaryPrintout(m_summary.printInput(m_dealerPanel.lines())).printer.page();
}

} // namespace vantora
