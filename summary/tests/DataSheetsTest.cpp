// The data sheets of a quote: which product documents belong to its lines, and
// one PDF of the quote followed by them.
#include "summary/DataSheets.h"
#include "guide/Guide.h"
#include "summary/Summary.h"
#include "testing/AppFixture.h"
#include "testing/PdfFixtures.h"
#include "testing/SampleWalk.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vantora;
using namespace vantora::testing;

namespace {

// One step of a walk to code 19951: a question with one choice.
struct Step
{
    // This is the part code of the question's only choice; it is empty for the header steps.
    QString part;
    QString text;
    // A step that names no picture keeps this default.
    QString picture = QStringLiteral("00");
};

// A catalogue whose only walk goes through one choice a question to 19951,
// with a second purchase option (line 1 a "318-" controller, line 3 a "382"
// model, line 2 the "300QS" kit line). Question 40, which no walk reaches,
// holds the choice that lists the kit's item record and the one that prices
// its part line.
CatalogueBuilder walkTo19951(const QList<Step>& lines)
{
    CatalogueBuilder b;
    // Question 2 starts every walk, and its one choice leads on to question 3.
    b.addQuestion(2, QStringLiteral("Start"), {{.text = QStringLiteral("English"), .next = 3}});
    QList<Step> steps;
    // Seven header steps with empty parts come first, so the given lines sit at questions 10
    // onwards (3 + 7).
    for (int p = 1; p <= 7; ++p)
        steps.append({QString(), QStringLiteral("Header %1").arg(p)});
    steps += lines;
    for (int i = 0; i < steps.size(); ++i) {
        const Step& s = steps[i];
        b.addQuestion(3 + i, QStringLiteral("Question %1").arg(3 + i),
                      {{.part = s.part,
                        .text = s.text,
                        .price = QStringLiteral("10.00"),
                        .picture = s.picture,
                        .next = i + 1 < steps.size() ? 4 + i : 19951}});
    }
    // Item record 725 is the Duo-Kit record, priced at 1500.00.
    b.setItem(725, QStringLiteral("KSM-3000 Duo-Kit Combo"), QStringLiteral("1500.00"));
    // The walk covers questions 3 to 15 for six lines, so no choice leads to question 40.
    const QList<int> extra = b.addQuestion(40, QStringLiteral("Spare parts"),
                                           {{.part = QStringLiteral("KIT-3000"),
                                             .text = QStringLiteral("Duo-Kit"),
                                             .picture = QStringLiteral("07")},
                                            {.part = QStringLiteral("KSM-000-2400AB"),
                                             .text = QStringLiteral("Conversion set"),
                                             .price = QStringLiteral("20.00"),
                                             .picture = QStringLiteral("08")}});
    // The kit choice lists item 725, so the Duo-Kit line takes that choice's picture "07".
    b.choice(extra[0]).itemRecord.set(b.number(725));
    return b;
}

QList<Step> sixLines(const QString& fifthPart)
{
    return {{QStringLiteral("KSM-318-2400AB"), QStringLiteral("Controller"), QStringLiteral("01")},
            {QStringLiteral("KSM-300QS"), QStringLiteral("Quick-set module"), QStringLiteral("02")},
            {QStringLiteral("KSM-382"), QStringLiteral("Flow sensor")},                    // no document
            {QStringLiteral("KSM-444"), QStringLiteral("Actuator"), QStringLiteral("01")}, // line 1's
            {fifthPart, QStringLiteral("Cable"), QStringLiteral("05")}, // not in the folder
            {QStringLiteral("ACC-1"), QStringLiteral("Accessory"), QStringLiteral("06")}};
}

void walkAll(Guide& guide)
{
    // The loop takes the first choice of each question until a terminal code is reached or a
    // question offers no choices.
    while (guide.currentQuestion < FirstTerminalCode && !guide.choices().isEmpty()) {
        guide.clickChoice(0);
        guide.doubleClickChoice();
    }
}

QStringList titlesOf(const QList<DataSheet>& sheets)
{
    QStringList titles;
    for (const DataSheet& sheet : sheets)
        titles.append(sheet.picture + QStringLiteral(": ") + sheet.title());
    return titles;
}

} // namespace

// First option, then second, each document once; a line whose choice has no
// picture number or whose document the folder lacks has none; the Duo-Kit's
// line takes the document of the choice that lists its item record, the part
// line that of the choice that prices it; a dropped last line has none.
TEST(DataSheets, EachLinesDocumentOnceInPageOrder)
{
    const struct
    {
        const char* name;
        QString fifthPart;
        QStringList sheets;
    } cases[] = {
        {"last line kept",
         QStringLiteral("KSM-5805"),
         {"01: KSM-318-2400AB Controller", "02: KSM-300QS Quick-set module", "06: ACC-1 Accessory",
          "07: KIT-3000 KSM-3000 Duo-Kit Combo", "08: KSM-000-2400AB Conversion set"}},
        {"last line dropped",
         QStringLiteral("KSM-5806"),
         {"01: KSM-318-2400AB Controller", "02: KSM-300QS Quick-set module",
          "07: KIT-3000 KSM-3000 Duo-Kit Combo", "08: KSM-000-2400AB Conversion set"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AppFixture app;
        ASSERT_FALSE(app.start(walkTo19951(sixLines(c.fifthPart))));
        ASSERT_TRUE(QDir().mkpath(app.file(QStringLiteral("SGDEBMP"))));
        // The file names mix upper and lower case; the sheets are still found, for example
        // "sgde02.pdf" for picture "02".
        for (const char* name : {"SGDE01.PDF", "sgde02.pdf", "SGDE06.PDF", "SGDE07.PDF", "Sgde08.Pdf"})
            writeFile(app.file(QStringLiteral("SGDEBMP/") + QLatin1String(name)),
                      textPdf({QStringLiteral("x")}));
        walkAll(app.guide());
        ASSERT_EQ(app.guide().currentQuestion, 19951);
        app.program().showSummaryPage();
        // State 3 means the page has a second option, so the kit and part sheets can appear.
        ASSERT_EQ(app.summary().quotation().secondOptionState, 3);

        const QList<DataSheet> sheets = app.summary().dataSheets();
        EXPECT_EQ(titlesOf(sheets), c.sheets);
        ASSERT_FALSE(sheets.isEmpty());
        // The document is named by the page's uppercase backslash path, while the file is the name
        // actually found on disk.
        EXPECT_EQ(sheets[1].document, QStringLiteral(".\\SGDEBMP\\SGDE02.PDF"));
        EXPECT_EQ(sheets[1].file, app.file(QStringLiteral("SGDEBMP/sgde02.pdf")));
    }
}

TEST(DataSheets, TheSampleQuoteHasTheSheetsOfItsItems)
{
    AppFixture app;
    // The fixture is restarted on a copy of the sample data, and the sample walk is replayed.
    copyFolder(QStringLiteral(VANTORA_SAMPLE_DATA), app.folder());
    ASSERT_FALSE(app.restart());
    walk(app.guide(), sampleSecondOptionQuote());
    app.program().showSummaryPage();
    EXPECT_EQ(
        titlesOf(app.summary().dataSheets()),
        (QStringList{"01: KSM-318-12ST-IN ProLine 318 controller, 12 stations, indoor",
                     "06: KSM-318-TRF Plug-in transformer 24 V AC (required)",
                     "10: KSM-300QS Quick-Set station module, 8 stations",
                     "14: KSM-382 Flow sensor, 1 1/2 inch", "17: RCD352 Remote control display, 300 m range",
                     "19: KSM-5805-250 Multi-core control cable, 13 cores, 250 ft",
                     "21: KSM-5810 Waterproof splice kit for multi-core cable",
                     "36: KSM-000-12ST-IN Duo-Kit conversion set, 12 stations, indoor"}));
    // A quote without lines has none.
    app.guide().clearAllSelections();
    app.program().showSummaryPage();
    EXPECT_EQ(app.summary().dataSheets(), QList<DataSheet>());
}

TEST(DataSheets, TheDealerChoosesFromAllOfThemChecked)
{
    const QList<DataSheet> sheets{
        {QStringLiteral("01"), {}, {}, QStringLiteral("KSM-1"), QStringLiteral("One")},
        {QStringLiteral("02"), {}, {}, QString(), QStringLiteral("Two")},
        {QStringLiteral("03"), {}, {}, QStringLiteral("KSM-3"), QStringLiteral("Three")}};
    ScriptedDialogs dialogs;
    // The first dialog call checks entries one and three; the second answers nullopt, which stands
    // for a cancel.
    dialogs.checkAnswers = {QList<bool>{true, false, true}, std::nullopt};
    EXPECT_EQ(chooseDataSheets(dialogs, QStringLiteral("Save"), sheets),
              (QList<DataSheet>{sheets[0], sheets[2]}));
    ASSERT_EQ(dialogs.checkLists.size(), 1);
    EXPECT_EQ(dialogs.checkLists[0].title, QStringLiteral("Save"));
    EXPECT_EQ(dialogs.checkLists[0].text,
              QStringLiteral("The PDF holds the quote, then the data sheets checked here:"));
    EXPECT_EQ(dialogs.checkLists[0].entries, (QStringList{"KSM-1 One", "Two", "KSM-3 Three"}));
    EXPECT_EQ(chooseDataSheets(dialogs, QStringLiteral("Save"), sheets), std::nullopt) << "cancelled";
}

// The one message about the sheets: each sheet left out with its reason, and
// the sheets included against their owner's restrictions.
TEST(DataSheets, OneMessageNamesEverySheetLeftOutAndWhy)
{
    QTemporaryDir folder;
    const auto file = [&](const char* name) { return folder.filePath(QLatin1String(name)); };
    // The sheet has two pages and the quote has one, so each written file that includes a sheet is
    // expected to have 3 pages.
    const QByteArray sheet = textPdf({QStringLiteral("Sheet page one"), QStringLiteral("Sheet page two")});
    writeFile(file("whole.pdf"), sheet);
    // Keeping only the first half of the bytes gives the "damaged" case.
    writeFile(file("truncated.pdf"), sheet.left(sheet.size() / 2));
    // A user password gives the "protected by a password" case.
    ASSERT_EQ(runQpdf({"--encrypt", "user", "owner", "256", "--", file("whole.pdf"), file("password.pdf")}),
              QString());
    // An empty user password with assembly forbidden opens freely but carries the restriction.
    ASSERT_EQ(runQpdf({"--encrypt", "", "owner", "256", "--assemble=n", "--", file("whole.pdf"),
                       file("restricted.pdf")}),
              QString());
    const auto sheetOf = [&](const char* picture, const char* name, const QString& text) {
        return DataSheet{QLatin1String(picture),
                         QStringLiteral(".\\SGDEBMP\\SGDE%1.PDF").arg(QLatin1String(picture)), file(name),
                         QStringLiteral("KSM-") + QLatin1String(picture), text};
    };
    const QString out = file("quote.pdf");
    const QByteArray quote = textPdf({QStringLiteral("The quote")});

    const struct
    {
        const char* name;
        QList<DataSheet> sheets;
        int pages;
        QString message;
        MessageIcon icon;
    } cases[] = {
        {"all whole", {sheetOf("01", "whole.pdf", "Controller")}, 3, QString(), MessageIcon::None},
        {"left out",
         {sheetOf("01", "whole.pdf", "Controller"), sheetOf("02", "missing.pdf", "Module"),
          sheetOf("03", "truncated.pdf", "Sensor"), sheetOf("04", "password.pdf", "Remote")},
         3,
         "OUT was saved without these data sheets:\n"
         "KSM-02 Module (.\\SGDEBMP\\SGDE02.PDF): the file is missing\n"
         "KSM-03 Sensor (.\\SGDEBMP\\SGDE03.PDF): the file is damaged\n"
         "KSM-04 Remote (.\\SGDEBMP\\SGDE04.PDF): the file is protected by a password",
         MessageIcon::Warning},
        {"restricted",
         {sheetOf("05", "restricted.pdf", "Cable")},
         3,
         "These data sheets are included although their maker's restrictions forbid putting them together "
         "with other documents; the file is for your own use:\n"
         "KSM-05 Cable (.\\SGDEBMP\\SGDE05.PDF)",
         MessageIcon::Information},
        {"both",
         {sheetOf("05", "restricted.pdf", "Cable"), sheetOf("02", "missing.pdf", "Module")},
         3,
         "OUT was saved without these data sheets:\n"
         "KSM-02 Module (.\\SGDEBMP\\SGDE02.PDF): the file is missing\n\n"
         "These data sheets are included although their maker's restrictions forbid putting them together "
         "with other documents; the file is for your own use:\n"
         "KSM-05 Cable (.\\SGDEBMP\\SGDE05.PDF)",
         MessageIcon::Warning},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The output is removed first, so each case counts the pages of its own file.
        QFile::remove(out);
        const QuoteWithSheets result = writeQuoteWithSheets(quote, QStringLiteral("Quote"), c.sheets, out);
        EXPECT_TRUE(result.written);
        EXPECT_EQ(result.pages, c.pages);
        EXPECT_EQ(pdfPageCount(out), c.pages);
        EXPECT_EQ(result.message.toStdString(),
                  QString(c.message).replace(QStringLiteral("OUT"), out).toStdString());
        EXPECT_EQ(int(result.icon), int(c.icon));
    }

    // A file that cannot be written: the quote was not saved, and why.
    const QString nowhere = file("no such folder/quote.pdf");
    const QuoteWithSheets failed = writeQuoteWithSheets(quote, QStringLiteral("Quote"),
                                                        {sheetOf("01", "whole.pdf", "Controller")}, nowhere);
    EXPECT_FALSE(failed.written);
    EXPECT_TRUE(failed.message.startsWith(
        QStringLiteral("The quote was not saved.\n\n%1 could not be written: ").arg(nowhere)))
        << failed.message.toStdString();
    EXPECT_EQ(int(failed.icon), int(MessageIcon::Warning));
    // A failed write leaves no file behind.
    EXPECT_FALSE(QFileInfo::exists(nowhere));
}
