#pragma once

#include "printing/PagePrinter.h"

#include <QString>

namespace vantora {

// The page on the platform's default printer, drawn with Qt's print support.
// A font the printer lacks gives way to a fixed-pitch font of the same size, so
// that the columns still line up. A page that runs past the bottom of the sheet
// goes on on a further sheet. Reports a failure, and never success, when there
// is no default printer or the printer does not take the job.
class DefaultPagePrinter final : public PagePrinter
{
public:
    explicit DefaultPagePrinter(QString documentName = QStringLiteral("VANTORA"));

    // The title of the print job, as the print queue shows it.
    void setDocumentName(const QString& name) { m_documentName = name; }

    PrintResult print(const PrintedPage& page) override;

    // The printer and the job number of the last printout handed over (0: none).
    QString lastPrinterName() const { return m_lastPrinter; }
    int lastJobId() const { return m_lastJob; }

private:
    QString m_documentName;
    QString m_lastPrinter;
    int m_lastJob = 0;
};

// The page as a PDF file, drawn exactly as for the printer, on A4 paper.
class PdfPagePrinter final : public PagePrinter
{
public:
    explicit PdfPagePrinter(QString filePath) : m_filePath(std::move(filePath)) {}

    PrintResult print(const PrintedPage& page) override;

private:
    QString m_filePath;
};

} // namespace vantora
