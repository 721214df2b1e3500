#pragma once

#include "catalogue/Captions.h"
#include "catalogue/Numbers.h"
#include "printing/PagePrinter.h"
#include "printing/SummaryPrintout.h"
#include "summary/DataSheets.h"
#include "summary/SummaryPage.h"

#include <QList>
#include <QObject>
#include <QString>

#include <array>
#include <span>

namespace vantora {

class Catalogue;
class History;
class SystemFormat;
struct LayoutRow;

// The catalogue's record behind a priced line of the page: the choice it was
// selected or priced from, or for a line priced from an item record alone
// (the Duo-Kit) that item record.
struct LineRecord
{
    int choice = 0; // 0 = none
    int item = 0;   // the item record when no choice is known

    bool operator==(const LineRecord&) const = default;
};

// One priced line of a purchase option: the amounts its line of the page
// shows. Every amount is what its money text shows (shownAmount), so the page,
// its print and its totals all add up the same figures.
struct PricedLine
{
    Currency each = 0;     // the each price, as the money text of width 8 shows it
    int quantity = 0;      // the quantity, as the quantity text shows it
    Currency extended = 0; // each price times quantity, as the money text of width 9 shows it

    bool operator==(const PricedLine&) const = default;
};

// A priced line of that each price and quantity.
PricedLine pricedLine(Currency each, int quantity);

// The quotation: the summary page as its window shows it, the second purchase
// option's state and the amounts behind the page's money texts. It is the one
// home of the totals: a total is the sum of the extended amounts its option's
// lines show, and the page, its print and the quote file take the finished
// amounts from here.
struct Quotation
{
    SummaryPage page;
    // 0 to 4: 1 when line 1 is of a family that has a kit, 2 when the model
    // line qualifies too, 3 or 4 by the kit's variant; the page has a second
    // purchase option at 3 and 4.
    int secondOptionState = 0; // OP2
    // The priced lines of the first option, line k at entry k - 1 (List2 to List4).
    QList<PricedLine> firstLines;
    // The priced lines of the second option (List7 to List9); none without one.
    QList<PricedLine> secondLines;
    // The record behind each priced line: the first option's lines, then the
    // second option's, in page order.
    QList<LineRecord> lineRecords;

    bool hasSecondOption() const { return secondOptionState > 2; }
    // The number of priced lines of the first option, at most 8.
    int pricedLineCount() const { return int(firstLines.size()); }
    // The total of the first option: the sum of its extended amounts.
    Currency firstTotal() const; // SUBTOT1
    // The total of the second option: the sum of its extended amounts.
    Currency secondTotal() const; // SUBTOT2, PAGETOT2
};

// What the program does after the summary page was asked for.
enum class SummaryOutcome {
    None,
    OpenDocument, // code 19995: the current choice's product document is opened
};

// The captions of the summary window by prompt number.
std::span<const CaptionRow> summaryCaptionRows();

// The summary page: the quotation that the layouts make of the selection
// history, the quantity edits that recompute it, and its print. It reads the
// catalogue and the history and writes neither. Every change of the quotation
// is announced once, when the step that made it is done.
class Summary : public QObject
{
    Q_OBJECT
public:
    Summary(Catalogue& catalogue, const SystemFormat& format);

    Quotation& quotation() { return m_quotation; }
    const Quotation& quotation() const { return m_quotation; }
    SummaryPage& page() { return m_quotation.page; }
    const SummaryPage& page() const { return m_quotation.page; }
    Captions& captions() { return m_captions; }
    const Captions& captions() const { return m_captions; }
    const SystemFormat& format() const { return m_format; }

    // SHOW_SUMMARY: starts a fresh page for the terminal code and shows it:
    // empties the lists, puts "  1" into every quantity box (each box whose text
    // changes raises its Change event on the emptied page, with the second
    // option's state still that of the previous page), empties the lists that
    // this may fill, shows the code and the boxes of lines 2 to 8, resets the
    // second option's state, runs the code's layout over the history (19995
    // asks for the current selection's product document instead), shows or
    // hides the second option, and shows the window.
    SummaryOutcome SHOW_SUMMARY(int code, const History& history);
    // Runs the layout of a terminal code; a code without one lays out nothing.
    SummaryOutcome dispatchLayout(int code, const History& history);
    // LAYOUT1: the first purchase option of the code's row: the lines from the
    // history, their captions and amounts, the header lines, the last-line rule
    // and the description labels. Expects the page as SHOW_SUMMARY leaves it:
    // lists empty, every box "  1", the second option's state 0.
    void LAYOUT1(int code, const History& history);
    // LAYOUT2: LAYOUT1's first option, then the second option's state worked
    // out from the model codes of lines; for state 3 or 4 the second purchase
    // option: the kit line, the part line priced from the choice file, the
    // copied lines, their quantities and amounts, the kit note and the
    // description labels.
    void LAYOUT2(int code, const History& history);

    // SHOW_OPT2 / HIDE_OPT2: show or hide the controls of the second purchase option.
    void SHOW_OPT2();
    void HIDE_OPT2();
    // "Back" (Command3): empties the extended prices of the first option and
    // hides the window; everything else stays until the next SHOW_SUMMARY.
    void back();
    // Hides the window and changes nothing else (the guide going back).
    void hide();

    // Writes the text of quantity box line0 (0 to 7: Text1 to Text7, Text9). A
    // text that differs from the box's raises the box's Change event. The
    // window calls this with the box's new text after every typed, deleted or
    // pasted change.
    void setQuantityText(int line0, const QString& text);
    // The Change event of quantity box line0: moves its caret to the end;
    // unless the boxes are being rewritten (CALCSW), normalises the boxes
    // (QTY_NORM) and recomputes the page (RECALC).
    void quantityChanged(int line0);
    // QTY_NORM: rewrites the box of every priced line in the quantity form of
    // its number, with the boxes' Change events held off, and rebuilds the
    // first option's quantities from them.
    void QTY_NORM();
    // RECALC: recomputes the quantities and extended amounts of the first
    // option from the boxes and its total; with a second option also its
    // quantities, where the kit and part lines take the quantity of line 1 and
    // each copied line the quantity of the first-option line it was copied
    // from, its extended amounts and its total.
    void RECALC();

    // The data sheets of the quote: the product document of each priced line's
    // choice, the first option's lines first, then the second option's, each
    // document once. A line whose choice has no picture number, or whose
    // document the data folder does not hold, has none. The Duo-Kit's line
    // takes the document of the last choice that lists its item record.
    QList<DataSheet> dataSheets() const;

    // The customer reference typed into txtReference. A text of more than 60
    // characters, or with a control character or line break, is refused (false)
    // and the reference stays as it was.
    bool setReference(const QString& text);

    // What the printed page reads: the page's texts, the titles, the dealer
    // lines, the prompt texts of the working language and today's date.
    SummaryPrintInput printInput(const std::array<QString, 6>& dealerLines) const;
    // "Print" (Command2): the summary page on the printer.
    PrintResult print(const std::array<QString, 6>& dealerLines, PagePrinter& printer) const;

    // The money text of an amount of the page (MONYFMT with the working
    // language's separator mode and the system's separator).
    QString moneyText(Currency amount, int width) const;

signals:
    // The quotation changed: the page, its amounts or whether it is shown.
    void changed();

private:
    // Holds the announcement of changes back until the outermost step is done.
    class ChangeBatch
    {
    public:
        explicit ChangeBatch(Summary& summary);
        ~ChangeBatch();
        ChangeBatch(const ChangeBatch&) = delete;
        ChangeBatch& operator=(const ChangeBatch&) = delete;

    private:
        Summary& m_summary;
    };

    void clearLines();
    void showAmounts();
    void layOutLines(const LayoutRow& row, const History& history);
    bool applyLastLineRule(const LayoutRow& row);
    void layOutSecondOption(const LayoutRow& row, bool dropped);
    Currency itemPrice(int record);
    LineRecord partChoice(const QString& partCode);

    Catalogue& m_catalogue;
    const SystemFormat& m_format;
    Quotation m_quotation;
    Captions m_captions;
    int m_batchDepth = 0;
};

// The quantity form of a number: rounded to a whole number, halves away from
// zero, written without leading zeros (nothing at all for 0), and right-aligned
// in 3 characters, of which only the rightmost 3 are kept. 1 gives "  1",
// 0 three blanks, 1234 "234", -5 " -5".
QString quantityForm(double x);
// The quantity the quantity form of a number shows: 1234 gives 234, 1000 0.
int quantityValue(double x);

} // namespace vantora
