/*
 * Sends a summary page through DefaultPagePrinter to the CUPS queue that PrintQueue::prepare sets
 * up. The test waits for the job's PDF and compares its text lines with the page. Two more tests
 * check that a missing default printer and a printer that refuses the job fail with a message and
 * job id 0. Environment holds the PRINTER, LPDEST and CUPS_SERVER changes for one test at a time.
 */
#include "testing/PrintQueue.h"
#include "PrintTestSupport.h"
#include "SummaryFixtures.h"
#include "printing/SummaryPrintout.h"
#include "printing/qt/QtPagePrinters.h"

#include <QFile>
#include <QTemporaryDir>

#include <cups/cups.h>
#include <gtest/gtest.h>

#include <map>
#include <optional>

using namespace vantora;
using vantora::printtest::joined;
using vantora::printtest::textLines;

namespace {

// Sets environment variables for one test and puts them back afterwards. The
// print system is told to look at the environment again both times.
class Environment
{
public:
    Environment(std::initializer_list<std::pair<const char*, std::optional<QByteArray>>> values)
    {
        for (const auto& [name, value] : values) {
            // A variable that was unset is saved as nullopt, so the destructor unsets it again
            // rather than leaving it empty.
            m_saved[name] = qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt;
            set(name, value);
        }
        // cupsSetServer(nullptr) makes CUPS take its server from the defaults and environment
        // again, so the changed variables are seen.
        cupsSetServer(nullptr);
    }
    ~Environment()
    {
        for (const auto& [name, value] : m_saved)
            set(name.c_str(), value);
        cupsSetServer(nullptr);
    }

private:
    static void set(const char* name, const std::optional<QByteArray>& value)
    {
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }
    std::map<std::string, std::optional<QByteArray>> m_saved;
};

// A quotation with a second option of three entries, which fits one sheet.
SummaryPrintInput quotation()
{
    // Each of the four lists is cut to its first five entries, so they keep the same length.
    SummaryPrintInput in = printtest::secondOption("KSM-4400  Load cells");
    in.descriptions = in.descriptions.mid(0, 5);
    in.eachPrices = in.eachPrices.mid(0, 5);
    in.quantities = in.quantities.mid(0, 5);
    in.extendedPrices = in.extendedPrices.mid(0, 5);
    in.firstTotal = "   2609.45";
    return in;
}

} // namespace

TEST(PrintQueue, TheSummaryPageArrivesAsOneJobOfOneSheet)
{
    const auto queue = vantora::testing::PrintQueue::prepare();
    // An error means preparing the queue failed, and the test fails; "unavailable" means this
    // machine has no queue, and the test is skipped.
    ASSERT_TRUE(queue.error.isEmpty()) << queue.error.toStdString();
    if (!queue.unavailable.isEmpty())
        GTEST_SKIP() << "No print queue here, so nothing is printed: " << queue.unavailable.toStdString();
    // The default printer is the one the queue script set, not one of this process.
    const Environment environment{{"PRINTER", std::nullopt}, {"LPDEST", std::nullopt}};

    const SummaryPrintout printout = summaryPrintout(quotation());
    const PrintedPage page = printout.printer.page();
    DefaultPagePrinter printer(vantora::testing::uniqueJobTitle("VantoraSummary"));
    const PrintResult result = printer.print(page);
    ASSERT_TRUE(result.printed) << result.error.toStdString();
    EXPECT_EQ(printer.lastPrinterName(), queue.queue);

    QString why;
    // waitForJob gives the path of the job's PDF, or an empty path with the reason written to why.
    const QString file = queue.waitForJob(printer.lastJobId(), &why);
    ASSERT_FALSE(file.isEmpty()) << why.toStdString();
    EXPECT_EQ(vantora::testing::pdfPageCount(file), 1);
    const QStringList paper = vantora::testing::pdfTextLines(file, 6);
    // The paper's left-margin columns are stripped before its lines are compared with the page's
    // lines.
    EXPECT_EQ(joined(textLines(paper, vantora::testing::leftMarginColumns(paper))),
              joined(textLines(page.texts())));
    if (!::testing::Test::HasFailure())
        QFile::remove(file); // a failed test leaves the PDF to be looked at
}

TEST(PrintQueue, NoDefaultPrinterIsAFailureNotASuccess)
{
    QTemporaryDir folder;
    // CUPS_SERVER points at a socket path in an empty temporary folder, so no scheduler answers
    // and there is no default printer.
    const Environment environment{{"CUPS_SERVER", folder.filePath("no-scheduler.sock").toLocal8Bit()},
                                  {"PRINTER", std::nullopt},
                                  {"LPDEST", std::nullopt}};

    DefaultPagePrinter printer;
    const PrintResult result = printer.print(summaryPrintout(printtest::threeLines()).printer.page());
    EXPECT_FALSE(result.printed);
    EXPECT_EQ(result.error.toStdString(), "Nothing was printed: no default printer is set up.");
    // A job that was never sent has id 0.
    EXPECT_EQ(printer.lastJobId(), 0);
}

TEST(PrintQueue, APrinterThatRefusesTheJobIsAFailureNotASuccess)
{
    const auto queue = vantora::testing::PrintQueue::prepare();
    ASSERT_TRUE(queue.error.isEmpty()) << queue.error.toStdString();
    // The queue script may set up no refusing printer; in that case the test is skipped rather
    // than failed.
    if (!queue.unavailable.isEmpty() || queue.refusing.isEmpty())
        GTEST_SKIP() << "No refusing printer here: "
                     << (queue.unavailable.isEmpty() ? std::string("the queue script set none up")
                                                     : queue.unavailable.toStdString());
    // The refusing printer is the default of this process only.
    const Environment environment{{"PRINTER", queue.refusing.toLocal8Bit()}, {"LPDEST", std::nullopt}};

    DefaultPagePrinter printer(vantora::testing::uniqueJobTitle("VantoraRefused"));
    const PrintResult result = printer.print(summaryPrintout(printtest::threeLines()).printer.page());
    EXPECT_FALSE(result.printed);
    EXPECT_TRUE(result.error.startsWith("Nothing was printed: the printer " + queue.refusing +
                                        " did not take the job ("))
        << result.error.toStdString();
    EXPECT_EQ(printer.lastJobId(), 0);
}
