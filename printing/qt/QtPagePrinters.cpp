/*
 * Turns a laid-out PrintedPage into paint on a paged device. drawPage fits each font to the device
 * once and gives each line the height of its tallest font. It then splits the lines into sheets
 * and draws runs by column inside margins no smaller than sheetMargins. DefaultPagePrinter draws
 * into a temporary PDF laid out for the default printer and submits it to CUPS as one job.
 * PdfPagePrinter draws into a file or into memory and keeps the drawn result of its last success.
 */
#include "printing/qt/QtPagePrinters.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>
#include <QTemporaryDir>

#include <cups/cups.h>

#include <algorithm>

namespace vantora {

namespace {

// A quarter of an inch beside the columns, an eighth above and below the lines.
constexpr qreal SideMargin = 18;     // points
constexpr qreal TopBottomMargin = 9; // points

struct FontOnDevice
{
    QFont font;
    qreal column = 0; // width of one column
    qreal ascent = 0;
    qreal height = 0;   // from one line to the next: ascent and descent, no leading
    bool cells = false; // the face's characters differ in width: one character a column
};

FontOnDevice onDevice(const ResolvedFont& resolved, QPaintDevice* device)
{
    FontOnDevice result;
    QFont font = resolved.font;
    // Without hinting or kerning, glyph advances are not fitted to the device's pixels or to
    // letter pairs, so the measured columns match where the glyphs land.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    result.font = QFont(font, device);
    const QFontMetricsF metrics(result.font, device);
    result.column = metrics.horizontalAdvance(QLatin1Char('0'));
    result.ascent = metrics.ascent();
    result.height = metrics.ascent() + metrics.descent();
    result.cells = !resolved.fixedPitch;
    return result;
}

// Leading blanks only move the start, and a run of nothing but blanks draws nothing. A fixed-pitch
// face draws the rest as one text. Any other face draws each non-blank character alone, centred in
// its column cell, so that columns still line up.
void drawRun(QPainter& painter, const FontOnDevice& font, QPointF origin, const PrintedRun& run)
{
    qsizetype blanks = 0;
    while (blanks < run.text.size() && run.text.at(blanks) == QLatin1Char(' '))
        ++blanks;
    if (blanks == run.text.size())
        return;
    painter.setFont(font.font);
    // Columns count from 1: column 15 with a 6-pixel column starts 14 × 6 = 84 pixels right of the
    // origin.
    const qreal left = origin.x() + (run.column - 1) * font.column;
    if (!font.cells) {
        painter.drawText(QPointF(left + blanks * font.column, origin.y()), run.text.mid(blanks));
        return;
    }
    const QFontMetricsF metrics(font.font, painter.device());
    for (qsizetype k = blanks; k < run.text.size(); ++k) {
        const QChar c = run.text.at(k);
        if (c == QLatin1Char(' '))
            continue;
        const qreal width = metrics.horizontalAdvance(c);
        painter.drawText(QPointF(left + k * font.column + (font.column - width) / 2, origin.y()), QString(c));
    }
}

} // namespace

// Each side keeps the printer's margin where that margin is larger: a left margin of 12 points
// becomes 18, and one of 24 stays 24.
QMarginsF sheetMargins(const QMarginsF& printerMargins)
{
    return QMarginsF(
        std::max(printerMargins.left(), SideMargin), std::max(printerMargins.top(), TopBottomMargin),
        std::max(printerMargins.right(), SideMargin), std::max(printerMargins.bottom(), TopBottomMargin));
}

QPageLayout paperLayout(QPageSize::PageSizeId paper, const QMarginsF& printerMargins)
{
    return QPageLayout(QPageSize(paper), QPageLayout::Portrait, printerMargins, QPageLayout::Point);
}

// A printer-default font resolves to Courier New, and a size of zero or less reads as 10 points,
// so a default font without a size becomes Courier New 10.
ResolvedFont printerFont(const DesignFonts& fonts, const PrintFont& font)
{
    if (font.isPrinterDefault() || font.size <= 0)
        return fonts.resolve(font.isPrinterDefault() ? QStringLiteral("Courier New") : font.name,
                             font.size > 0 ? font.size : 10);
    return fonts.resolve(font.name, font.size);
}

// When the painter cannot begin, the result comes back with drawn unset. When a new device page
// cannot be started, painting stops there. Otherwise drawn is whether the painter ended without
// error.
DrawnPage drawPage(QPagedPaintDevice& device, const PrintedPage& page, const DesignFonts& fonts)
{
    DrawnPage result;
    QPainter painter;
    if (!painter.begin(&device))
        return result;
    painter.setPen(Qt::black);

    QList<QPair<PrintFont, FontOnDevice>> known;
    const auto fontFor = [&](const PrintFont& font) -> const FontOnDevice& {
        for (const auto& k : known) {
            if (k.first == font)
                return k.second;
        }
        const ResolvedFont face = printerFont(fonts, font);
        known.append({font, onDevice(face, &device)});
        // Column pixels times 72 over the logical dpi gives points: 100 pixels at 1200 dpi is 6
        // points.
        result.fonts.append({font, face, known.last().second.column * 72.0 / device.logicalDpiX()});
        return known.last().second;
    };

    // The device draws inside its layout's margins; the sheet's own margins may
    // ask for more room.
    const QPageLayout layout = device.pageLayout();
    const QMarginsF have = layout.margins(QPageLayout::Point);
    const QMarginsF want = sheetMargins(have);
    const qreal pixelsPerPoint = device.logicalDpiY() / 72.0;
    // The painter's origin already sits inside the device's margins, so only the extra room is
    // added: 12 points had against 18 wanted shifts the origin by 6 points, which is 100 pixels at
    // 1200 dpi.
    const QPointF origin((want.left() - have.left()) * pixelsPerPoint,
                         (want.top() - have.top()) * pixelsPerPoint);
    const qreal sheetHeight =
        (layout.fullRectPoints().height() - want.top() - want.bottom()) * pixelsPerPoint;

    QList<double> heights;
    QList<double> ascents;
    // The line's own font counts even when no run uses it, so a line without runs still takes that
    // font's height.
    for (const PrintedLine& line : page.lines) {
        qreal height = fontFor(line.font).height;
        qreal ascent = fontFor(line.font).ascent;
        for (const PrintedRun& run : line.runs) {
            height = std::max(height, fontFor(run.font).height);
            ascent = std::max(ascent, fontFor(run.font).ascent);
        }
        heights.append(height);
        ascents.append(ascent);
    }
    result.sheets = sheetStarts(page, heights, sheetHeight);

    qreal top = 0;
    for (int i = 0; i < page.lines.size(); ++i) {
        // The first line is on the page the painter opened, so it never asks for a new one; each
        // new sheet starts again at its top.
        if (i > 0 && result.sheets.contains(i)) {
            if (!device.newPage()) {
                painter.end();
                return result;
            }
            top = 0;
        }
        for (const PrintedRun& run : page.lines.at(i).runs)
            drawRun(painter, fontFor(run.font), origin + QPointF(0, top + ascents.at(i)), run);
        top += heights.at(i);
    }
    result.drawn = painter.end();
    return result;
}

DefaultPagePrinter::DefaultPagePrinter(QString documentName) : m_documentName(std::move(documentName)) {}

// These are cleared first, so after any failure they read as empty and 0.
PrintResult DefaultPagePrinter::print(const PrintedPage& page)
{
    m_lastPrinter.clear();
    m_lastJob = 0;

    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return PrintResult::failure(QCoreApplication::translate(
            "PagePrinters", "Nothing was printed: no default printer is set up."));
    const QString name = info.printerName();

    // The page is drawn for the printer's paper and margins into a PDF file,
    // which the print queue then takes as one job. Handing the job over here,
    // rather than leaving it to Qt, lets a refused job be told as such.
    QPageLayout layout;
    {
        // This printer is made only to read the default printer's paper and margins; it is gone
        // before the PDF printer is set up.
        QPrinter native(info, QPrinter::HighResolution);
        layout = native.pageLayout();
    }
    QTemporaryDir folder;
    if (!folder.isValid())
        return PrintResult::failure(QCoreApplication::translate(
            "PagePrinters", "Nothing was printed: no room for the printout in the temporary folder."));
    const QString file = folder.filePath(QStringLiteral("printout.pdf"));

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    printer.setDocName(m_documentName);
    printer.setPageLayout(layout);
    const DrawnPage drawn = drawPage(printer, page, m_fonts);
    if (!drawn.drawn || printer.printerState() == QPrinter::Error || QFileInfo(file).size() == 0)
        return PrintResult::failure(
            QCoreApplication::translate(
                "PagePrinters", "Nothing was printed: the page for the printer %1 could not be prepared.")
                .arg(name));

    // A name may carry an instance after a slash: "office/draft" gives queue "office" and instance
    // "draft". Without a slash the instance is empty and is passed as null.
    const QByteArray queue = name.section(QLatin1Char('/'), 0, 0).toLocal8Bit();
    const QByteArray instance = name.section(QLatin1Char('/'), 1).toLocal8Bit();
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.constData(),
                                         instance.isEmpty() ? nullptr : instance.constData());
    cups_option_t* options = nullptr;
    int optionCount = 0;
    // The destination's saved options are copied into the job, because the job is submitted to the
    // queue by name alone; the destination is freed after copying.
    if (dest) {
        for (int i = 0; i < dest->num_options; ++i)
            optionCount = cupsAddOption(dest->options[i].name, dest->options[i].value, optionCount, &options);
        cupsFreeDests(1, dest);
    }
    // The paper is added after the saved options, and cupsAddOption replaces an option of the same
    // name, so the page's own paper wins.
    const QByteArray media = printer.pageLayout().pageSize().key().toLocal8Bit();
    if (!media.isEmpty())
        optionCount = cupsAddOption("media", media.constData(), optionCount, &options);
    const int job = cupsPrintFile2(CUPS_HTTP_DEFAULT, queue.constData(), QFile::encodeName(file).constData(),
                                   m_documentName.toUtf8().constData(), optionCount, options);
    cupsFreeOptions(optionCount, options);
    // cupsPrintFile2 gives 0 when the job was not taken; CUPS's last error text goes into the
    // message.
    if (job <= 0) {
        return PrintResult::failure(
            QCoreApplication::translate("PagePrinters",
                                        "Nothing was printed: the printer %1 did not take the job (%2).")
                .arg(name, QString::fromUtf8(cupsLastErrorString())));
    }
    m_lastPrinter = QString::fromLocal8Bit(queue);
    m_lastJob = job;
    return PrintResult::success();
}

PdfPagePrinter::PdfPagePrinter(QString filePath, QPageLayout layout)
    : m_filePath(std::move(filePath)), m_layout(std::move(layout))
{
}

DrawnPage PdfPagePrinter::drawInto(QIODevice& device, const PrintedPage& page)
{
    QPdfWriter writer(&device);
    writer.setTitle(m_documentName);
    writer.setCreator(QStringLiteral("VANTORA"));
    writer.setResolution(1200);
    QPageLayout layout = m_layout;
    // With no minimum, setMargins cannot refuse the sheet margins for lying under it.
    layout.setMinimumMargins(QMarginsF());
    layout.setMargins(sheetMargins(m_layout.margins(QPageLayout::Point)));
    writer.setPageLayout(layout);
    return drawPage(writer, page, m_fonts);
}

// The page goes to a temporary file that is renamed into place only when it was drawn and written
// whole. m_drawn is reset first and set only on success.
PrintResult PdfPagePrinter::print(const PrintedPage& page)
{
    m_drawn = DrawnPage();
    const auto failure = [&](const QString& reason) {
        return PrintResult::failure(
            QCoreApplication::translate("PagePrinters", "The page could not be written to %1: %2.")
                .arg(m_filePath, reason));
    };
    QSaveFile file(m_filePath);
    if (!file.open(QIODevice::WriteOnly))
        return failure(file.errorString());
    const DrawnPage drawn = drawInto(file, page);
    // The bytes are flushed before the commit: a commit that has to flush them
    // itself does not notice a write that stopped half-way (a full disk) and
    // would put the half file in place.
    if (drawn.drawn && file.error() == QFileDevice::NoError)
        file.flush();
    if (!drawn.drawn || file.error() != QFileDevice::NoError) {
        const QString reason =
            file.error() != QFileDevice::NoError
                ? file.errorString()
                : QCoreApplication::translate("PagePrinters", "the page could not be drawn");
        file.cancelWriting();
        return failure(reason);
    }
    if (!file.commit())
        return failure(file.errorString());
    m_drawn = drawn;
    return PrintResult::success();
}

// Draws the same page into memory: nullopt when drawing fails, and m_drawn, reset first, is set
// only on success.
std::optional<QByteArray> PdfPagePrinter::bytes(const PrintedPage& page)
{
    m_drawn = DrawnPage();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    const DrawnPage drawn = drawInto(buffer, page);
    if (!drawn.drawn)
        return std::nullopt;
    m_drawn = drawn;
    return buffer.data();
}

} // namespace vantora
