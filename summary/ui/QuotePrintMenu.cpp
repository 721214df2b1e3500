/*
 * Builds the summary window's File menu through a PrintMenu, with this object as its
 * PrintoutSource. printout() draws the quote from the summary's print input and the dealer panel's
 * lines, and texts() supplies the job name and failure messages. The extra entry runs
 * saveAsPdfWithSheets(): choose the sheets, choose a path, then writeWithSheets() merges the
 * quote's PDF with the sheets. The entry's text is set again whenever the menu bar receives a
 * LanguageChange.
 */
#include "summary/ui/QuotePrintMenu.h"

#include "help/HelpMenu.h"
#include "platform/Dialogs.h"
#include "platform/ui/MenuArea.h"
#include "summary/Summary.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

namespace vantora {

QuotePrintMenu::QuotePrintMenu(QWidget& window, Summary& summary, const DealerPanel& dealerPanel,
                               Dialogs& dialogs, SettingsStore& settings)
    : QObject(&window), m_summary(summary), m_dealerPanel(dealerPanel), m_dialogs(dialogs)
{
    PrintoutSource& source = *this;
    m_menu = std::make_unique<PrintMenu>(window, source, dialogs, settings, summary.format());
    m_menu->menuBar()->setObjectName(QStringLiteral("mnuSum"));
    m_menu->fileMenu()->setObjectName(QStringLiteral("mnuSumFile"));
    // The entry is added with empty text, and retranslate() just below gives it its text in the
    // current language.
    m_withSheets = m_menu->fileMenu()->addAction(QString());
    m_withSheets->setObjectName(QStringLiteral("actSavePdfSheets"));
    connect(m_withSheets, &QAction::triggered, this, &QuotePrintMenu::saveAsPdfWithSheets);
    retranslate();
    // The filter watches the menu bar, because that is the object whose LanguageChange
    // retranslate() answers.
    m_menu->menuBar()->installEventFilter(this);
    putBelowMenuBar(window, *m_menu->menuBar());
}

void QuotePrintMenu::retranslate()
{
    m_withSheets->setText(tr("Save as PDF with &Data Sheets\u2026"));
}

bool QuotePrintMenu::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_menu->menuBar() && event->type() == QEvent::LanguageChange)
        retranslate();
    return QObject::eventFilter(watched, event);
}

QuotePrintMenu::~QuotePrintMenu() = default;

void QuotePrintMenu::saveAsPdfWithSheets()
{
    const QString title = tr("Save as PDF with Data Sheets");
    const std::optional<QList<DataSheet>> sheets = chooseDataSheets(m_dialogs, title, m_summary.dataSheets());
    // Cancelling the sheet list, or the file dialog after it, returns before anything is drawn or
    // written.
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
    // The quote's page is drawn as PDF bytes first. If that fails, no file is written, and a
    // warning is shown instead of the merge.
    const std::optional<QByteArray> quote = m_menu->pdfOfPrintout();
    if (!quote) {
        m_dialogs.message(tr("The quote was not saved.\n\nIts page could not be drawn."), title,
                          MessageIcon::Warning);
        return false;
    }
    const QuoteWithSheets result = writeQuoteWithSheets(*quote, texts().documentName, sheets, path);
    // writeQuoteWithSheets() can report a message about the sheets or the file even when it has
    // written the file, so the message is shown independently of the result.
    if (!result.message.isEmpty())
        m_dialogs.message(result.message, title, result.icon);
    // Only a written file is reported to pdfSaved(), which is what remembers the folder.
    if (result.written)
        m_menu->pdfSaved(path);
    return result.written;
}

PrintedPage QuotePrintMenu::printout()
{
    return summaryPrintout(m_summary.printInput(m_dealerPanel.lines())).printer.page();
}

PrintoutTexts QuotePrintMenu::texts() const
{
    return {tr("Quote", "the print job and the name of the PDF file"),
            tr("The quote was not printed.\n\nIt could not be sent to the printer %1."),
            tr("The quote was not printed.\n\n%1"), tr("The quote was not saved.\n\n%1")};
}

} // namespace vantora
