#pragma once

#include <QString>
#include <QStringList>

namespace vantora::testing {

// The real print queue of the printing tests: a CUPS PDF printer made the
// default printer by scripts/test-printer.sh. Finished jobs land as PDF files.
struct PrintQueue
{
    QString queue;        // printer name
    QString outputFolder; // where the PDF files of finished jobs land (a folder per user)
    QString refusing;     // a printer that refuses every job; empty when there is none
    QString unavailable;  // why there is no queue here (a test skips); empty when there is one
    QString error;        // the script failed otherwise (a test fails); empty when it did not

    // Runs the script. Where the scheduler cannot be started or the printer not
    // added, the result says why, for the test to skip with.
    static PrintQueue prepare();

    // Waits, a bounded time, until the job has finished and its PDF file has
    // landed; the file's path, or empty (with why) when it did not come.
    QString waitForJob(int jobId, QString* why = nullptr) const;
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
