#pragma once

#include "catalogue/Captions.h"
#include "printing/PagePrinter.h"
#include "printing/SummaryPrintout.h"
#include "summary/DataSheets.h"
#include "summary/SummaryPage.h"

#include <QString>
#include <QStringView>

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

// The quotation: the summary page as its window shows it, the second purchase
// option's state and the totals of both options.
struct Quotation
{
    SummaryPage page;
    // 0 to 4: 1 when line 1 is of a family that has a kit, 2 when the model
    // line qualifies too, 3 or 4 by the kit's variant; the page has a second
    // purchase option at 3 and 4.
    int secondOptionState = 0; // OP2
    double firstTotal = 0.0;   // SUBTOT1
    double secondTotal = 0.0;  // SUBTOT2
    // The record behind each priced line: the first option's lines, then the
    // second option's, in page order.
    QList<LineRecord> lineRecords;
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
// catalogue and the history and writes neither.
class Summary
{
public:
    Summary(Catalogue& catalogue, const SystemFormat& format);

    Quotation& quotation() { return m_quotation; }
    const Quotation& quotation() const { return m_quotation; }
    SummaryPage& page() { return m_quotation.page; }
    const SummaryPage& page() const { return m_quotation.page; }
    Captions& captions() { return m_captions; }
    const Captions& captions() const { return m_captions; }

    // SHOW_SUMMARY: starts a fresh page for the terminal code and shows it:
    // empties the lists, puts "  1" into every quantity box (each box whose text
    // changes raises its Change event on the emptied page, with OP2 still
    // holding the previous page's value), empties the lists that this may fill,
    // shows the code in Label29 and the boxes of lines 2 to 8, resets OP2, runs
    // the code's layout over the history (19995 asks for the current selection's
    // product document instead), shows or hides the second option, and shows
    // the window.
    SummaryOutcome SHOW_SUMMARY(int code, const History& history);
    // Runs the layout of a terminal code; a code without one lays out nothing.
    SummaryOutcome dispatchLayout(int code, const History& history);
    // LAYOUT1: the first purchase option of the code's row: the lines from the
    // history, their captions, SUBTOT1 and Label26, the header lines, the
    // last-line rule and Label50. Expects the page as SHOW_SUMMARY leaves it:
    // lists empty, every box "  1", OP2 0.
    void LAYOUT1(int code, const History& history);
    // LAYOUT2: LAYOUT1's first option, then OP2 worked out from the model codes
    // of lines; for OP2 3 or 4 the second purchase option: the kit line, the
    // part line priced from the choice file, the copied lines, their
    // quantities, SUBTOT2, Label27, the kit note and Label51.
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
    // unless CALCSW is 1, normalises the boxes (QTY_NORM) and recomputes the
    // page (RECALC).
    void quantityChanged(int line0);
    // QTY_NORM: rewrites the box of every priced line (the entries of List2) in
    // the quantity form of its number, under CALCSW, and rebuilds List3 from them.
    void QTY_NORM();
    // RECALC: recomputes List4, SUBTOT1 and Label26 from the each prices and
    // the boxes; with a second option also List8, List9, PAGETOT2 and Label27,
    // where the kit and part lines take the quantity of line 1 and each copied
    // line the quantity of the first-option line it was copied from.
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

    // What the printed page reads: the page, the titles, OP2, SUBTOT1, the
    // dealer lines, the prompt texts of the working language, today's date and
    // the system's decimal separator.
    SummaryPrintInput printInput(const std::array<QString, 6>& dealerLines);
    // "Print" (Command2): the summary page on the printer. When it was printed,
    // SUBTOT2 holds the sum of the printed second-option amounts (when the page
    // has a second option); when it was not, nothing changes.
    PrintResult print(const std::array<QString, 6>& dealerLines, PagePrinter& printer);

    // An amount of the page turned into text as the system writes a Double (its
    // general number form with its decimal separator), ready for MONYFMT.
    QString amountText(double amount) const;
    // MONYFMT of an amount text with the working language's separator mode.
    QString pageMoney(QStringView amount, int width) const;

private:
    void layOutLines(const LayoutRow& row, const History& history);
    bool applyLastLineRule(const LayoutRow& row);
    void layOutSecondOption(const LayoutRow& row, bool dropped);
    QString itemPrice(int record);
    LineRecord partChoice(const QString& partCode);

    Catalogue& m_catalogue;
    const SystemFormat& m_format;
    Quotation m_quotation;
    Captions m_captions;
};

// The quantity form of a number: rounded to a whole number, halves away from
// zero, written without leading zeros (nothing at all for 0), and right-aligned
// in 3 characters, of which only the rightmost 3 are kept. 1 gives "  1",
// 0 three blanks, 1234 "234", -5 " -5".
QString quantityForm(double x);

// An amount read back from a money text of the page. Money texts carry the
// system's separator when the working language is not English, so a "," counts
// as the decimal point here, as MONYFMT reads it; texts hold no other commas.
double moneyValue(QStringView moneyText);

} // namespace vantora
