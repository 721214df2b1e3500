// Save as PDF with Data Sheets… on the sample catalogue's second-option quote:
// the quote, then the product sheets of its items, in one file.
#include "guide/Guide.h"
#include "platform/SettingsStore.h"
#include "summary/Summary.h"
#include "summary/ui/SummaryWindow.h"
#include "testing/AppFixture.h"
#include "testing/PdfFixtures.h"
#include "testing/SampleWalk.h"
#include "testing/WriteFailures.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace vantora;
using namespace vantora::testing;

namespace {

// The sample's quote on show in the summary window, over a copy of the sample
// and a settings file of its own.
class DataSheetsMenuTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        copyFolder(QStringLiteral(VANTORA_SAMPLE_DATA), app.folder());
        ASSERT_FALSE(app.restart());
        walk(app.guide(), sampleSecondOptionQuote());
        ASSERT_EQ(app.guide().currentQuestion, 19955);
        settings = std::make_unique<SettingsStore>(work.filePath(QStringLiteral("settings.ini")));
        window = std::make_unique<SummaryWindow>(app.summary(), app.program().dealerPanel(), app.dialogs,
                                                 *settings);
        app.program().showSummaryPage();
        window->render();
    }

    QString out(const QString& name) const { return work.filePath(name); }
    QString sheet(const QString& picture) const
    {
        return app.file(QStringLiteral("SGDEBMP/SGDE%1.PDF").arg(picture));
    }
    void saveWithSheets(const QString& file, const std::optional<QList<bool>>& checked = QList<bool>())
    {
        app.dialogs.checkAnswers = {checked};
        app.dialogs.fileNames = {file};
        window->findChild<QAction*>(QStringLiteral("actSavePdfSheets"))->trigger();
    }
    static QStringList pageTexts(const QString& file)
    {
        QStringList texts;
        for (int page = 1; page <= pdfPageCount(file); ++page)
            texts.append(pdfPageText(file, page));
        return texts;
    }
    static QByteArray bytesOf(const QString& file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    AppFixture app;
    QTemporaryDir work;
    std::unique_ptr<SettingsStore> settings;
    std::unique_ptr<SummaryWindow> window;
};

// The sheets of the quote's items, in page order, by picture number.
const QStringList SamplePictures{"01", "06", "10", "14", "17", "19", "21", "36"};

} // namespace

TEST_F(DataSheetsMenuTest, TheQuoteThenEverySheetWholeWithBookmarks)
{
    auto* file = window->findChild<QMenu*>(QStringLiteral("mnuSumFile"));
    ASSERT_NE(file, nullptr);
    ASSERT_GE(file->actions().size(), 4);
    EXPECT_EQ(file->actions().at(3)->objectName(), QStringLiteral("actSavePdfSheets"));
    EXPECT_EQ(file->actions().at(3)->text(), QStringLiteral("Save as PDF with &Data Sheets\u2026"));

    const QString pdf = out(QStringLiteral("Quote for Miller.pdf"));
    saveWithSheets(pdf);
    EXPECT_TRUE(app.dialogs.messages.isEmpty()) << app.dialogs.messages.value(0).text.toStdString();

    // The list came first, every sheet of the quote in it; then the file.
    ASSERT_EQ(app.dialogs.checkLists.size(), 1);
    EXPECT_EQ(app.dialogs.checkLists[0].title, QStringLiteral("Save as PDF with Data Sheets"));
    const QList<DataSheet> sheets = app.summary().dataSheets();
    QStringList titles;
    for (const DataSheet& s : sheets)
        titles.append(s.title());
    EXPECT_EQ(app.dialogs.checkLists[0].entries, titles);
    ASSERT_EQ(app.dialogs.fileQuestions.size(), 1);
    EXPECT_EQ(app.dialogs.fileQuestions[0].caption, QStringLiteral("Save as PDF with Data Sheets"));
    EXPECT_EQ(app.dialogs.fileQuestions[0].filter, QStringLiteral("PDF files (*.pdf)"));

    // The quote's sheet, then each data sheet whole, in order.
    QStringList expected{pdfPageText(pdf, 1)};
    QList<PdfBookmark> bookmarks{{QStringLiteral("Quote"), 1}};
    ASSERT_EQ(sheets.size(), SamplePictures.size());
    for (qsizetype i = 0; i < sheets.size(); ++i) {
        ASSERT_EQ(sheets[i].picture, SamplePictures[i]);
        bookmarks.append({sheets[i].title(), int(expected.size()) + 1});
        expected += pageTexts(sheet(SamplePictures[i]));
    }
    EXPECT_TRUE(expected[0].contains(QStringLiteral("SYSTEM COMPONENTS REQUIRED")))
        << expected[0].toStdString();
    EXPECT_TRUE(expected[0].contains(QStringLiteral("KSM-318-12ST-IN")));
    EXPECT_EQ(pdfPageCount(pdf), 14) << "the quote and eight sheets, four of them of several pages";
    EXPECT_EQ(pageTexts(pdf), expected);
    EXPECT_EQ(pdfBookmarks(pdf), bookmarks);
    const PdfCheck check = qpdfCheck(pdf);
    EXPECT_TRUE(check.clean) << check.output.toStdString();

    // The same quote again, proposed in the folder used last: the same bytes.
    const QString again = out(QStringLiteral("again.pdf"));
    saveWithSheets(again);
    ASSERT_EQ(app.dialogs.fileQuestions.size(), 2);
    EXPECT_EQ(QFileInfo(app.dialogs.fileQuestions[1].path).absolutePath(), QFileInfo(pdf).absolutePath());
    EXPECT_EQ(bytesOf(again), bytesOf(pdf));
}

TEST_F(DataSheetsMenuTest, OnlyTheSheetsCheckedAndCancelWritesNothing)
{
    // Cancel in the list: no file is asked for.
    saveWithSheets(out(QStringLiteral("a.pdf")), std::nullopt);
    EXPECT_TRUE(app.dialogs.fileQuestions.isEmpty());
    // Cancel in the file dialog.
    app.dialogs.checkAnswers = {QList<bool>()};
    app.dialogs.fileNames = {std::nullopt};
    window->findChild<QAction*>(QStringLiteral("actSavePdfSheets"))->trigger();
    EXPECT_EQ(app.dialogs.fileQuestions.size(), 1);
    EXPECT_EQ(QDir(work.path()).entryList(QDir::Files), QStringList());
    EXPECT_TRUE(app.dialogs.messages.isEmpty());

    // Two of the eight checked: the quote and those two, in a file named as
    // typed with ".pdf" added.
    const QString pdf = out(QStringLiteral("Miller Bros. Ltd.pdf"));
    saveWithSheets(out(QStringLiteral("Miller Bros. Ltd")),
                   QList<bool>{false, false, false, true, false, false, false, true});
    EXPECT_FALSE(QFileInfo::exists(out(QStringLiteral("Miller Bros. Ltd"))));
    const QStringList texts = pageTexts(pdf);
    EXPECT_EQ(texts.mid(1), pageTexts(sheet(QStringLiteral("14"))) + pageTexts(sheet(QStringLiteral("36"))));
    const QList<DataSheet> sheets = app.summary().dataSheets();
    EXPECT_EQ(
        pdfBookmarks(pdf),
        (QList<PdfBookmark>{{QStringLiteral("Quote"), 1}, {sheets[3].title(), 2}, {sheets[7].title(), 4}}));
}

// Sheets that cannot be read whole are left out and named with the reason in
// one message; a sheet its owner restricts goes in and is named; the file
// holds the rest.
TEST_F(DataSheetsMenuTest, SheetsLeftOutAreNamedInOneMessage)
{
    const QByteArray module = bytesOf(sheet(QStringLiteral("10")));
    writeFile(sheet(QStringLiteral("10")), module.left(module.size() / 2));
    ASSERT_TRUE(QFile::rename(sheet(QStringLiteral("14")), out(QStringLiteral("14.pdf"))));
    ASSERT_EQ(runQpdf({"--encrypt", "user", "owner", "256", "--", out(QStringLiteral("14.pdf")),
                       sheet(QStringLiteral("14"))}),
              QString());
    ASSERT_TRUE(QFile::rename(sheet(QStringLiteral("17")), out(QStringLiteral("17.pdf"))));
    ASSERT_EQ(runQpdf({"--encrypt", "", "owner", "256", "--assemble=n", "--", out(QStringLiteral("17.pdf")),
                       sheet(QStringLiteral("17"))}),
              QString());

    const QString pdf = out(QStringLiteral("quote.pdf"));
    saveWithSheets(pdf);
    ASSERT_EQ(app.dialogs.messages.size(), 1);
    EXPECT_EQ(app.dialogs.messages[0].title, QStringLiteral("Save as PDF with Data Sheets"));
    EXPECT_EQ(int(app.dialogs.messages[0].icon), int(MessageIcon::Warning));
    EXPECT_EQ(
        app.dialogs.messages[0].text.toStdString(),
        (pdf +
         " was saved without these data sheets:\n"
         "KSM-300QS Quick-Set station module, 8 stations (.\\SGDEBMP\\SGDE10.PDF): the file is damaged\n"
         "KSM-382 Flow sensor, 1 1/2 inch (.\\SGDEBMP\\SGDE14.PDF): the file is protected by a password\n\n"
         "These data sheets are included although their maker's restrictions forbid putting them "
         "together with other documents; the file is for your own use:\n"
         "RCD352 Remote control display, 300 m range (.\\SGDEBMP\\SGDE17.PDF)")
            .toStdString());

    QStringList expected;
    for (const char* picture : {"01", "06", "17", "19", "21", "36"})
        expected += pageTexts(picture == QLatin1String("17") ? out(QStringLiteral("17.pdf"))
                                                             : sheet(QLatin1String(picture)));
    EXPECT_EQ(pageTexts(pdf).mid(1), expected);
    const PdfCheck check = qpdfCheck(pdf);
    EXPECT_TRUE(check.clean) << check.output.toStdString();
}

// A full disk: no file, the old one as it was, and a message saying so.
TEST_F(DataSheetsMenuTest, AFullDiskLeavesNoFileAndSaysSo)
{
    const QString pdf = out(QStringLiteral("quote.pdf"));
    writeFile(pdf, "old");
    {
        const FileSizeLimit full(20000); // far less than the quote and its sheets
        saveWithSheets(pdf);
    }
    ASSERT_EQ(app.dialogs.messages.size(), 1);
    const QString text = app.dialogs.messages[0].text;
    EXPECT_TRUE(
        text.startsWith(QStringLiteral("The quote was not saved.\n\n%1 could not be written: ").arg(pdf)))
        << text.toStdString();
    EXPECT_EQ(bytesOf(pdf), "old");
    EXPECT_EQ(QDir(work.path()).entryList(QDir::Files), QStringList{"quote.pdf"});
}
