/*
 * Tests that DesignFonts resolves design font names to faces with the same metrics, and that
 * PdfPagePrinter still lines up its columns when the system answers Courier with a proportional
 * face. They first confirm that the configuration really gives such a face, and then resolve each
 * design name. They then print summary pages to PDF and read the file back, comparing its lines
 * and sheet count with the page's own text lines. The last test covers a machine with no matching
 * face anywhere and checks the fallback and the log message it produces.
 */
#include "PaperReading.h"
#include "PrintTestSupport.h"
#include "SummaryFixtures.h"
#include "platform/fonts/DesignFonts.h"
#include "printing/SummaryPrintout.h"
#include "printing/qt/QtPagePrinters.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

// These tests run with the private font configuration of FontTestMain.cpp:
// "Courier" and "monospace" are DejaVu Sans there, flagged as monospaced.

using namespace vantora;
using vantora::printtest::joined;

namespace {

// Collects the messages of the font log while it lives.
class FontLog
{
public:
    // Installing a handler returns the one in place before it, which the destructor puts back, so
    // messages are collected only while a FontLog lives.
    FontLog() { m_previous = qInstallMessageHandler(&FontLog::collect); }
    ~FontLog() { qInstallMessageHandler(m_previous); }
    // The list is static and never cleared, so messages from earlier FontLogs stay in it; callers
    // check only that a message is contained.
    static QStringList& messages()
    {
        static QStringList all;
        return all;
    }

private:
    static void collect(QtMsgType, const QMessageLogContext& context, const QString& text)
    {
        // Only messages of the "vantora.fonts" category are kept; messages of any other category
        // are neither collected nor handed on to the previous handler.
        if (context.category && QLatin1String(context.category) == QLatin1String("vantora.fonts"))
            messages().append(text);
    }
    QtMessageHandler m_previous = nullptr;
};

// Measures fixed pitch instead of trusting the face's flag: a narrow and a wide letter have equal
// advances only when every character has one width.
bool sameWidths(const QFont& font)
{
    const QFontMetricsF metrics(font);
    return metrics.horizontalAdvance(QLatin1Char('i')) == metrics.horizontalAdvance(QLatin1Char('W'));
}

struct NameCase
{
    const char* name;
    const char* face;
    bool fixedPitch;
};

// Lets gtest name the case by its font name in failure output.
void PrintTo(const NameCase& c, std::ostream* os)
{
    *os << c.name;
}

class DesignFontNames : public ::testing::TestWithParam<NameCase>
{
};

} // namespace

// The tests below rest on this: each Courier name must come back as DejaVu Sans flagged fixed
// pitch, yet with 'i' and 'W' of different widths. A failure here means the private configuration
// did not take hold.
TEST(FontRule, ThisConfigurationAnswersCourierWithAWronglyFlaggedProportionalFace)
{
    for (const char* generic : {"Courier", "Courier New", "monospace"}) {
        const QFont font{QString::fromLatin1(generic)};
        EXPECT_EQ(plainFamily(QFontInfo(font).family()).toStdString(), "DejaVu Sans") << generic;
        EXPECT_TRUE(QFontInfo(font).fixedPitch()) << generic;
        EXPECT_FALSE(sameWidths(font)) << generic;
    }
}

TEST_P(DesignFontNames, ResolveByNameToAFaceWithTheSameMetrics)
{
    const NameCase& c = GetParam();
    // At 14 points the resolved font must keep that size, be of the Twin kind, be the face Qt
    // actually draws with, and have a fixed-pitch flag that agrees with the measured widths.
    const ResolvedFont resolved = DesignFonts().resolve(QString::fromLatin1(c.name), 14);
    EXPECT_EQ(resolved.face.toStdString(), c.face);
    EXPECT_EQ(resolved.kind, ResolvedFont::Kind::Twin) << resolved.description().toStdString();
    EXPECT_EQ(plainFamily(QFontInfo(resolved.font).family()).toStdString(), c.face)
        << "the face Qt draws with";
    EXPECT_EQ(resolved.font.pointSizeF(), 14);
    EXPECT_EQ(resolved.fixedPitch, c.fixedPitch);
    EXPECT_EQ(sameWidths(resolved.font), c.fixedPitch);
}

// Courier names in any letter case resolve to Liberation Mono, and the sans names to Liberation
// Sans. The generator drops the spaces from each name because gtest test names may hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Names, DesignFontNames,
                         ::testing::Values(NameCase{"Courier", "Liberation Mono", true},
                                           NameCase{"Courier New", "Liberation Mono", true},
                                           NameCase{"COURIER", "Liberation Mono", true},
                                           NameCase{"MS Sans Serif", "Liberation Sans", false},
                                           NameCase{"Microsoft Sans Serif", "Liberation Sans", false},
                                           NameCase{"Arial", "Liberation Sans", false}),
                         [](const ::testing::TestParamInfo<NameCase>& testCase) {
                             QString name = QString::fromLatin1(testCase.param.name);
                             return name.remove(QLatin1Char(' ')).toStdString();
                         });

struct FontPageCase
{
    const char* name;
    SummaryPrintInput input;
    QPageSize::PageSizeId paper;
    int sheets;
};

void PrintTo(const FontPageCase& c, std::ostream* os)
{
    *os << c.name;
}

class PagesWhateverCourierIs : public ::testing::TestWithParam<FontPageCase>
{
protected:
    QTemporaryDir folder;
};

TEST_P(PagesWhateverCourierIs, KeepTheirColumnsAndSheets)
{
    const FontPageCase& c = GetParam();
    const PrintedPage page = summaryPrintout(c.input).printer.page();
    const QString file = folder.filePath(QStringLiteral("quote.pdf"));
    PdfPagePrinter printer(file, paperLayout(c.paper));
    ASSERT_TRUE(printer.print(page).printed);

    // Every font drawn must be Liberation Mono with a column of 0.6 of its size within one
    // percent: at 10 points, 6 ± 0.06 points.
    for (const DrawnPage::Font& f : printer.lastDrawn().fonts) {
        EXPECT_EQ(f.face.face.toStdString(), "Liberation Mono");
        EXPECT_NEAR(f.column, 0.6 * f.font.size, 0.006 * f.font.size);
    }
    const printtest::Paper paper = printtest::readPaper(file);
    ASSERT_TRUE(paper.error.isEmpty()) << paper.error.toStdString();
    EXPECT_EQ(paper.sheets, c.sheets);
    // The PDF's lines are located through the drawn fonts and the left margin that sheetMargins
    // keeps when there are no printer margins, then compared with the page's text.
    const auto lines = printtest::paperLines(paper, page, printer.lastDrawn(), sheetMargins({}).left());
    EXPECT_EQ(joined(printtest::textsOf(lines)), joined(printtest::textLinesOf(page)));
}

// Each case, including the fullest summary on both A4 and Letter, must still fit one sheet.
INSTANTIATE_TEST_SUITE_P(
    Pages, PagesWhateverCourierIs,
    ::testing::Values(FontPageCase{"NoSecondOptionA4", printtest::threeLines(), QPageSize::A4, 1},
                      FontPageCase{"EightLinesLetter", printtest::eightLines(), QPageSize::Letter, 1},
                      FontPageCase{"Fullest19955A4", printtest::fullest19955(), QPageSize::A4, 1},
                      FontPageCase{"Fullest19955Letter", printtest::fullest19955(), QPageSize::Letter, 1}),
    [](const ::testing::TestParamInfo<FontPageCase>& testCase) { return testCase.param.name; });

TEST(FontRule, WithNoFaceOfCourierNewsMetricsAnywhereTheColumnsStillLineUpAndTheLogSaysSo)
{
    // A machine without Courier New and without its twin: neither is to be had
    // under these names, and no folder holds the twin's file.
    DesignFonts::Face courier;
    courier.names = QStringList{"Courier", "Courier New"};
    courier.originals = QStringList{"Vantora Missing Courier New"};
    courier.twin = "Vantora Missing Mono";
    courier.twinFiles = QStringList{"VantoraMissingMono-Regular.ttf"};
    courier.monospaced = true;
    // A single face whose originals, twin and twin file are all absent, so resolution falls back
    // to whatever the configuration gives for Courier.
    const DesignFonts fonts({courier}, {});

    // Created before printing so that the message logged while drawing is captured.
    const FontLog log;
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("quote.pdf"));
    const PrintedPage page = summaryPrintout(printtest::fullest19955()).printer.page();
    PdfPagePrinter printer(file);
    printer.setFonts(fonts);
    ASSERT_TRUE(printer.print(page).printed);

    ASSERT_FALSE(printer.lastDrawn().fonts.isEmpty());
    for (const DrawnPage::Font& f : printer.lastDrawn().fonts) {
        EXPECT_EQ(f.face.face.toStdString(), "DejaVu Sans");
        EXPECT_FALSE(f.face.sameMetrics());
        // The configuration flags DejaVu Sans as monospaced, so a true flag here would show that
        // the drawing trusted the flag.
        EXPECT_FALSE(f.face.fixedPitch) << "measured, not taken from the face's flag";
    }
    EXPECT_TRUE(FontLog::messages().contains(
        "Courier 10 pt: no face with its widths and heights is installed; drawn in DejaVu Sans, whose "
        "characters differ in width"))
        << joined(FontLog::messages());

    const printtest::Paper paper = printtest::readPaper(file);
    ASSERT_TRUE(paper.error.isEmpty()) << paper.error.toStdString();
    EXPECT_EQ(paper.sheets, 1) << "the fullest page still fits one A4 sheet";
    const auto lines = printtest::paperLines(paper, page, printer.lastDrawn(), sheetMargins({}).left());
    // Although the face is proportional, every character sits in its own column, so the text read
    // back must still match the page line for line.
    EXPECT_EQ(joined(printtest::textsOf(lines)), joined(printtest::textLinesOf(page)));
}
