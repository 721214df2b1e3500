/*
 * Checks that pages from the summary window's Print button and from the start-up update log reach
 * a page printer. A recording printer keeps each page so its text can be checked at given rows and
 * columns. A failure answer from that printer must lead to exactly one warning message and leave
 * the summary page unchanged. A third test prints through the real print queue and reads the job
 * back as a PDF; it is skipped where no queue can be prepared.
 */
#include "app/Program.h"
#include "app/VantoraApp.h"
#include "guide/ui/MainWindow.h"
#include "platform/SettingsStore.h"
#include "platform/SystemFormat.h"
#include "printing/PagePrinter.h"
#include "printing/qt/QtPagePrinters.h"
#include "summary/SummaryPage.h"
#include "summary/ui/SummaryWindow.h"
#include "testing/AppFixture.h"
#include "testing/PrintQueue.h"
#include "testing/ScriptedDialogs.h"

#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace vantora;
using namespace vantora::testing;

namespace {

// The program over the small guide catalogue, walked to the terminal code 19955
// and its summary page shown.
struct SummaryProgram
{
    // Members are built in declaration order, so dir exists before the settings and the app use
    // its path. The catalogue is written after the app is made, which works because the catalogue
    // is only read in start().
    explicit SummaryProgram(PagePrinter& printer)
        : settings(dir.filePath(QStringLiteral("settings.ini"))),
          app(dir.path(), settings, format, &dialogs, &printer)
    {
        guideCatalogue().write(dir.path());
    }
    bool reachSummary()
    {
        if (!app.start())
            return false;
        Program& p = app.program();
        const QString lines[] = {QStringLiteral("Dealer One Ltd."),
                                 QStringLiteral("12 Main Street"),
                                 QString(),
                                 QString(),
                                 QString(),
                                 QStringLiteral("Tel. 555-0100")};
        for (int i = 0; i < 6; ++i)
            p.dealerPanel().setLine(i, lines[i]);
        p.guide().selectChoice(0);
        p.guide().selectChoice(0);
        // Code 19955 takes its lines from history positions 5 to 11.
        QList<HistoryEntry> history(5, {QStringLiteral("Earlier selection")});
        history.append({QStringLiteral("KSM-318-2400 Controller, 24 stations"), QStringLiteral("  125.50")});
        history.append({QStringLiteral("Valve"), QStringLiteral("   10.00")});
        setHistory(p.guide(), history);
        // Command3 on the main window brings up the summary page, and the result is whether the
        // summary window became visible.
        app.mainWindow().findChild<QPushButton*>(QStringLiteral("Command3"))->click();
        return app.summaryWindow().isVisible();
    }
    QPushButton* printButton()
    {
        return app.summaryWindow().findChild<QPushButton*>(QStringLiteral("Command2"));
    }

    QTemporaryDir dir;
    SettingsStore settings;
    FixedSystemFormat format;
    ScriptedDialogs dialogs;
    VantoraApp app;
};

} // namespace

TEST(PrintWiring, PrintButtonSendsTheSummaryPageAndReportsAFailure)
{
    RecordingPagePrinter printer;
    SummaryProgram program(printer);
    ASSERT_TRUE(program.reachSummary());
    const SummaryPage shown = program.app.program().summary().page();

    QTest::mouseClick(program.printButton(), Qt::LeftButton);
    ASSERT_EQ(printer.pages.size(), 1);
    const PrintedPage& page = printer.pages[0];
    const QStringList lines = page.texts();
    // The column heads line is found by its text: 60 spaces, then "Each   Qty  Exten". The line
    // after next holds the first item's caption.
    const int heads = int(lines.indexOf(QString(60, QLatin1Char(' ')) + QStringLiteral("Each   Qty  Exten")));
    ASSERT_GE(heads, 0) << lines.join(QLatin1Char('\n')).toStdString();
    // The first line: its caption alone in 14 point, the description, then the amounts.
    EXPECT_EQ(page.textAt(heads + 2, 15, 12), QStringLiteral("KSM-318-2400"))
        << lines.join(QLatin1Char('\n')).toStdString();
    // Row heads+3 from column 58, 22 characters wide: each price 125.50, quantity 1, extension
    // 125.50, each right-aligned in its field.
    EXPECT_EQ(page.textAt(heads + 3, 58, 22), QStringLiteral("  125.50   1    125.50"));
    EXPECT_TRUE(lines.contains(QString(24, QLatin1Char(' ')) + QStringLiteral("Dealer One Ltd.")));
    EXPECT_TRUE(program.dialogs.messages.isEmpty());
    EXPECT_EQ(program.app.program().summary().page(), shown) << "printing changes nothing";
    EXPECT_FALSE(program.app.summaryWindow().findChild<QLineEdit*>(QStringLiteral("Text8"))->isVisible());

    // From now on the recording printer reports this failure. The window must show it as one
    // warning and keep the page, the Text8 field and its own enabled state as they were.
    printer.answer = PrintResult::failure(QStringLiteral("No printer is installed."));
    const SummaryPage before = program.app.program().summary().page();
    QTest::mouseClick(program.printButton(), Qt::LeftButton);
    ASSERT_EQ(program.dialogs.messages.size(), 1);
    EXPECT_EQ(program.dialogs.messages[0].text,
              QStringLiteral("The summary page was not printed.\n\nNo printer is installed."));
    EXPECT_EQ(program.dialogs.messages[0].icon, MessageIcon::Warning);
    EXPECT_FALSE(program.app.summaryWindow().findChild<QLineEdit*>(QStringLiteral("Text8"))->isVisible());
    EXPECT_EQ(program.app.program().summary().page(), before);
    EXPECT_TRUE(program.app.summaryWindow().isEnabled());
}

// The update marker makes start() show the update log modally. The zero-delay timer therefore runs
// inside that dialog's event loop: it clicks Command1, then Command2, and one printed page is
// expected.
TEST(PrintWiring, UpdateLogPrintsFromTheStartUpWindow)
{
    QTemporaryDir dir;
    CatalogueBuilder catalogue = guideCatalogue();
    catalogue.setUpdateMarker(QLatin1Char('U'));
    catalogue.write(dir.path());
    SettingsStore settings(dir.filePath(QStringLiteral("settings.ini")));
    FixedSystemFormat format(QLatin1Char('.'), QStringLiteral("13.12.2026"));
    ScriptedDialogs dialogs;
    RecordingPagePrinter printer;
    VantoraApp app(dir.path(), settings, format, &dialogs, &printer);

    bool clicked = false;
    QTimer::singleShot(0, [&] {
        auto* log = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(log, nullptr);
        log->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        log->findChild<QPushButton*>(QStringLiteral("Command2"))->click();
        clicked = true;
    });
    ASSERT_TRUE(app.start());
    ASSERT_TRUE(clicked);
    ASSERT_EQ(printer.pages.size(), 1);
    const QStringList lines = printer.pages[0].texts();
    EXPECT_EQ(lines.value(2), QStringLiteral("13.12.2026      "));
    EXPECT_EQ(lines.value(3), QString(30, QLatin1Char(' ')) + QStringLiteral("Update Log"));
    EXPECT_EQ(lines.value(6),
              QString(15, QLatin1Char(' ')) + QStringLiteral("NEW master update from VANTORA"));
}

TEST(PrintWiring, SummaryPageArrivesThroughTheRealPrintQueue)
{
    const auto queue = PrintQueue::prepare();
    ASSERT_TRUE(queue.error.isEmpty()) << queue.error.toStdString();
    if (!queue.unavailable.isEmpty())
        GTEST_SKIP() << "No print queue here, so nothing is printed: " << queue.unavailable.toStdString();
    // These environment variables can name a destination printer; they are removed so that the job
    // goes to the default queue that prepare() set up.
    qunsetenv("PRINTER");
    qunsetenv("LPDEST");

    // The job title is unique to this run, and lastJobId() identifies the job to wait for.
    DefaultPagePrinter printer(uniqueJobTitle(QStringLiteral("VantoraSummary")));
    SummaryProgram program(printer);
    ASSERT_TRUE(program.reachSummary());
    QTest::mouseClick(program.printButton(), Qt::LeftButton);
    ASSERT_TRUE(program.dialogs.messages.isEmpty()) << program.dialogs.messages[0].text.toStdString();
    ASSERT_GT(printer.lastJobId(), 0);

    QString why;
    // An empty file name means the job never arrived; the reason is left in why.
    const QString file = queue.waitForJob(printer.lastJobId(), &why);
    ASSERT_FALSE(file.isEmpty()) << why.toStdString();
    EXPECT_EQ(pdfPageCount(file), 1);
    QStringList words;
    for (const QString& line : pdfTextLines(file, 6))
        if (!line.trimmed().isEmpty())
            words << line.simplified();
    // simplified() collapses runs of spaces, so the printed columns compare as words separated by
    // single spaces.
    EXPECT_TRUE(words.contains(QStringLiteral("Each Qty Exten")))
        << words.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(words.contains(QStringLiteral("KSM-318-2400 Controller, 24 stations")));
    EXPECT_TRUE(words.contains(QStringLiteral("125.50 1 125.50")));
    EXPECT_TRUE(words.contains(QStringLiteral("Dealer One Ltd.")));
    // The PDF is kept when any check failed, so that it can be inspected.
    if (!::testing::Test::HasFailure())
        QFile::remove(file);
}
