#pragma once

#include "guide/AppState.h"
#include "summary/SummaryPage.h"

#include <QString>
#include <QStringView>

namespace vantora {

// The quantity form of a number: rounded to a whole number, halves away from
// zero, written without leading zeros (nothing at all for 0), and right-aligned
// in 3 characters, of which only the rightmost 3 are kept. 1 gives "  1",
// 0 three blanks, 1234 "234", -5 " -5".
QString quantityForm(double x);

// An amount of the page turned into text as the system writes a Double (its
// general number form with its decimal separator), ready for MONYFMT.
QString amountText(const AppState& state, double amount);
// MONYFMT of an amount text with the working language's separator mode.
QString pageMoney(const AppState& state, QStringView amount, int width);
// An amount read back from a money text of the page. Money texts carry the
// system's separator when the working language is not English, so a "," counts
// as the decimal point here, as MONYFMT reads it; texts hold no other commas.
double moneyValue(QStringView moneyText);

// Writes the text of quantity box line0 (0 to 7: Text1 to Text7, Text9). A text
// that differs from the box's raises the box's Change event. The window calls
// this with the box's new text after every typed, deleted or pasted change.
void setQuantityText(AppState& state, SummaryPage& page, int line0, const QString& text);

// The Change event of quantity box line0: moves its caret to the end; unless
// CALCSW is 1, normalises the boxes (QTY_NORM) and recomputes the page (RECALC).
void quantityChanged(AppState& state, SummaryPage& page, int line0);

// QTY_NORM: rewrites the box of every priced line (the entries of List2) in the
// quantity form of its number, under CALCSW, and rebuilds List3 from them.
void QTY_NORM(AppState& state, SummaryPage& page);

// RECALC: recomputes List4, SUBTOT1 and Label26 from the each prices and the
// boxes; with a second option also List8, List9, PAGETOT2 and Label27, where
// the kit and part lines take the quantity of line 1 and each copied line the
// quantity of the first-option line it was copied from.
void RECALC(AppState& state, SummaryPage& page);

} // namespace vantora
