#pragma once

#include <QString>
#include <QStringList>

#include <memory>

namespace vantora::testing {

// The real print queue of the printing tests: a private CUPS scheduler of this
// test process (scripts/test-printer.sh) with a PDF printer as its default
// printer. Finished jobs land as PDF files. While it lives, this process prints
// to that scheduler only (CUPS_SERVER and the client configuration point at it);
// when it goes, the scheduler is stopped, its folder removed and the
// environment put back. The machine's own scheduler and printers are never
// asked or changed.
struct PrintQueue
{
    QString queue;        // printer name, the default printer
    QString outputFolder; // where the PDF files of finished jobs land
    QString refusing;     // a printer that refuses every job
    QString unavailable;  // why there is no queue here (a test skips); empty when there is one
    QString error;        // the queue failed otherwise (a test fails); empty when it did not

    // Starts the private scheduler. Where it cannot be had here, the result says
    // why in unavailable, for the test to skip with; under CI=true that is an
    // error instead, so that a broken print queue fails the suite.
    static PrintQueue prepare();

    PrintQueue();
    PrintQueue(PrintQueue&&) noexcept;
    PrintQueue& operator=(PrintQueue&&) noexcept;
    ~PrintQueue();

    // Waits, a bounded time, until the job has finished and its PDF file has
    // landed; the file's path, or empty (with why) when it did not come.
    QString waitForJob(int jobId, QString* why = nullptr) const;

private:
    struct Scheduler;
    std::unique_ptr<Scheduler> m_scheduler;
};

// A job title that no other job has, made of letters and digits only so that it
// survives into the file name of the PDF printer.
QString uniqueJobTitle(const QString& stem);

// The text of a PDF file in its physical layout, one entry a line, read as
// fixed-pitch text of columnWidth points a column (pdftotext -fixed), so that a
// text printed in column n of such a font stands at index n - 1 plus the left
// margin in columns. A form feed begins each further page.
QStringList pdfTextLines(const QString& pdfPath, double columnWidth);
// The columns of blanks that every line of text read back begins with: the
// sheet's left margin, when some text stands in column 1.
int leftMarginColumns(const QStringList& lines);
// The number of pages of a PDF file (pdfinfo); -1 when it cannot be read.
int pdfPageCount(const QString& pdfPath);

} // namespace vantora::testing
