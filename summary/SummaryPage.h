#pragma once

#include <QString>
#include <QStringList>

#include <array>

namespace vantora {

// One quantity box of the summary page: its text, whether it is shown, and
// where its caret stands (a character position, 0 = before the first).
struct QuantityBox
{
    QString text = QStringLiteral("  1");
    bool visible = true;
    int caret = 0;

    bool operator==(const QuantityBox&) const = default;
};

// The lines of one purchase option as the page lists them, entry k for line
// k + 1: the descriptions, the each prices (money texts of width 8), the
// quantities (3 characters) and the extended prices (money texts of width 9).
// The descriptions may hold one entry more than the priced lists: the line the
// last-line rule dropped keeps its description.
struct OptionLines
{
    QStringList descriptions;   // List1 (first option), List6 (second); never shown
    QStringList eachPrices;     // List2, List7
    QStringList quantities;     // List3 (never shown), List8
    QStringList extendedPrices; // List4, List9

    bool operator==(const OptionLines&) const = default;
};

// The page of the summary window frmSGDE1: everything its controls hold. The
// summary procedures write it, the window shows it, and the print reads it.
// Together with the second option's state and the amounts behind its money
// texts (the Quotation) it is the whole quotation.
//
// First purchase option: line k (1 to 8) is entry k - 1 of the lists of first,
// the quantity box quantityBoxes[k - 1] and the caption lineCaptions[k - 1].
// Second purchase option: its lines are the entries of the lists of second (at
// most four); it exists when the second option's state is 3 or 4.
struct SummaryPage
{
    static constexpr int LineCount = 8;       // lines of the first option
    static constexpr int SecondLineCount = 4; // lines of the second option
    static constexpr int KitLabelCount = 8;   // Label10 to Label17

    OptionLines first;  // List1 to List4
    OptionLines second; // List6 to List9

    // Text1 to Text7 and Text9: the quantity boxes of lines 1 to 8.
    std::array<QuantityBox, LineCount> quantityBoxes;
    // Label19 to Label24, Label30 and Label32: the captions of lines 1 to 8.
    std::array<QString, LineCount> lineCaptions;

    // Header lines: item texts of earlier selections, or empty.
    std::array<QString, 3> headers; // Label2, Label3, Label4
    // Totals of the first and the second option (money texts of width 10).
    QString firstTotal;  // Label26
    QString secondTotal; // Label27
    // The terminal question number of the page, shown top left.
    QString terminalCode;             // Label29
    bool terminalCodeVisible = false; // Label29

    // The descriptions of lines 1 to 8 as the page shows them.
    std::array<QString, LineCount> descriptionLabels; // Label50 elements 0 to 7
    // The descriptions of the second option's lines as the page shows them.
    std::array<QString, SecondLineCount> secondDescriptionLabels; // Label51 elements 0 to 3
    // Label10 to Label17, in this order: the kit note, model code and text of
    // rows 1 to 4 (Label10 model, Label11 text, Label12 model, ...).
    std::array<QString, KitLabelCount> kitLabels;

    // Whether the second-option controls are shown: List7, List8, List9, Label8,
    // Label9, Label10 to Label17, Label25, Label27 and Label51 elements 0 to 3
    // (SHOW_OPT2 shows them, HIDE_OPT2 hides them and List6).
    bool secondOptionVisible = false;
    bool secondDescriptionsVisible = false; // List6

    // True while the quantity handling rewrites the boxes itself: their Change
    // events then only move the caret.
    bool rewritingBoxes = false; // CALCSW = 1

    // Whether the window is shown.
    bool visible = false;

    // The customer reference, one line that prints under the titles when it is
    // not empty. It belongs to the quote: laying out a page keeps it.
    QString reference; // txtReference

    bool operator==(const SummaryPage&) const = default;
};

// The designer names of the quantity boxes and caption labels of lines 1 to 8.
inline const char* quantityBoxName(int line0)
{
    static const char* const names[] = {"Text1", "Text2", "Text3", "Text4",
                                        "Text5", "Text6", "Text7", "Text9"};
    return names[line0];
}
inline const char* lineCaptionName(int line0)
{
    static const char* const names[] = {"Label19", "Label20", "Label21", "Label22",
                                        "Label23", "Label24", "Label30", "Label32"};
    return names[line0];
}

} // namespace vantora
