#pragma once

#include "printing/LinePrinter.h"

#include <QList>
#include <QString>

namespace vantora {

// What became of a printout: printed, or not printed and why, in words that can
// be shown to the dealer as they stand.
struct PrintResult
{
    bool printed = false;
    QString error;

    static PrintResult success() { return PrintResult{true, QString()}; }
    static PrintResult failure(const QString& why) { return PrintResult{false, why}; }
};

// Where a laid-out page goes: the default printer, a PDF file, or a test's record.
class PagePrinter
{
public:
    virtual ~PagePrinter() = default;

    // Prints the page; reports success only when the printout was handed over whole.
    virtual PrintResult print(const PrintedPage& page) = 0;
};

// A printer for tests: keeps every page it is given and answers with a set result.
class RecordingPagePrinter final : public PagePrinter
{
public:
    PrintResult print(const PrintedPage& page) override
    {
        pages.append(page);
        return answer;
    }

    QList<PrintedPage> pages;
    PrintResult answer = PrintResult::success();
};

} // namespace vantora
