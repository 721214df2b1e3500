#pragma once

#include "printing/LinePrinter.h"

#include <QString>
#include <QStringList>

#include <array>

namespace vantora {

// Everything the printed summary page reads, as the summary window, the main
// window and the prompt file hold it at the moment "Print" is clicked: the
// finished texts of the page, which the printout draws as they are. Lists are
// read from entry 0; an entry that a list does not have reads as empty.
struct SummaryPrintInput
{
    QString title;                  // Label1: "SYSTEM COMPONENTS REQUIRED"
    QString subtitle;               // Label40: "for"
    std::array<QString, 3> headers; // Label2, Label3, Label4; may be empty
    // The customer reference; printed under the titles when it is not empty.
    QString reference;

    // First purchase option, one entry a line.
    QStringList descriptions; // List1
    QStringList eachPrices;   // List2: money texts of width 8
    QStringList
        quantities; // List3: quantity texts; its entry count (at most 8) is the number of lines printed
    QStringList extendedPrices; // List4: money texts of width 9
    // Captions Label19 to Label24, Label30 and Label32 (lines 1 to 8); empty for a line without caption.
    std::array<QString, 8> lineCaptions;
    QString firstTotal; // Label26: money text of width 10

    // Second purchase option (entries 0 to 3), printed when there is one.
    bool secondOption = false;
    QStringList secondDescriptions;   // List6
    QStringList secondEachPrices;     // List7: its entry count (at most 4) is the number of lines printed
    QStringList secondQuantities;     // List8
    QStringList secondExtendedPrices; // List9
    QString secondTotal;              // Label27: money text of width 10
    // Captions Label10 to Label17 of the combination-package note:
    // model code and text of kit line 1, then of lines 2, 3 and 4.
    std::array<QString, 8> kitLabels;

    // The six dealer lines frmSGDEM.Text3 to frmSGDEM.Text8.
    std::array<QString, 6> dealerLines;

    // Prompt texts as the prompt file holds them (they are trimmed here).
    QString prompt25; // kit note heading
    QString prompt38; // first word of the total caption
    QString prompt46; // second word of the total caption
    QString prompt47; // second-option heading

    QString shortDate; // today in the system's short date form
};

struct SummaryPrintout
{
    LinePrinter printer;
};

// The printed summary page in Courier: the dated heading, the centred titles,
// the header lines, the column heads "Each   Qty  Exten", every first-option line
// with its 14-point caption, its description from column 15 and its amounts in
// columns 58-65, 67-69 and 71-79, the total, the second purchase option with
// its total and the kit note when there is one, and the dealer lines at the foot.
// The second option prints the lines the page shows with prices (the entries of
// secondEachPrices) and their total.
// Blocks keep together on paper: each first-option line (caption, description,
// amounts), the second option from its heading to its total, the kit note, and
// the six dealer lines.
// A customer reference stands centred under the titles when there is one.
SummaryPrintout summaryPrintout(const SummaryPrintInput& input);

} // namespace vantora
