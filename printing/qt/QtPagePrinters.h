#pragma once

#include "platform/fonts/DesignFonts.h"
#include "printing/PagePrinter.h"

#include <QList>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QString>

#include <optional>

class QIODevice;
class QPagedPaintDevice;

namespace vantora {

// The room kept free at the edges of a sheet: the printer's own margins, but
// at least a quarter of an inch at the left and the right and an eighth of an
// inch at the top and the bottom (in points).
QMarginsF sheetMargins(const QMarginsF& printerMargins);

// A sheet of the given paper, upright, with the printer's own margins (none for a PDF file).
QPageLayout paperLayout(QPageSize::PageSizeId paper, const QMarginsF& printerMargins = QMarginsF());

// The face a printer font is drawn in: its design name resolved to a face with
// the same metrics. The printer's own default font, which the page never names,
// is Courier New 10 point, the font a Windows printer starts with.
ResolvedFont printerFont(const DesignFonts& fonts, const PrintFont& font);

// A page as drawn on paper: whether it was drawn, the first line of every
// sheet, and the face and column width (in points) of every font of the page.
struct DrawnPage
{
    struct Font
    {
        PrintFont font;
        ResolvedFont face;
        qreal column = 0;
    };

    bool drawn = false;
    QList<int> sheets;
    QList<Font> fonts;

    int sheetCount() const { return int(sheets.size()); }
};

// Draws the page on a printer or PDF writer, inside sheetMargins() of the
// device's page layout: every run at its column, lines one below the other,
// further sheets by the page's sheet rules (blocks kept together; see
// sheetStarts()). A line is as high as the ascent and descent of its largest
// font, without leading (Courier New 10 point: about 11.3 points). A column is
// as wide as the character "0" of the face actually drawn; where that face's
// characters differ in width, every character is drawn in a column of its own
// so that the columns still line up. The one drawing for the preview, the
// printer and PDF files.
DrawnPage drawPage(QPagedPaintDevice& device, const PrintedPage& page, const DesignFonts& fonts);

// The page on the platform's default printer, drawn with Qt's print support.
// A page that runs past the bottom of the sheet goes on on a further sheet.
// Reports a failure, and never success, when there is no default printer or
// the printer does not take the job.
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
    DesignFonts m_fonts;
};

// The page as a PDF file, drawn exactly as for the printer (on A4 paper unless
// told otherwise). The file is written under a temporary name and renamed into
// place only when it is complete: a failure leaves no file and no part of one,
// and an existing file as it was.
class PdfPagePrinter final : public PagePrinter
{
public:
    explicit PdfPagePrinter(QString filePath, QPageLayout layout = paperLayout(QPageSize::A4));

    void setDocumentName(const QString& name) { m_documentName = name; }
    void setFonts(const DesignFonts& fonts) { m_fonts = fonts; }

    PrintResult print(const PrintedPage& page) override;
    // The PDF the file would get, in memory (the file path is not used);
    // std::nullopt when the page could not be drawn.
    std::optional<QByteArray> bytes(const PrintedPage& page);

    // How the last page was drawn (nothing drawn when it was not written).
    const DrawnPage& lastDrawn() const { return m_drawn; }

private:
    DrawnPage drawInto(QIODevice& device, const PrintedPage& page);

    QString m_filePath;
    QPageLayout m_layout;
    QString m_documentName = QStringLiteral("VANTORA");
    DesignFonts m_fonts;
    DrawnPage m_drawn;
};

} // namespace vantora
