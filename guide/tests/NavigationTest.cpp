/*
 * Drives the Guide through an AppFixture started on a built catalogue, then checks what the view,
 * the choice lists and the History hold after clicks, double-clicks, keys and back steps. Each
 * GuideTest owns one AppFixture, and start must run before g() or h() are used, since both read
 * that fixture's guide and history. Tests that vary the decimal separator or catalogue per case
 * build a fresh AppFixture inside their loop. Some tests set currentQuestion by hand and call
 * LOAD_NEW_TABLE to load a question that no recorded choice leads to.
 */
#include "guide/Guide.h"
#include "testing/AppFixture.h"

#include <QDir>
#include <QHash>

#include <gtest/gtest.h>

#include <tuple>

using namespace vantora;
using namespace vantora::testing;

namespace {

// gtest makes a new GuideTest for every TEST_F, so each test starts with an empty fixture folder
// and history.
class GuideTest : public ::testing::Test
{
protected:
    // ASSERT_FALSE in a void helper returns only from this helper, so a failed start is reported
    // as fatal but the calling test body keeps running; a false result from app.start means
    // success.
    void start(const CatalogueBuilder& catalogue = guideCatalogue()) { ASSERT_FALSE(app.start(catalogue)); }
    Guide& g() { return app.guide(); }
    const History& h() { return app.history(); }
    // Selection takes both steps in this order: doubleClickChoice takes no row and acts on the
    // choice the click made current.
    void select(int row)
    {
        g().clickChoice(row);
        g().doubleClickChoice();
    }

    AppFixture app;
};

// With truncate set, the text is both padded with blanks and cut to width, e.g. padded("abc", 2)
// is "ab", matching the fixed-width fields the view shows.
QString padded(const QString& text, int width)
{
    return text.leftJustified(width, QLatin1Char(' '), true);
}

} // namespace

// After start the language question is already answered with ENGLISH, so the guide sits on
// question 3 with one history entry whose price field is eight characters wide.
TEST_F(GuideTest, StartsBehindTheStartQuestion)
{
    start();
    EXPECT_EQ(h().texts(), QStringList{QStringLiteral("ENGLISH")});
    EXPECT_EQ(h().prices(), QStringList{QStringLiteral("     .00")});
    EXPECT_EQ(g().currentQuestion, 3);
    EXPECT_EQ(h().questionAfter(1), 3);
    EXPECT_EQ(g().view().Label1, padded(QStringLiteral("Select the controller family"), 45));
    EXPECT_EQ(g().view().Text2,
              padded(QStringLiteral("MODEL"), 15) + padded(QStringLiteral("Description"), 53));
    // A choice with a part code shows the code and one blank before its 53-wide text.
    EXPECT_EQ(g().choiceTexts()[0],
              QStringLiteral("KSM-318-2400 ") + padded(QStringLiteral("Controller, 24 stations"), 53));
    EXPECT_EQ(g().choiceTexts()[1], padded(QStringLiteral("Starter set"), 53))
        << "a blank part code shows the item text alone";
    // The next question number is right-aligned in five characters.
    EXPECT_EQ(g().nextQuestions()[0], QStringLiteral("    4"));
    EXPECT_EQ(g().pictureNumbers()[0], QStringLiteral("01"));
    EXPECT_EQ(g().view().currentChoice, 0);
    EXPECT_EQ(g().view().highlighted, QSet<int>{0});
    EXPECT_FALSE(g().view().Command3Visible);
}

TEST_F(GuideTest, FiveLineDescriptionShowsItsFirstThree)
{
    start();
    EXPECT_EQ(g().view().Label2, padded(QStringLiteral("Line one"), 80));
    EXPECT_EQ(g().view().Label3, padded(QStringLiteral("Line two"), 80));
    EXPECT_EQ(g().view().Label4, padded(QStringLiteral("Line three"), 80));
    // Row 4 has no description, so all three lines are emptied rather than kept from row 0.
    g().clickChoice(4);
    EXPECT_EQ(g().view().Label2, QString()) << "a choice without description empties the lines";
    EXPECT_EQ(g().view().Label4, QString());
}

TEST_F(GuideTest, PriceShownHiddenOrAbsent)
{
    struct Case
    {
        bool listPrices;
        char separator;
        QChar language;
        int row;
        bool heading, price, yellowBox;
        QString label6;
    };
    // Under language A both separators give a dot, language B with a comma separator gives a
    // comma, prices switched off hide the price but show the yellow box, and row 2 hides the
    // heading so its label6 is not checked.
    const Case cases[] = {
        {true, '.', QLatin1Char('A'), 0, true, true, false, QStringLiteral("  125.50")},
        {true, ',', QLatin1Char('A'), 0, true, true, false, QStringLiteral("  125.50")},
        {true, ',', QLatin1Char('B'), 0, true, true, false, QStringLiteral("  125,50")},
        {false, '.', QLatin1Char('A'), 0, true, false, true, QStringLiteral("     .00")},
        {true, '.', QLatin1Char('A'), 2, false, false, false, QString()},
    };
    for (const Case& c : cases) {
        // The decimal separator is given to the fixture, so each case needs its own fixture and
        // catalogue.
        AppFixture fixture(QLatin1Char(c.separator));
        CatalogueBuilder catalogue = guideCatalogue();
        catalogue.setListPrices(c.listPrices);
        if (c.language != QLatin1Char('A')) {
            catalogue.addLanguage(c.language, LanguageTexts{.name = QStringLiteral("DEUTSCH")});
            catalogue.setWorkingLanguage(c.language);
        }
        ASSERT_FALSE(fixture.start(catalogue));
        fixture.guide().clickChoice(c.row);
        SCOPED_TRACE(::testing::Message()
                     << "row " << c.row << " separator " << c.separator << " prices " << c.listPrices);
        EXPECT_EQ(fixture.guide().view().Label5Visible, c.heading);
        EXPECT_EQ(fixture.guide().view().Label6Visible, c.price);
        if (c.heading) {
            EXPECT_EQ(fixture.guide().view().Label6, c.label6);
        }
        // The yellow box is checked only on row 0, the one row whose case sets it.
        if (c.row == 0) {
            EXPECT_EQ(fixture.guide().view().Text1Visible, c.yellowBox);
        }
    }
}

TEST_F(GuideTest, PictureReplacesTheHistoryList)
{
    start();
    EXPECT_FALSE(g().view().Image1Visible) << "SGDE01.BMP is missing: the history list stays";
    EXPECT_TRUE(g().view().List4Visible);

    // The picture is written in a different letter case from the SGDE01.BMP named above, and the
    // view is expected to report the path exactly as written.
    QDir(app.folder()).mkdir(QStringLiteral("sgdebmp"));
    writeFile(app.file(QStringLiteral("sgdebmp/Sgde01.bmp")), "BM");
    g().clickChoice(1);
    // Row 1 has picture number 00, which shows no picture even though a file exists.
    EXPECT_FALSE(g().view().Image1Visible) << "picture number 00";
    g().clickChoice(0);
    EXPECT_TRUE(g().view().Image1Visible);
    EXPECT_FALSE(g().view().List4Visible);
    EXPECT_EQ(g().view().Image1File, app.file(QStringLiteral("sgdebmp/Sgde01.bmp")));
    // Clicking row 1 then row 0 leaves only row 0 in the highlighted set.
    EXPECT_EQ(g().view().highlighted, QSet<int>{0}) << "only the last clicked entry stays highlighted";
}

TEST_F(GuideTest, AutoAddRecordsTheChoicesBelowAndBackRemovesTheGroup)
{
    start();
    select(1); // "Starter set" brings SET-A, which brings SET-B
    EXPECT_EQ(h().texts().size(), 4);
    EXPECT_EQ(h().texts()[2].left(5), QStringLiteral("SET-A"));
    EXPECT_EQ(h().texts()[3].left(5), QStringLiteral("SET-B"));
    // The flags give 1 to the two entries that brought a further entry and 0 to the last entry of
    // the group.
    EXPECT_EQ(h().flags(), (QStringList{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("1"),
                                        QStringLiteral("0")}));
    EXPECT_EQ(h().prices()[1], QStringLiteral("   10.00"));
    EXPECT_EQ(g().currentQuestion, 4);
    EXPECT_EQ(h().questionAfter(4), 4);

    // One back step removes all three entries of the group, not just SET-B.
    g().backOneSelection();
    EXPECT_EQ(h().texts(), QStringList{QStringLiteral("ENGLISH")});
    EXPECT_EQ(g().currentQuestion, 3);
    EXPECT_EQ(g().view().Label1.trimmed(), QStringLiteral("Select the controller family"));

    select(2); // SET-A brings SET-B only
    EXPECT_EQ(h().texts().size(), 3);
    g().backOneSelection();
    EXPECT_EQ(h().texts().size(), 1);
}

// Auto-add records only the choices that exist below the selected one: "Last" has none below and
// adds one entry, "Two" adds itself and "Last" for two.
TEST_F(GuideTest, AutoAddOnTheLastChoicesRecordsOnlyWhatExists)
{
    CatalogueBuilder catalogue;
    catalogue.addQuestion(2, QStringLiteral("Start"), {{.text = QStringLiteral("English"), .next = 3}});
    catalogue.addQuestion(3, QStringLiteral("Q"),
                          {{.text = QStringLiteral("One"), .next = 3},
                           {.text = QStringLiteral("Two"), .add = QStringLiteral("1"), .next = 3},
                           {.text = QStringLiteral("Last"), .add = QStringLiteral("1"), .next = 3}});
    start(catalogue);
    select(2);
    EXPECT_EQ(h().texts().size(), 2);
    select(1);
    EXPECT_EQ(h().texts().size(), 4);
}

TEST_F(GuideTest, TerminalCodeShowsSummaryPageAndSelectsNoMore)
{
    start();
    select(0);
    EXPECT_EQ(g().currentQuestion, 4);
    // The second selection reaches question 19955, which shows the summary command while the cable
    // question stays on screen.
    select(0);
    EXPECT_EQ(g().currentQuestion, 19955);
    EXPECT_TRUE(g().view().Command3Visible);
    EXPECT_EQ(g().view().Label1.trimmed(), QStringLiteral("Select the cable"))
        << "the last question stays on show";
    EXPECT_EQ(h().texts().size(), 3);
    EXPECT_EQ(h().prices()[2], QStringLiteral("     .00")) << "NO STOCK";
    // Past the end, a double-click returns None and Enter is handled, but neither records
    // anything.
    EXPECT_EQ(g().doubleClickChoice(), GuideOutcome::None);
    EXPECT_TRUE(g().keyDownChoice(KeyEnter).handled);
    EXPECT_EQ(h().texts().size(), 3) << "after the end no choice is selected";

    // Going back from the end both reports HideSummary and removes the last entry, returning to
    // question 4.
    EXPECT_EQ(g().backOneSelection(), GuideOutcome::HideSummary) << "the summary window goes";
    EXPECT_FALSE(g().view().Command3Visible);
    EXPECT_EQ(g().currentQuestion, 4);
    EXPECT_EQ(h().texts().size(), 2);
}

TEST_F(GuideTest, KeysSelectGoBackAndStopAtTheEnds)
{
    start();
    // Up and Down are left unhandled so the list moves its own focus.
    EXPECT_FALSE(g().keyDownChoice(KeyUp).handled) << "the list moves the focus itself";
    EXPECT_FALSE(g().keyDownChoice(KeyDown).handled);
    g().clickChoice(4);
    // Enter on row 4 is handled but records nothing and stays on question 3.
    EXPECT_TRUE(g().keyDownChoice(KeyEnter).handled) << "Enter on a choice leading nowhere";
    EXPECT_EQ(h().texts().size(), 1);
    EXPECT_EQ(g().currentQuestion, 3);
    g().clickChoice(0);
    EXPECT_TRUE(g().keyDownChoice(KeyEnter).handled);
    EXPECT_EQ(g().currentQuestion, 4);
    EXPECT_EQ(h().texts().size(), 2);
    // Escape acts as one back step.
    EXPECT_TRUE(g().keyDownChoice(KeyEscape).handled);
    EXPECT_EQ(g().currentQuestion, 3);
    EXPECT_EQ(h().texts().size(), 1);
}

TEST_F(GuideTest, BackToEmptyAndClear)
{
    start();
    // Going back from the start entry empties the history and returns to language question 2; a
    // second back step on the empty history stays there.
    g().backOneSelection();
    EXPECT_TRUE(h().texts().isEmpty());
    EXPECT_EQ(g().currentQuestion, 2);
    EXPECT_EQ(g().view().Label1.trimmed(), QStringLiteral("Please select Language"));
    g().backOneSelection();
    EXPECT_EQ(g().currentQuestion, 2);
    // A language chosen by hand is recorded at position 0 as its padded choice text, not as a
    // language name.
    select(1); // recorded at position 0 with its own text
    EXPECT_EQ(h().texts(), QStringList{padded(QStringLiteral("Deutsch"), 53)});
    select(0);
    select(0);
    // Clearing goes back to the start state with ENGLISH as the only entry, even though Deutsch
    // was chosen before.
    g().clearAllSelections();
    EXPECT_EQ(h().texts(), QStringList{QStringLiteral("ENGLISH")});
    EXPECT_EQ(g().currentQuestion, 3);
    EXPECT_FALSE(g().view().Command3Visible);
}

TEST_F(GuideTest, DocumentsQuestionOpensOnDoubleClickAndSelectsOnEnter)
{
    CatalogueBuilder catalogue;
    catalogue.addQuestion(2, QStringLiteral("Start"), {{.text = QStringLiteral("English"), .next = 1847}});
    catalogue.addQuestion(
        1847, QStringLiteral("Documents"),
        {{.text = QStringLiteral("Manual"), .picture = QStringLiteral("07"), .next = 19995}});
    start(catalogue);
    EXPECT_EQ(g().currentQuestion, 1847);
    // On this question a double-click only asks to open the document and does not move to another
    // question.
    EXPECT_EQ(g().doubleClickChoice(), GuideOutcome::OpenDocument);
    EXPECT_EQ(g().currentQuestion, 1847);
    const Guide::KeyResult enter = g().keyDownChoice(KeyEnter);
    EXPECT_TRUE(enter.handled);
    EXPECT_EQ(enter.outcome, GuideOutcome::None) << "Enter selects";
    EXPECT_EQ(g().currentQuestion, 19995);
    EXPECT_TRUE(g().view().Command3Visible);
}

TEST_F(GuideTest, ListsThatLeadBackIntoThemselvesRepeatUpToTheLimit)
{
    // The last of three choices leads back to one of them: the list goes round
    // from there until it holds 2501 choices, each as its record reads.
    for (int back : {0, 1, 2}) {
        SCOPED_TRACE(back);
        CatalogueBuilder catalogue = guideCatalogue();
        const QList<int> records = catalogue.addQuestion(
            5, QStringLiteral("Round"),
            {{.part = QStringLiteral("P-1"),
              .text = QStringLiteral("One"),
              .price = QStringLiteral("1.00"),
              .flag = QStringLiteral("L"),
              .next = 3},
             {.text = QStringLiteral("Two"), .picture = QStringLiteral("02"), .next = 4},
             {.text = QStringLiteral("Three"), .add = QStringLiteral("1"), .next = 19952}});
        // Links the third record to record back, so the loader keeps following the chain past the
        // question's own three records until the list is full.
        catalogue.choice(records[2]).nextChoice.set(catalogue.number(records[back]));
        AppFixture fixture;
        ASSERT_FALSE(fixture.start(catalogue));
        Guide& guide = fixture.guide();
        // Question 5 is loaded directly since no choice leads to it.
        guide.currentQuestion = 5;
        guide.LOAD_NEW_TABLE();

        // The list starts with the three choices, and every later entry is the
        // choice the entry before it leads to.
        const QHash<QString, QString> next{{QString::number(records[0]), QString::number(records[1])},
                                           {QString::number(records[1]), QString::number(records[2])},
                                           {QString::number(records[2]), QString::number(records[back])}};
        const QStringList listed = guide.choiceRecords();
        ASSERT_EQ(listed.size(), MaxChoices);
        EXPECT_EQ(listed.mid(0, 3), (QStringList{QString::number(records[0]), QString::number(records[1]),
                                                 QString::number(records[2])}));
        for (qsizetype k = 1; k < MaxChoices; ++k)
            ASSERT_EQ(listed[k], next.value(listed[k - 1])) << "entry " << k;
        for (qsizetype k = 0; k < MaxChoices; ++k) {
            const Choice& c = guide.choices()[k];
            // indexOf gives the first listing of the same record, always within the first three,
            // so each repeat must carry exactly the same fields.
            const Choice& first = guide.choices()[listed.indexOf(listed[k])];
            ASSERT_EQ(std::tie(c.text, c.next, c.picture, c.price, c.priceFlag, c.autoAdd, c.description),
                      std::tie(first.text, first.next, first.picture, first.price, first.priceFlag,
                               first.autoAdd, first.description))
                << "choice " << k;
        }
        // The loader's choice position is back at 0 once the list is built.
        EXPECT_EQ(guide.loaderChoice, 0);
    }
}

TEST_F(GuideTest, BrokenLinksAndCyclesAreBounded)
{
    CatalogueBuilder catalogue = guideCatalogue();
    // Question 3's last choice points back to its first: the list never ends.
    const int first = catalogue
                          .addQuestion(5, QStringLiteral("Loop"),
                                       {{.text = QStringLiteral("A"), .next = 5},
                                        {.text = QStringLiteral("B"), .next = 9000}})
                          .first();
    // The second choice links back to the first, so following the links never ends.
    catalogue.choice(first + 1).nextChoice.set(catalogue.number(first));
    // A description chain that leads back into itself.
    catalogue.setDescription(40, QStringLiteral("Round"), 40);
    catalogue.choice(first).description.set(catalogue.number(40));
    // A choice whose item lies beyond the item file.
    catalogue.choice(first).itemRecord.set(catalogue.number(30000));
    start(catalogue);

    g().currentQuestion = 5;
    g().LOAD_NEW_TABLE();
    // The endless links are cut off at MaxChoices entries.
    EXPECT_EQ(g().choiceTexts().size(), MaxChoices);
    // The choice whose item lies beyond the item file shows 53 blanks.
    EXPECT_EQ(g().choiceTexts()[0], QString(53, QLatin1Char(' ')));
    // The self-linked description repeats "Round" down to the third line instead of looping
    // forever.
    EXPECT_EQ(g().view().Label2.trimmed(), QStringLiteral("Round"));
    EXPECT_EQ(g().view().Label4.trimmed(), QStringLiteral("Round"));

    // Question 9000 lies beyond the question file, so the list is empty with no current choice;
    // the double-click, Enter and Down that follow must all cope with that.
    select(1); // question 9000 lies beyond the question file
    EXPECT_EQ(g().currentQuestion, 9000);
    EXPECT_TRUE(g().choiceTexts().isEmpty());
    EXPECT_EQ(g().view().currentChoice, -1);
    g().doubleClickChoice();
    EXPECT_TRUE(g().keyDownChoice(KeyEnter).handled);
    EXPECT_FALSE(g().keyDownChoice(KeyDown).handled);
    // Question 5 was loaded by hand, not through a recorded selection, and the back step is
    // expected to land on question 3.
    g().backOneSelection();
    EXPECT_EQ(g().currentQuestion, 3) << "back to the question the last recorded selection was made on";
}

TEST_F(GuideTest, FullHistoryRefusesTheSelection)
{
    CatalogueBuilder catalogue;
    catalogue.addQuestion(2, QStringLiteral("Start"), {{.text = QStringLiteral("English"), .next = 3}});
    catalogue.addQuestion(3, QStringLiteral("Again"),
                          {{.text = QStringLiteral("Again"), .next = 3},
                           {.text = QStringLiteral("Pair"), .add = QStringLiteral("1"), .next = 3},
                           {.text = QStringLiteral("Tail"), .next = 3}});
    start(catalogue);
    // Row 0 adds one entry per selection, so this fills the history to one short of MaxHistory.
    while (h().texts().size() < MaxHistory - 1)
        select(0);
    // "Pair" auto-adds "Tail" and needs two entries, so the whole selection is refused rather than
    // recorded in part.
    select(1); // would need two entries, only one is free
    EXPECT_EQ(h().texts().size(), MaxHistory - 1);
    select(0);
    EXPECT_EQ(h().texts().size(), MaxHistory);
    // Once the history is full, a further selection records nothing and the question does not
    // change.
    select(0);
    EXPECT_EQ(h().texts().size(), MaxHistory);
    EXPECT_EQ(g().currentQuestion, 3);
}
