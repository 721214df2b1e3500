#pragma once

#include "platform/fonts/DesignFonts.h"
#include "printing/LinePrinter.h"
#include "printing/PagePrinter.h"

#include <QByteArray>
#include <QObject>
#include <QPageLayout>
#include <QPageSize>
#include <QString>

#include <optional>

class QAction;
class QLocale;
class QMenu;
class QMenuBar;
class QPrinter;
class QWidget;

namespace vantora {

class Dialogs;
class SettingsStore;
class SystemFormat;

// What a print menu prints: the page as the line printer lays it out at the
// moment the dealer asks.
class PrintoutSource
{
public:
    virtual ~PrintoutSource() = default;

    virtual PrintedPage printout() = 0;
};

// A window's "File" menu for one printout: "Print Preview…" (Qt's print
// preview), "Print…" (Qt's print dialog: printer, copies, paper) and "Save as
// PDF…". All three draw the page with drawPage(), as the default printer does,
// so the preview shows what the paper and the file get.
//
// Save as PDF proposes "<document> <yyyy-MM-dd>.pdf", dated by the system's
// clock, in the folder last used
// (remembered in the settings store per user, under Quote\PdfFolder), else in
// the user's documents folder; the paper is US Letter where the locale
// measures in inches and feet and A4 elsewhere. The file is written under a
// temporary name and renamed into place when complete; a file that cannot be
// written is reported with its name and the reason and leaves nothing behind.
// The same holds for "Print to File (PDF)" in the print dialog, from Print…
// and from the preview's Print button; a printer that does not take the page
// is reported too.
class PrintMenu : public QObject
{
    Q_OBJECT
public:
    // documentName names the print job and the PDF file ("Quote").
    PrintMenu(QWidget& window, PrintoutSource& source, Dialogs& dialogs, SettingsStore& settings,
              const SystemFormat& format, const QString& documentName, QObject* parent = nullptr);
    ~PrintMenu() override;

    QMenuBar* menuBar() const { return m_bar; }
    QMenu* fileMenu() const { return m_file; }

    void preview();
    void printWithDialog();
    void saveAsPdf();

    // The paper of PDF files for a locale.
    static QPageSize::PageSizeId pdfPaper(const QLocale& locale);
    // The sheet of PDF files here: pdfPaper() of the system's locale.
    static QPageLayout pdfLayout();
    // The path Save as PDF proposes today.
    QString proposedPdfPath() const;

    // The steps of saving the printout as a PDF, for commands that write it
    // with more: the file chosen in a file dialog with this title, starting at
    // proposedPdfPath(), with ".pdf" added unless its name ends in it
    // (asking before that replaces a file; std::nullopt when cancelled); the printout as the PDF
    // file gets it, in memory (std::nullopt when it cannot be drawn); and,
    // once the file is written, its folder remembered.
    std::optional<QString> askPdfPath(const QString& title);
    std::optional<QByteArray> pdfOfPrintout();
    void pdfSaved(const QString& path);

private:
    void drawOn(QPrinter* printer);
    // Prints m_page on the printer, or writes it to the file it prints to.
    PrintResult printOn(QPrinter& printer);
    // The message for a page that was not printed; nothing when it was.
    void tellNotPrinted(const PrintResult& result);

    QWidget& m_window;
    PrintoutSource& m_source;
    Dialogs& m_dialogs;
    SettingsStore& m_settings;
    const SystemFormat& m_format;
    QString m_documentName;
    DesignFonts m_fonts;
    PrintedPage m_page;    // the page of the preview on show
    PrintResult m_printed; // what became of the preview's Print
    QMenuBar* m_bar = nullptr;
    QMenu* m_file = nullptr;
};

} // namespace vantora
