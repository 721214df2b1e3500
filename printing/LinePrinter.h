#pragma once

#include "text/Blanks.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace vantora {

// A printer font by name and size in points. An empty name stands for the
// printer's own default font, which the page never sets.
struct PrintFont
{
    QString name;
    double size = 0;

    bool isPrinterDefault() const { return name.isEmpty(); }
    friend bool operator==(const PrintFont&, const PrintFont&) = default;
};

// One step of a printout, as the line printer records it.
struct PrintOperation
{
    enum class Kind {
        SetFont,          // font
        PrintAtColumn,    // text at column count
        PrintAfterBlanks, // count blanks, then text
        EndLine,
        EndDocument,
        BeginBlock, // the lines from here to the matching EndBlock stay on one sheet
        EndBlock,
    };

    Kind kind = Kind::EndLine;
    int count = 0;
    QString text;
    PrintFont font;

    friend bool operator==(const PrintOperation&, const PrintOperation&) = default;
};

// A piece of text placed on a line: it begins in column (counted from 1 in
// character widths of its font) and holds its leading blanks, if it had any.
struct PrintedRun
{
    int column = 1;
    QString text;
    PrintFont font;

    friend bool operator==(const PrintedRun&, const PrintedRun&) = default;
};

// One printed line. Its font is the font in effect when the line ended, which
// gives the line its height (an empty 14-point line is as high as 14 points).
struct PrintedLine
{
    PrintFont font;
    QList<PrintedRun> runs;

    // The line as characters: every run at its column, blanks between.
    QString text() const;
};

// Lines first to last (indexes into PrintedPage::lines) that belong together
// and are kept on one sheet of paper.
struct PrintedBlock
{
    int first = 0;
    int last = 0;

    friend bool operator==(const PrintedBlock&, const PrintedBlock&) = default;
};

// The printout laid out as lines, independent of any printer: what a sheet of
// paper would carry, with the columns and fonts of every piece of text.
struct PrintedPage
{
    QList<PrintedLine> lines;
    QList<PrintedBlock> blocks; // in the order they begin
    bool ended = false;         // the document was ended (sent to the printer)

    // The text of every line, first to last.
    QStringList texts() const;
    // length characters of a line from column on (counted from 1), blank-filled.
    QString textAt(int line, int column, int length) const;
    // The column where text first stands on the line, or 0 when it is not there.
    int columnOf(int line, const QString& text) const;
    // The lines that are printed in font.
    QList<int> linesInFont(const PrintFont& font) const;
    // Whether the line carries anything but blanks.
    bool hasText(int line) const;
};

// How a page goes onto sheets of paper: the index of the first line of every
// sheet (the first sheet begins with line 0). lineHeights holds the height of
// every line and sheetHeight the room of one sheet, in one unit. Lines stand one
// below the other; a line that would reach below the sheet goes to the top of a
// further sheet. A block that would reach below the sheet moves whole to a
// further sheet when it fits on one (a block higher than a sheet is broken like
// any lines). Lines that only hold blanks at the end of the page never begin a
// sheet of their own.
QList<int> sheetStarts(const PrintedPage& page, const QList<double>& lineHeights, double sheetHeight);

// The line printer: prints text at a column or after blanks, ends lines,
// switches fonts and ends the document. It records the operations and lays them
// out as a page with these rules:
// - columns are counted from 1 at the left margin in character widths of the
//   current font;
// - printing at column n moves to column n of the current line, or to column n
//   of the next line when the print position is already past it (a column below
//   1 counts as 1);
// - printing after n blanks puts n blanks at the print position first, so that
//   at the start of a line the text begins in column n + 1;
// - a new font in the middle of a line keeps the place on the line: the print
//   position moves to the first whole column of the new font at or after it
//   (character widths taken to grow with the point size);
// - ending the document keeps a line that was begun and not ended; operations
//   after the end are not laid out;
// - the lines printed between beginning and ending a block (a line begun
//   before the block begins belongs to it) form a block that the paper keeps
//   on one sheet.
class LinePrinter
{
public:
    void setFont(const QString& name, double size);
    void printAtColumn(int column, const QString& text);
    void printAfterBlanks(int blanks, const QString& text);
    // Text at the print position.
    void print(const QString& text) { printAfterBlanks(0, text); }
    void endLine();
    // Text at the print position, then the end of the line: "a line " "".
    void printLine(const QString& text)
    {
        print(text);
        endLine();
    }
    void endDocument();
    // Lines that belong together: they are kept on one sheet of paper.
    void beginBlock();
    void endBlock();

    const QList<PrintOperation>& operations() const { return m_operations; }
    PrintedPage page() const;

private:
    QList<PrintOperation> m_operations;
};

// The page that a list of operations lays out to.
PrintedPage layOutPage(const QList<PrintOperation>& operations);

// text padded on the right with blanks, or cut, to exactly width characters.
QString padOrCut(const QString& text, int width);

} // namespace vantora
