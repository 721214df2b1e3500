#pragma once

#include "platform/fonts/DesignFonts.h"
#include "printing/LinePrinter.h"

#include <QByteArray>
#include <QLocale>
#include <QObject>
#include <QPageLayout>
#include <QPageSize>
#include <QString>

#include <optional>

class QAction;
class QMenu;
class QMenuBar;
class QPrinter;
class QWidget;

namespace vantora {

class Dialogs;
class SettingsStore;
class SystemFormat;

// What a print menu says about its printout, in the program's language.
struct PrintoutTexts
{
    QString documentName;     // the print job and the PDF file: "Quote"
    QString notSentToPrinter; // %1 the printer: "The quote was not printed. ..."
    QString notWrittenToFile; // %1 why the file the print dialog chose was not written
    QString notSaved;         // %1 the reason the PDF file was not written
};

// What a print menu prints: the page as the line printer lays it out at the
// moment the dealer asks.
class PrintoutSource
{
public:
    virtual ~PrintoutSource() = default;

    virtual PrintedPage printout() = 0;
    // The names and messages of the printout, asked for when they are needed.
    virtual PrintoutTexts texts() const = 0;
};

// A window's "File" menu for one printout: "Print Preview…" (Qt's print
// preview), "Print…" (Qt's print dialog: printer, copies, paper) and "Save as
// PDF…". All three draw the page with drawPage(), as the default printer does,
// so the preview shows what the paper and the file get.
//
// Save as PDF proposes "<document> <date>.pdf", dated by the system's clock
// (yyyy-MM-dd in English, the short date of the program's language otherwise),
// in the folder last used
// (remembered in the settings store per user, under Quote\PdfFolder), else in
// the user's documents folder; the paper is US Letter where the locale
// measures in inches and feet and A4 elsewhere. The file is written under a
// temporary name and renamed into place when complete; a file that cannot be
// written is reported with its name and the reason and leaves nothing behind.
// The same holds for "Print to File (PDF)" in the print dialog, from Print…
// and from the preview's Print button; a printer that does not take the page
// is reported too.
//
// The menu's texts follow the program's language (a LanguageChange of the
// menu bar sets them again).
class PrintMenu : public QObject
{
    Q_OBJECT
public:
    PrintMenu(QWidget& window, PrintoutSource& source, Dialogs& dialogs, SettingsStore& settings,
              const SystemFormat& format, QObject* parent = nullptr);
    ~PrintMenu() override;

    QMenuBar* menuBar() const { return m_bar; }
    QMenu* fileMenu() const { return m_file; }

    void preview();
    void printWithDialog();
    void saveAsPdf();

    // The paper of PDF files for a locale.
    static QPageSize::PageSizeId pdfPaper(const QLocale& locale);
    // The locale whose measurements choose the paper of PDF files: the
    // system's, whatever language the program's texts are in.
    void setPaperLocale(const QLocale& locale) { m_paperLocale = locale; }
    // The sheet of PDF files: pdfPaper() of that locale.
    QPageLayout pdfLayout() const;
    // The path Save as PDF proposes today.
    QString proposedPdfPath() const;

    // The steps of saving the printout as a PDF, for commands that write it
    // with more: the file chosen in a file dialog with this title, starting at
    // proposedPdfPath(), with ".pdf" added unless its name ends in it
    // (std::nullopt when cancelled); the printout as the PDF
    // file gets it, in memory (std::nullopt when it cannot be drawn); and,
    // once the file is written, its folder remembered.
    std::optional<QString> askPdfPath(const QString& title);
    std::optional<QByteArray> pdfOfPrintout();
    void pdfSaved(const QString& path);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void drawOn(QPrinter* printer);
    // Prints m_page on the printer, or writes it to the file it prints to:
    // the message to show when it was not printed.
    std::optional<QString> printOn(QPrinter& printer, const PrintoutTexts& texts);
    void tellNotPrinted(const std::optional<QString>& message);
    void retranslate();

    QWidget& m_window;
    PrintoutSource& m_source;
    Dialogs& m_dialogs;
    SettingsStore& m_settings;
    const SystemFormat& m_format;
    DesignFonts m_fonts;
    QLocale m_paperLocale = QLocale::system();
    PrintedPage m_page;                  // the page of the preview on show
    std::optional<QString> m_notPrinted; // what the preview's Print could not do
    QMenuBar* m_bar = nullptr;
    QMenu* m_file = nullptr;
    QAction* m_preview = nullptr;
    QAction* m_print = nullptr;
    QAction* m_savePdf = nullptr;
};

} // namespace vantora
