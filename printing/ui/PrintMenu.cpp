#include "printing/ui/PrintMenu.h"

#include "platform/Dialogs.h"
#include "platform/ProgramLanguage.h"
#include "platform/SettingsStore.h"
#include "platform/SystemFormat.h"
#include "printing/qt/QtPagePrinters.h"

#include <QAction>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPaintEngine>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QStandardPaths>
#include <QWidget>

namespace vantora {

namespace {

const QString SettingsTitle = QStringLiteral("VANTORA");
const QString SettingsSection = QStringLiteral("Quote");
const QString FolderKey = QStringLiteral("PdfFolder");

QAction* action(QMenu* menu, const char* name, const QKeySequence& keys = {})
{
    auto* a = menu->addAction(QString());
    a->setObjectName(QString::fromLatin1(name));
    a->setShortcut(keys);
    return a;
}

} // namespace

PrintMenu::PrintMenu(QWidget& window, PrintoutSource& source, Dialogs& dialogs, SettingsStore& settings,
                     const SystemFormat& format, QObject* parent)
    : QObject(parent), m_window(window), m_source(source), m_dialogs(dialogs), m_settings(settings),
      m_format(format)
{
    m_bar = new QMenuBar(&window);
    m_file = m_bar->addMenu(QString());
    m_preview = action(m_file, "actPrintPreview");
    connect(m_preview, &QAction::triggered, this, &PrintMenu::preview);
    m_print = action(m_file, "actPrint", QKeySequence(Qt::CTRL | Qt::Key_P));
    connect(m_print, &QAction::triggered, this, &PrintMenu::printWithDialog);
    m_savePdf = action(m_file, "actSavePdf", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    connect(m_savePdf, &QAction::triggered, this, &PrintMenu::saveAsPdf);
    retranslate();
    m_bar->installEventFilter(this);
}

PrintMenu::~PrintMenu() = default;

void PrintMenu::retranslate()
{
    m_file->setTitle(tr("&File"));
    m_preview->setText(tr("Print Pre&view\u2026"));
    m_print->setText(tr("&Print\u2026"));
    m_savePdf->setText(tr("Save as &PDF\u2026"));
}

bool PrintMenu::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_bar && event->type() == QEvent::LanguageChange)
        retranslate();
    return QObject::eventFilter(watched, event);
}

void PrintMenu::drawOn(QPrinter* printer)
{
    // The preview draws its sheets through a picture engine of its own; a
    // printer with any other engine is the preview's Print button sending the
    // page to the printer or file the dealer chose there.
    if (printer->paintEngine() && printer->paintEngine()->type() == QPaintEngine::Picture) {
        drawPage(*printer, m_page, m_fonts);
        return;
    }
    m_notPrinted = printOn(*printer, m_source.texts());
}

void PrintMenu::preview()
{
    m_page = m_source.printout();
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(m_source.texts().documentName);
    QPrintPreviewDialog dialog(&printer, &m_window);
    dialog.setObjectName(QStringLiteral("PrintPreview"));
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this, &PrintMenu::drawOn);
    // The preview's own Print button prints the page and closes the preview.
    m_notPrinted.reset();
    if (dialog.exec() == QDialog::Accepted)
        tellNotPrinted(m_notPrinted);
}

void PrintMenu::printWithDialog()
{
    const PrintoutTexts texts = m_source.texts();
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(texts.documentName);
    QPrintDialog dialog(&printer, &m_window);
    dialog.setObjectName(QStringLiteral("PrintDialog"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_page = m_source.printout();
    tellNotPrinted(printOn(printer, texts));
}

std::optional<QString> PrintMenu::printOn(QPrinter& printer, const PrintoutTexts& texts)
{
    // "Print to File" is written as Save as PDF writes: complete or not at all,
    // with the reason when the disk is full or the folder cannot be written.
    // Qt's own file output would leave a half file and report nothing.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        PdfPagePrinter pdf(printer.outputFileName(), printer.pageLayout());
        pdf.setDocumentName(texts.documentName);
        pdf.setFonts(m_fonts);
        const PrintResult result = pdf.print(m_page);
        if (result.printed)
            return std::nullopt;
        return texts.notWrittenToFile.arg(result.error);
    }
    const DrawnPage drawn = drawPage(printer, m_page, m_fonts);
    if (drawn.drawn && printer.printerState() != QPrinter::Error)
        return std::nullopt;
    return texts.notSentToPrinter.arg(printer.printerName());
}

void PrintMenu::tellNotPrinted(const std::optional<QString>& message)
{
    if (message)
        m_dialogs.message(*message, tr("Print"), MessageIcon::Warning);
}

QPageSize::PageSizeId PrintMenu::pdfPaper(const QLocale& locale)
{
    return locale.measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter : QPageSize::A4;
}

QString PrintMenu::proposedPdfPath() const
{
    QString folder = m_settings.value(SettingsTitle, SettingsSection, FolderKey, QString());
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The date in the program's language (the default locale follows it).
    const QString name =
        tr("%1 %2.pdf", "document name, date")
            .arg(m_source.texts().documentName, fileNameDate(m_format.now().date(), QLocale()));
    return QDir(folder).filePath(name);
}

std::optional<QString> PrintMenu::askPdfPath(const QString& title)
{
    return saveFileNameWithSuffix(m_dialogs, title, proposedPdfPath(), tr("PDF files (*.pdf)"),
                                  QLatin1String("pdf"));
}

QPageLayout PrintMenu::pdfLayout() const
{
    return paperLayout(pdfPaper(m_paperLocale));
}

std::optional<QByteArray> PrintMenu::pdfOfPrintout()
{
    m_page = m_source.printout();
    PdfPagePrinter pdf(QString(), pdfLayout());
    pdf.setDocumentName(m_source.texts().documentName);
    pdf.setFonts(m_fonts);
    return pdf.bytes(m_page);
}

void PrintMenu::pdfSaved(const QString& path)
{
    m_settings.setValue(SettingsTitle, SettingsSection, FolderKey, QFileInfo(path).absolutePath());
}

void PrintMenu::saveAsPdf()
{
    const std::optional<QString> path = askPdfPath(tr("Save as PDF"));
    if (!path)
        return;
    const PrintoutTexts texts = m_source.texts();
    m_page = m_source.printout();
    PdfPagePrinter pdf(*path, pdfLayout());
    pdf.setDocumentName(texts.documentName);
    pdf.setFonts(m_fonts);
    const PrintResult result = pdf.print(m_page);
    if (!result.printed) {
        m_dialogs.message(texts.notSaved.arg(result.error), tr("Save as PDF"), MessageIcon::Warning);
        return;
    }
    pdfSaved(*path);
}

} // namespace vantora
