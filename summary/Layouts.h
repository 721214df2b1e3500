#pragma once

#include "summary/SummaryPage.h"

#include <array>
#include <span>

namespace vantora {

// The parameters of one terminal code's quotation: which stretch of the
// selection history becomes the lines of the page, their captions, the header
// lines, and for the codes that may offer a second purchase option the lines
// that decide it and the lines copied into it.
struct LayoutRow
{
    int code = 0;
    int lines = 0; // n, 3 to 8
    int start = 0; // history position of line 1; line k takes start + k - 1
    // When set and the auto-add flag of history position 3 reads as 1, every
    // line takes the next position.
    bool shifted = false;
    // Caption prompt of lines 1 to 8; 0 = no caption.
    std::array<int, SummaryPage::LineCount> captions{};
    // History positions shown by Label2, Label3 and Label4; -1 = empty.
    std::array<int, 3> headers{-1, -1, -1};

    // Second purchase option: 0 when the code never offers one.
    int modelLine = 0; // the line whose model qualifies for the kit
    int kitLine = 0;   // the line whose model names the kit variant
    // First-option lines copied into the second option; 0 = none.
    std::array<int, 2> copiedLines{};

    bool offersSecondOption() const { return modelLine != 0; }
};

// The rows of every terminal code that has a layout.
std::span<const LayoutRow> layoutRows();
// The row of a code, or null when the code has no layout.
const LayoutRow* layoutRow(int code);

} // namespace vantora
