#include "printing/ui/PrintMenu.h"

#include "platform/Dialogs.h"
#include "platform/SettingsStore.h"
#include "platform/SystemFormat.h"
#include "printing/qt/QtPagePrinters.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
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

QAction* action(QMenu* menu, const char* name, const QString& text, const QKeySequence& keys = {})
{
    auto* a = menu->addAction(text);
    a->setObjectName(QString::fromLatin1(name));
    a->setShortcut(keys);
    return a;
}

} // namespace

PrintMenu::PrintMenu(QWidget& window, PrintoutSource& source, Dialogs& dialogs, SettingsStore& settings,
                     const SystemFormat& format, const QString& documentName, QObject* parent)
    : QObject(parent), m_window(window), m_source(source), m_dialogs(dialogs), m_settings(settings),
      m_format(format), m_documentName(documentName)
{
    m_bar = new QMenuBar(&window);
    m_file = m_bar->addMenu(QStringLiteral("&File"));
    connect(action(m_file, "actPrintPreview", QStringLiteral("Print Pre&view\u2026")), &QAction::triggered,
            this, &PrintMenu::preview);
    connect(action(m_file, "actPrint", QStringLiteral("&Print\u2026"), QKeySequence(Qt::CTRL | Qt::Key_P)),
            &QAction::triggered, this, &PrintMenu::printWithDialog);
    connect(action(m_file, "actSavePdf", QStringLiteral("Save as &PDF\u2026"),
                   QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P)),
            &QAction::triggered, this, &PrintMenu::saveAsPdf);
}

PrintMenu::~PrintMenu() = default;

void PrintMenu::drawOn(QPrinter* printer)
{
    // The preview draws its sheets through a picture engine of its own; a
    // printer with any other engine is the preview's Print button sending the
    // page to the printer or file the dealer chose there.
    if (printer->paintEngine() && printer->paintEngine()->type() == QPaintEngine::Picture) {
        drawPage(*printer, m_page, m_fonts);
        return;
    }
    m_printed = printOn(*printer);
}

void PrintMenu::preview()
{
    m_page = m_source.printout();
    m_printed = PrintResult::success();
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(m_documentName);
    QPrintPreviewDialog dialog(&printer, &m_window);
    dialog.setObjectName(QStringLiteral("PrintPreview"));
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this, &PrintMenu::drawOn);
    // The preview's own Print button prints the page and closes the preview.
    if (dialog.exec() == QDialog::Accepted)
        tellNotPrinted(m_printed);
}

void PrintMenu::printWithDialog()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(m_documentName);
    QPrintDialog dialog(&printer, &m_window);
    dialog.setObjectName(QStringLiteral("PrintDialog"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_page = m_source.printout();
    tellNotPrinted(printOn(printer));
}

PrintResult PrintMenu::printOn(QPrinter& printer)
{
    // "Print to File" is written as Save as PDF writes: complete or not at all,
    // with the reason when the disk is full or the folder cannot be written.
    // Qt's own file output would leave a half file and report nothing.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        PdfPagePrinter pdf(printer.outputFileName(), printer.pageLayout());
        pdf.setDocumentName(m_documentName);
        pdf.setFonts(m_fonts);
        return pdf.print(m_page);
    }
    const DrawnPage drawn = drawPage(printer, m_page, m_fonts);
    if (drawn.drawn && printer.printerState() != QPrinter::Error)
        return PrintResult::success();
    return PrintResult::failure(
        QCoreApplication::translate("PrintMenu", "It could not be sent to the printer %1.")
            .arg(printer.printerName()));
}

void PrintMenu::tellNotPrinted(const PrintResult& result)
{
    if (result.printed)
        return;
    m_dialogs.message(QCoreApplication::translate("PrintMenu", "The %1 was not printed.\n\n%2")
                          .arg(m_documentName.toLower(), result.error),
                      QStringLiteral("Print"), MessageIcon::Warning);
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
    const QString name =
        QStringLiteral("%1 %2.pdf").arg(m_documentName, m_format.now().date().toString(Qt::ISODate));
    return QDir(folder).filePath(name);
}

std::optional<QString> PrintMenu::askPdfPath(const QString& title)
{
    return saveFileNameWithSuffix(m_dialogs, title, proposedPdfPath(), QStringLiteral("PDF files (*.pdf)"),
                                  QLatin1String("pdf"));
}

QPageLayout PrintMenu::pdfLayout()
{
    return paperLayout(pdfPaper(QLocale()));
}

std::optional<QByteArray> PrintMenu::pdfOfPrintout()
{
    m_page = m_source.printout();
    PdfPagePrinter pdf(QString(), pdfLayout());
    pdf.setDocumentName(m_documentName);
    pdf.setFonts(m_fonts);
    return pdf.bytes(m_page);
}

void PrintMenu::pdfSaved(const QString& path)
{
    m_settings.setValue(SettingsTitle, SettingsSection, FolderKey, QFileInfo(path).absolutePath());
}

void PrintMenu::saveAsPdf()
{
    const std::optional<QString> path = askPdfPath(QStringLiteral("Save as PDF"));
    if (!path)
        return;
    m_page = m_source.printout();
    PdfPagePrinter pdf(*path, pdfLayout());
    pdf.setDocumentName(m_documentName);
    pdf.setFonts(m_fonts);
    const PrintResult result = pdf.print(m_page);
    if (!result.printed) {
        m_dialogs.message(
            QStringLiteral("The %1 was not saved.\n\n%2").arg(m_documentName.toLower(), result.error),
            QStringLiteral("Save as PDF"), MessageIcon::Warning);
        return;
    }
    pdfSaved(*path);
}

} // namespace vantora
