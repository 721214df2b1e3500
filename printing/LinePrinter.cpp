/*
 * Lays out the operations LinePrinter records as a PrintedPage of lines, runs and blocks, answers
 * queries on that page, and splits it into sheets. The recording methods each append one
 * PrintOperation. layOutPage replays them in order, tracking a current font, line and 1-based
 * column. page() lays the page out anew on every call, so it reflects all operations recorded so
 * far. sheetStarts takes the page and per-line heights and decides where each sheet begins,
 * keeping blocks together.
 */
#include "printing/LinePrinter.h"

#include <algorithm>
#include <cmath>

namespace vantora {

// Runs are applied in order: the buffer is padded with blanks up to each run's end, then the run
// overwrites its columns, so a later run wins where runs overlap. Example: "ab" at column 5 then
// "X" at column 6 give "    aX".
QString PrintedLine::text() const
{
    QString line;
    for (const PrintedRun& run : runs) {
        const qsizetype start = run.column - 1;
        const qsizetype end = start + run.text.size();
        if (line.size() < end)
            line.append(QString(end - line.size(), QLatin1Char(' ')));
        line.replace(start, run.text.size(), run.text);
    }
    return line;
}

QStringList PrintedPage::texts() const
{
    QStringList result;
    result.reserve(lines.size());
    for (const PrintedLine& line : lines)
        result.append(line.text());
    return result;
}

QString PrintedPage::textAt(int line, int column, int length) const
{
    if (line < 0 || line >= lines.size() || column < 1 || length <= 0)
        return QString(std::max(length, 0), QLatin1Char(' '));
    return padOrCut(lines.at(line).text().mid(column - 1), length);
}

int PrintedPage::columnOf(int line, const QString& text) const
{
    if (line < 0 || line >= lines.size())
        return 0;
    // An empty text is found at the start and gives column 1.
    const qsizetype index = lines.at(line).text().indexOf(text);
    return index < 0 ? 0 : int(index) + 1;
}

QList<int> PrintedPage::linesInFont(const PrintFont& font) const
{
    QList<int> result;
    for (int i = 0; i < lines.size(); ++i) {
        if (lines.at(i).font == font)
            result.append(i);
    }
    return result;
}

bool PrintedPage::hasText(int line) const
{
    if (line < 0 || line >= lines.size())
        return false;
    // Only characters other than the plain space count; a line with no runs has no text.
    for (const PrintedRun& run : lines.at(line).runs) {
        for (const QChar c : run.text) {
            if (c != QLatin1Char(' '))
                return true;
        }
    }
    return false;
}

QList<int> sheetStarts(const PrintedPage& page, const QList<double>& lineHeights, double sheetHeight)
{
    QList<int> starts{0};
    int lastWithText = -1;
    for (int i = 0; i < page.lines.size(); ++i) {
        if (page.hasText(i))
            lastWithText = i;
    }
    const auto heightOf = [&](int first, int last) {
        double sum = 0;
        // A missing height counts as 0, since value() returns a default for an index out of range.
        for (int i = first; i <= last; ++i)
            sum += lineHeights.value(i);
        return sum;
    };

    double top = 0;
    for (int i = 0; i <= lastWithText; ++i) {
        const double height = lineHeights.value(i);
        // A line at the top of a sheet never breaks, so a line taller than a sheet still stands
        // alone on one.
        if (top > 0) {
            // The highest block that begins with this line, when it fits a sheet.
            double block = 0;
            for (const PrintedBlock& b : page.blocks) {
                const double h = heightOf(b.first, b.last);
                if (b.first == i && h <= sheetHeight)
                    block = std::max(block, h);
            }
            if (top + std::max(block, height) > sheetHeight) {
                starts.append(i);
                top = 0;
            }
        }
        top += height;
    }
    return starts;
}

void LinePrinter::setFont(const QString& name, double size)
{
    // Nothing is laid out until page() is called.
    PrintOperation op;
    op.kind = PrintOperation::Kind::SetFont;
    op.font = PrintFont{name, size};
    m_operations.append(op);
}

void LinePrinter::printAtColumn(int column, const QString& text)
{
    PrintOperation op;
    op.kind = PrintOperation::Kind::PrintAtColumn;
    op.count = column;
    op.text = text;
    m_operations.append(op);
}

void LinePrinter::printAfterBlanks(int blanks, const QString& text)
{
    PrintOperation op;
    op.kind = PrintOperation::Kind::PrintAfterBlanks;
    op.count = blanks;
    op.text = text;
    m_operations.append(op);
}

void LinePrinter::endLine()
{
    PrintOperation op;
    op.kind = PrintOperation::Kind::EndLine;
    m_operations.append(op);
}

void LinePrinter::endDocument()
{
    PrintOperation op;
    op.kind = PrintOperation::Kind::EndDocument;
    m_operations.append(op);
}

void LinePrinter::beginBlock()
{
    PrintOperation op;
    op.kind = PrintOperation::Kind::BeginBlock;
    m_operations.append(op);
}

void LinePrinter::endBlock()
{
    PrintOperation op;
    op.kind = PrintOperation::Kind::EndBlock;
    m_operations.append(op);
}

PrintedPage LinePrinter::page() const
{
    return layOutPage(m_operations);
}

PrintedPage layOutPage(const QList<PrintOperation>& operations)
{
    PrintedPage page;
    PrintFont font;
    PrintedLine line;
    int column = 1;        // the print position on the current line
    QList<int> openBlocks; // the first line of every block begun and not ended

    // A finished line takes the font in effect at that moment, which may differ from its runs'
    // fonts.
    const auto finishLine = [&] {
        line.font = font;
        page.lines.append(line);
        line = PrintedLine{};
        column = 1;
    };
    const auto place = [&](const QString& text) {
        line.runs.append(PrintedRun{column, text, font});
        column += int(text.size());
    };

    for (const PrintOperation& op : operations) {
        if (page.ended)
            break;
        switch (op.kind) {
        case PrintOperation::Kind::SetFont:
            // The column is rescaled only mid-line, with both sizes known and different. Column 11
            // at 10 points switching to 12 points gives 10 * 10 / 12 = 8.33 widths, rounded up to
            // 9, so column 10. The small subtraction stops floating error just above a whole
            // quotient from rounding up one column too far.
            if (column > 1 && font.size > 0 && op.font.size > 0 && font.size != op.font.size) {
                const double widths = (column - 1) * font.size / op.font.size;
                column = 1 + int(std::ceil(widths - 1e-9));
            }
            font = op.font;
            break;
        case PrintOperation::Kind::PrintAtColumn: {
            const int target = std::max(op.count, 1);
            // Only a position already past the target begins a new line; standing exactly on it
            // prints in place.
            if (column > target)
                finishLine();
            column = target;
            place(op.text);
            break;
        }
        case PrintOperation::Kind::PrintAfterBlanks:
            // A negative count gives no blanks; the blanks become part of the run.
            place(QString(std::max(op.count, 0), QLatin1Char(' ')) + op.text);
            break;
        case PrintOperation::Kind::EndLine:
            finishLine();
            break;
        case PrintOperation::Kind::EndDocument:
            // Unlike EndLine, an empty current line is not added.
            if (!line.runs.isEmpty())
                finishLine();
            page.ended = true;
            break;
        case PrintOperation::Kind::BeginBlock:
            // This is the index the current line gets when finished, so a line already begun
            // belongs to the block.
            openBlocks.append(int(page.lines.size()));
            break;
        case PrintOperation::Kind::EndBlock:
            if (!openBlocks.isEmpty()) {
                const int first = openBlocks.takeLast();
                // The block ends at the line in progress if that line holds runs, else at the last
                // finished line. A block that covered no line has last < first and is dropped, and
                // an EndBlock without an open block is ignored.
                const int last = int(page.lines.size()) - (line.runs.isEmpty() ? 1 : 0);
                if (last >= first)
                    page.blocks.append(PrintedBlock{first, last});
            }
            break;
        }
    }
    // Nested blocks close inner-first and are appended out of order. The stable sort restores
    // begin order and keeps equal starts in the order they closed.
    std::stable_sort(page.blocks.begin(), page.blocks.end(),
                     [](const PrintedBlock& a, const PrintedBlock& b) { return a.first < b.first; });
    return page;
}

QString padOrCut(const QString& text, int width)
{
    // padOrCut("abc", 5) gives "abc  " and padOrCut("abcdef", 4) gives "abcd".
    if (width <= 0)
        return QString();
    if (text.size() >= width)
        return text.left(width);
    return text + QString(width - text.size(), QLatin1Char(' '));
}

} // namespace vantora
