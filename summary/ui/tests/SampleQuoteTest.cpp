// The sample catalogue's second-option quote (the README's route to 19955) as
// the dealer sends it: saved as PDF on the paper of his locale, one sheet,
// every amount in its column.
#include "guide/Guide.h"
#include "platform/SettingsStore.h"
#include "printing/SummaryPrintout.h"
#include "printing/qt/QtPagePrinters.h"
#include "printing/tests/PaperReading.h"
#include "printing/ui/PrintMenu.h"
#include "summary/Summary.h"
#include "summary/SummaryPage.h"
#include "summary/ui/QuotePrintMenu.h"
#include "summary/ui/SummaryWindow.h"
#include "testing/AppFixture.h"
#include "testing/SampleWalk.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vantora;
using namespace vantora::testing;

TEST(SampleQuote, TheSecondOptionQuoteIsOneSheetOnA4AndLetter)
{
    AppFixture app;
    copyFolder(QStringLiteral(VANTORA_SAMPLE_DATA), app.folder());
    ASSERT_FALSE(app.restart());
    walk(app.guide(), sampleSecondOptionQuote());
    ASSERT_EQ(app.guide().currentQuestion, 19955);

    QTemporaryDir settingsDir;
    SettingsStore settings(settingsDir.filePath(QStringLiteral("settings.ini")));
    SummaryWindow window(app.summary(), app.program().dealerPanel(), app.dialogs, settings);
    app.program().showSummaryPage();
    ASSERT_EQ(app.summary().quotation().secondOptionState, 3);
    const SummaryPage& page = app.summary().page();
    ASSERT_EQ(page.second.eachPrices.size(), 4)
        << "the fullest page: seven lines and a second option of four";
    const PrintedPage quote =
        summaryPrintout(app.summary().printInput(app.program().dealerPanel().lines())).printer.page();

    QTemporaryDir out;
    for (const QLocale& locale :
         {QLocale(QLocale::German, QLocale::Germany), QLocale(QLocale::English, QLocale::UnitedStates)}) {
        SCOPED_TRACE(locale.name().toStdString());
        window.findChild<QuotePrintMenu*>()->menu().setPaperLocale(locale);
        const QString file = out.filePath(locale.name() + QStringLiteral(".pdf"));
        app.dialogs.fileNames = {file};
        window.findChild<QAction*>(QStringLiteral("actSavePdf"))->trigger();
        ASSERT_TRUE(app.dialogs.messages.isEmpty()) << app.dialogs.messages[0].text.toStdString();

        PdfPagePrinter reference(out.filePath(QStringLiteral("reference.pdf")),
                                 paperLayout(PrintMenu::pdfPaper(locale)));
        ASSERT_TRUE(reference.print(quote).printed);
        const printtest::Paper paper = printtest::readPaper(file);
        ASSERT_TRUE(paper.error.isEmpty()) << paper.error.toStdString();
        EXPECT_EQ(paper.sheets, 1);
        const QList<printtest::PaperLine> lines =
            printtest::paperLines(paper, quote, reference.lastDrawn(), sheetMargins({}).left());
        EXPECT_EQ(printtest::textsOf(lines).join('\n').toStdString(),
                  printtest::textLinesOf(quote).join('\n').toStdString());
    }
}
