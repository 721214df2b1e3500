#include "printing/qt/QtPagePrinters.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>

#include <cups/cups.h>

#include <algorithm>

namespace vantora {

namespace {

// Every side of the sheet keeps at least a quarter of an inch free.
constexpr qreal MinimumMargin = 18; // points

// A printer font as Qt draws it. A named font that is not to be had, and whose
// stand-in is not fixed-pitch either, becomes the system's fixed-pitch font.
QFont qtFont(const PrintFont& font)
{
    if (font.isPrinterDefault())
        return QGuiApplication::font();
    QFont qt(font.name);
    qt.setPointSizeF(font.size);
    qt.setStyleHint(QFont::TypeWriter);
    const QFontInfo matched(qt);
    if (!matched.fixedPitch() && matched.family().compare(font.name, Qt::CaseInsensitive) != 0) {
        QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        fixed.setPointSizeF(font.size);
        return fixed;
    }
    return qt;
}

struct FontOnDevice
{
    QFont font;
    qreal column = 0; // width of one column
    qreal ascent = 0;
    qreal height = 0; // from one line to the next
};

FontOnDevice onDevice(const PrintFont& font, QPaintDevice* device)
{
    FontOnDevice result;
    result.font = QFont(qtFont(font), device);
    const QFontMetricsF metrics(result.font, device);
    result.column = QFontInfo(result.font).fixedPitch() ? metrics.horizontalAdvance(QLatin1Char(' '))
                                                        : metrics.averageCharWidth();
    result.ascent = metrics.ascent();
    result.height = metrics.lineSpacing();
    return result;
}

void setMargins(QPrinter& printer)
{
    QMarginsF margins = printer.pageLayout().margins(QPageLayout::Point);
    margins.setLeft(std::max(margins.left(), MinimumMargin));
    margins.setTop(std::max(margins.top(), MinimumMargin));
    margins.setRight(std::max(margins.right(), MinimumMargin));
    margins.setBottom(std::max(margins.bottom(), MinimumMargin));
    printer.setPageMargins(margins, QPageLayout::Point);
}

// Draws the page on a prepared printer: every run at its column in its own font,
// lines one below the other, a further sheet when the next line does not fit.
bool drawPage(QPrinter& printer, const PrintedPage& page)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    painter.setPen(Qt::black);

    QList<QPair<PrintFont, FontOnDevice>> fonts;
    const auto fontFor = [&](const PrintFont& font) -> const FontOnDevice& {
        for (const auto& known : fonts) {
            if (known.first == font)
                return known.second;
        }
        fonts.append({font, onDevice(font, &printer)});
        return fonts.last().second;
    };

    const qreal sheetHeight = printer.pageLayout().paintRectPixels(printer.resolution()).height();
    qreal top = 0;
    for (const PrintedLine& line : page.lines) {
        qreal height = fontFor(line.font).height;
        qreal ascent = fontFor(line.font).ascent;
        for (const PrintedRun& run : line.runs) {
            height = std::max(height, fontFor(run.font).height);
            ascent = std::max(ascent, fontFor(run.font).ascent);
        }
        if (top > 0 && top + height > sheetHeight) {
            if (!printer.newPage()) {
                painter.end();
                return false;
            }
            top = 0;
        }
        for (const PrintedRun& run : line.runs) {
            qsizetype blanks = 0;
            while (blanks < run.text.size() && run.text.at(blanks) == QLatin1Char(' '))
                ++blanks;
            if (blanks == run.text.size())
                continue;
            const FontOnDevice& font = fontFor(run.font);
            painter.setFont(font.font);
            painter.drawText(QPointF((run.column - 1 + blanks) * font.column, top + ascent),
                             run.text.mid(blanks));
        }
        top += height;
    }
    return painter.end() && printer.printerState() != QPrinter::Error;
}

} // namespace

DefaultPagePrinter::DefaultPagePrinter(QString documentName) : m_documentName(std::move(documentName)) {}

PrintResult DefaultPagePrinter::print(const PrintedPage& page)
{
    m_lastPrinter.clear();
    m_lastJob = 0;

    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return PrintResult::failure(QStringLiteral("Nothing was printed: no default printer is set up."));
    const QString name = info.printerName();

    // The page is drawn for the printer's paper and margins into a PDF file,
    // which the print queue then takes as one job. Handing the job over here,
    // rather than leaving it to Qt, lets a refused job be told as such.
    QPageLayout layout;
    {
        QPrinter native(info, QPrinter::HighResolution);
        layout = native.pageLayout();
    }
    QTemporaryDir folder;
    if (!folder.isValid())
        return PrintResult::failure(
            QStringLiteral("Nothing was printed: no room for the printout in the temporary folder."));
    const QString file = folder.filePath(QStringLiteral("printout.pdf"));

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    printer.setDocName(m_documentName);
    printer.setPageLayout(layout);
    setMargins(printer);
    if (!drawPage(printer, page) || QFileInfo(file).size() == 0)
        return PrintResult::failure(
            QStringLiteral("Nothing was printed: the page for the printer %1 could not be prepared.")
                .arg(name));

    const QByteArray queue = name.section(QLatin1Char('/'), 0, 0).toLocal8Bit();
    const QByteArray instance = name.section(QLatin1Char('/'), 1).toLocal8Bit();
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.constData(),
                                         instance.isEmpty() ? nullptr : instance.constData());
    cups_option_t* options = nullptr;
    int optionCount = 0;
    if (dest) {
        for (int i = 0; i < dest->num_options; ++i)
            optionCount = cupsAddOption(dest->options[i].name, dest->options[i].value, optionCount, &options);
        cupsFreeDests(1, dest);
    }
    const QByteArray media = printer.pageLayout().pageSize().key().toLocal8Bit();
    if (!media.isEmpty())
        optionCount = cupsAddOption("media", media.constData(), optionCount, &options);
    const int job = cupsPrintFile2(CUPS_HTTP_DEFAULT, queue.constData(), QFile::encodeName(file).constData(),
                                   m_documentName.toUtf8().constData(), optionCount, options);
    cupsFreeOptions(optionCount, options);
    if (job <= 0) {
        return PrintResult::failure(
            QStringLiteral("Nothing was printed: the printer %1 did not take the job (%2).")
                .arg(name, QString::fromUtf8(cupsLastErrorString())));
    }
    m_lastPrinter = QString::fromLocal8Bit(queue);
    m_lastJob = job;
    return PrintResult::success();
}

PrintResult PdfPagePrinter::print(const PrintedPage& page)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(m_filePath);
    printer.setPageSize(QPageSize(QPageSize::A4));
    setMargins(printer);
    if (!drawPage(printer, page) || !QFileInfo(m_filePath).isFile() || QFileInfo(m_filePath).size() == 0)
        return PrintResult::failure(QStringLiteral("The page could not be written to %1.").arg(m_filePath));
    return PrintResult::success();
}

} // namespace vantora
