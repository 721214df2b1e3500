#pragma once

#include "printing/ui/PrintMenu.h"
#include "summary/DataSheets.h"

#include <QList>
#include <QObject>
#include <QString>

#include <memory>

class QAction;
class QWidget;

namespace vantora {

class DealerPanel;
class Dialogs;
class SettingsStore;
class Summary;

// The summary window's menu bar: "File" (mnuSumFile) with Print Preview…,
// Print… and Save as PDF… of the quote, the page the line printer builds from
// the summary page, as "Print" (Command2) prints it, and Save as PDF with Data
// Sheets… (actSavePdfSheets): the quote followed by the product documents of
// its items in one PDF. The window's controls move below the bar and keep
// their design places there.
class QuotePrintMenu : public QObject, private PrintoutSource
{
    Q_OBJECT
public:
    // The settings store keeps the folder of the last PDF file.
    QuotePrintMenu(QWidget& window, Summary& summary, const DealerPanel& dealerPanel, Dialogs& dialogs,
                   SettingsStore& settings);
    ~QuotePrintMenu() override;

    PrintMenu& menu() { return *m_menu; }

    // Save as PDF with Data Sheets…: the list of the quote's data sheets to
    // check (chooseDataSheets()), the file, then writeWithSheets().
    void saveAsPdfWithSheets();
    // The quote as it is now, followed by the sheets, as one PDF at path
    // (writeQuoteWithSheets()); what it has to say about the sheets or the
    // file is shown in one message under the title. True when it was written;
    // its folder is then remembered, as after Save as PDF.
    bool writeWithSheets(const QString& path, const QList<DataSheet>& sheets, const QString& title);

protected:
    // The menu entry's text follows the program's language (a LanguageChange
    // of the menu bar sets it again).
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    PrintedPage printout() override;
    PrintoutTexts texts() const override;
    void retranslate();

    Summary& m_summary;
    const DealerPanel& m_dealerPanel;
    Dialogs& m_dialogs;
    std::unique_ptr<PrintMenu> m_menu;
    QAction* m_withSheets = nullptr;
};

} // namespace vantora
