#include "guide/History.h"
#include "guide/Navigation.h"
#include "testing/AppFixture.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace vantora;
using namespace vantora::testing;

namespace {

class Guide : public ::testing::Test
{
protected:
    void start(const CatalogueBuilder& catalogue = guideCatalogue())
    {
        ASSERT_FALSE(app.start(catalogue));
    }
    AppState& s() { return app.state(); }
    void select(int row)
    {
        clickChoice(s(), row);
        doubleClickChoice(s());
    }

    AppFixture app;
};

QString padded(const QString& text, int width)
{
    return text.leftJustified(width, QLatin1Char(' '), true);
}

} // namespace

TEST_F(Guide, StartsBehindTheStartQuestion)
{
    start();
    EXPECT_EQ(s().List4, QStringList{QStringLiteral("ENGLISH")});
    EXPECT_EQ(s().List5, QStringList{QStringLiteral("     .00")});
    EXPECT_EQ(s().REC1RD, 3);
    EXPECT_EQ(s().HIST_Q[1], 3);
    EXPECT_EQ(s().view.Label1, padded(QStringLiteral("Select the controller family"), 45));
    EXPECT_EQ(s().view.Text2, padded(QStringLiteral("MODEL"), 15) + padded(QStringLiteral("Description"), 53));
    EXPECT_EQ(s().List3[0], QStringLiteral("KSM-318-2400 ") + padded(QStringLiteral("Controller, 24 stations"), 53));
    EXPECT_EQ(s().List3[1], padded(QStringLiteral("Starter set"), 53)) << "a blank part code shows the item text alone";
    EXPECT_EQ(s().List2[0], QStringLiteral("    4"));
    EXPECT_EQ(s().List8[0], QStringLiteral("01"));
    EXPECT_EQ(s().view.currentChoice, 0);
    EXPECT_EQ(s().view.highlighted, QSet<int>{0});
    EXPECT_FALSE(s().view.Command3Visible);
}

TEST_F(Guide, FiveLineDescriptionShowsItsFirstThree)
{
    start();
    EXPECT_EQ(s().view.Label2, padded(QStringLiteral("Line one"), 80));
    EXPECT_EQ(s().view.Label3, padded(QStringLiteral("Line two"), 80));
    EXPECT_EQ(s().view.Label4, padded(QStringLiteral("Line three"), 80));
    clickChoice(s(), 4);
    EXPECT_EQ(s().view.Label2, QString()) << "a choice without description empties the lines";
    EXPECT_EQ(s().view.Label4, QString());
}

TEST_F(Guide, PriceShownHiddenOrAbsent)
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
    const Case cases[] = {
        {true, '.', QLatin1Char('A'), 0, true, true, false, QStringLiteral("  125.50")},
        {true, ',', QLatin1Char('A'), 0, true, true, false, QStringLiteral("  125.50")},
        {true, ',', QLatin1Char('B'), 0, true, true, false, QStringLiteral("  125,50")},
        {false, '.', QLatin1Char('A'), 0, true, false, true, QStringLiteral("     .00")},
        {true, '.', QLatin1Char('A'), 2, false, false, false, QString()},
    };
    for (const Case& c : cases) {
        AppFixture app(QLatin1Char(c.separator));
        CatalogueBuilder catalogue = guideCatalogue();
        catalogue.setListPrices(c.listPrices);
        if (c.language != QLatin1Char('A')) {
            catalogue.addLanguage(c.language, LanguageTexts{.name = QStringLiteral("DEUTSCH")});
            catalogue.setWorkingLanguage(c.language);
        }
        ASSERT_FALSE(app.start(catalogue));
        AppState& st = app.state();
        clickChoice(st, c.row);
        SCOPED_TRACE(::testing::Message() << "row " << c.row << " separator " << c.separator << " prices "
                                          << c.listPrices);
        EXPECT_EQ(st.view.Label5Visible, c.heading);
        EXPECT_EQ(st.view.Label6Visible, c.price);
        if (c.heading) {
            EXPECT_EQ(st.view.Label6, c.label6);
        }
        if (c.row == 0) {
            EXPECT_EQ(st.view.Text1Visible, c.yellowBox);
        }
    }
}

TEST_F(Guide, PictureReplacesTheHistoryList)
{
    start();
    EXPECT_FALSE(s().view.Image1Visible) << "SGDE01.BMP is missing: the history list stays";
    EXPECT_TRUE(s().view.List4Visible);

    QDir(app.folder()).mkdir(QStringLiteral("sgdebmp"));
    writeFile(app.file(QStringLiteral("sgdebmp/Sgde01.bmp")), "BM");
    clickChoice(s(), 1);
    EXPECT_FALSE(s().view.Image1Visible) << "picture number 00";
    clickChoice(s(), 0);
    EXPECT_TRUE(s().view.Image1Visible);
    EXPECT_FALSE(s().view.List4Visible);
    EXPECT_EQ(s().view.Image1File, app.file(QStringLiteral("sgdebmp/Sgde01.bmp")));
    EXPECT_EQ(s().view.highlighted, QSet<int>{0}) << "only the last clicked entry stays highlighted";
}

TEST_F(Guide, AutoAddRecordsTheChoicesBelowAndBackRemovesTheGroup)
{
    start();
    select(1); // "Starter set" brings SET-A, which brings SET-B
    EXPECT_EQ(s().List4.size(), 4);
    EXPECT_EQ(s().List4[2].left(5), QStringLiteral("SET-A"));
    EXPECT_EQ(s().List4[3].left(5), QStringLiteral("SET-B"));
    EXPECT_EQ(s().List6, (QStringList{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("0")}));
    EXPECT_EQ(s().List5[1], QStringLiteral("   10.00"));
    EXPECT_EQ(s().REC1RD, 4);
    EXPECT_EQ(s().HIST_Q[4], 4);

    backOneSelection(s());
    EXPECT_EQ(s().List4, QStringList{QStringLiteral("ENGLISH")});
    EXPECT_EQ(s().REC1RD, 3);
    EXPECT_EQ(s().view.Label1.trimmed(), QStringLiteral("Select the controller family"));

    select(2); // SET-A brings SET-B only
    EXPECT_EQ(s().List4.size(), 3);
    backOneSelection(s());
    EXPECT_EQ(s().List4.size(), 1);
}

TEST_F(Guide, AutoAddOnTheLastChoicesRecordsOnlyWhatExists)
{
    CatalogueBuilder catalogue;
    catalogue.addQuestion(2, QStringLiteral("Start"), {{.text = QStringLiteral("English"), .next = 3}});
    catalogue.addQuestion(3, QStringLiteral("Q"),
                          {{.text = QStringLiteral("One"), .next = 3},
                           {.text = QStringLiteral("Two"), .add = QStringLiteral("1"), .next = 3},
                           {.text = QStringLiteral("Last"), .add = QStringLiteral("1"), .next = 3}});
    start(catalogue);
    select(2);
    EXPECT_EQ(s().List4.size(), 2);
    select(1);
    EXPECT_EQ(s().List4.size(), 4);
}

TEST_F(Guide, TerminalCodeShowsSummaryPageAndSelectsNoMore)
{
    int summaries = 0;
    start();
    s().hooks.SHOW_SUMMARY = [&] { ++summaries; };
    select(0);
    EXPECT_EQ(s().REC1RD, 4);
    select(0);
    EXPECT_EQ(s().REC1RD, 19955);
    EXPECT_TRUE(s().view.Command3Visible);
    EXPECT_EQ(s().view.Label1.trimmed(), QStringLiteral("Select the cable")) << "the last question stays on show";
    EXPECT_EQ(s().List4.size(), 3);
    EXPECT_EQ(s().List5[2], QStringLiteral("     .00")) << "NO STOCK";
    doubleClickChoice(s());
    EXPECT_TRUE(keyDownChoice(s(), KeyEnter));
    EXPECT_EQ(s().List4.size(), 3) << "after the end no choice is selected";

    bool hidden = false;
    s().hooks.hideSummary = [&] { hidden = true; };
    backOneSelection(s());
    EXPECT_TRUE(hidden);
    EXPECT_FALSE(s().view.Command3Visible);
    EXPECT_EQ(s().REC1RD, 4);
    EXPECT_EQ(s().List4.size(), 2);
}

TEST_F(Guide, KeysSelectGoBackAndStopAtTheEnds)
{
    start();
    EXPECT_FALSE(keyDownChoice(s(), KeyUp)) << "the list moves the focus itself";
    EXPECT_FALSE(keyDownChoice(s(), KeyDown));
    clickChoice(s(), 4);
    EXPECT_TRUE(keyDownChoice(s(), KeyEnter)) << "Enter on a choice leading nowhere";
    EXPECT_EQ(s().List4.size(), 1);
    EXPECT_EQ(s().REC1RD, 3);
    clickChoice(s(), 0);
    EXPECT_TRUE(keyDownChoice(s(), KeyEnter));
    EXPECT_EQ(s().REC1RD, 4);
    EXPECT_EQ(s().List4.size(), 2);
    EXPECT_TRUE(keyDownChoice(s(), KeyEscape));
    EXPECT_EQ(s().REC1RD, 3);
    EXPECT_EQ(s().List4.size(), 1);
}

TEST_F(Guide, BackToEmptyAndClear)
{
    start();
    backOneSelection(s());
    EXPECT_TRUE(s().List4.isEmpty());
    EXPECT_EQ(s().REC1RD, 2);
    EXPECT_EQ(s().view.Label1.trimmed(), QStringLiteral("Please select Language"));
    backOneSelection(s());
    EXPECT_EQ(s().REC1RD, 2);
    select(1); // recorded at position 0 with its own text
    EXPECT_EQ(s().List4, QStringList{padded(QStringLiteral("Deutsch"), 53)});
    select(0);
    select(0);
    clearAllSelections(s());
    EXPECT_EQ(s().List4, QStringList{QStringLiteral("ENGLISH")});
    EXPECT_EQ(s().REC1RD, 3);
    EXPECT_FALSE(s().view.Command3Visible);
}

TEST_F(Guide, DocumentsQuestionOpensOnDoubleClickAndSelectsOnEnter)
{
    CatalogueBuilder catalogue;
    catalogue.addQuestion(2, QStringLiteral("Start"), {{.text = QStringLiteral("English"), .next = 1847}});
    catalogue.addQuestion(1847, QStringLiteral("Documents"),
                          {{.text = QStringLiteral("Manual"), .picture = QStringLiteral("07"), .next = 19995}});
    start(catalogue);
    int opened = 0;
    s().hooks.OPNDOC = [&] { ++opened; };
    EXPECT_EQ(s().REC1RD, 1847);
    doubleClickChoice(s());
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(s().REC1RD, 1847);
    EXPECT_TRUE(keyDownChoice(s(), KeyEnter));
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(s().REC1RD, 19995);
    EXPECT_TRUE(s().view.Command3Visible);
}

TEST_F(Guide, BrokenLinksAndCyclesAreBounded)
{
    CatalogueBuilder catalogue = guideCatalogue();
    // Question 3's last choice points back to its first: the list never ends.
    const int first = catalogue.addQuestion(5, QStringLiteral("Loop"),
                                            {{.text = QStringLiteral("A"), .next = 5}, {.text = QStringLiteral("B"), .next = 9000}})
                          .first();
    catalogue.choice(first + 1).nextChoice.set(catalogue.number(first));
    // A description chain that leads back into itself.
    catalogue.setDescription(40, QStringLiteral("Round"), 40);
    catalogue.choice(first).description.set(catalogue.number(40));
    // A choice whose item lies beyond the item file.
    catalogue.choice(first).itemRecord.set(catalogue.number(30000));
    start(catalogue);

    s().REC1RD = 5;
    LOAD_NEW_TABLE(s());
    EXPECT_EQ(s().List3.size(), MaxChoices);
    EXPECT_EQ(s().List3[0], QString(53, QLatin1Char(' ')));
    EXPECT_EQ(s().view.Label2.trimmed(), QStringLiteral("Round"));
    EXPECT_EQ(s().view.Label4.trimmed(), QStringLiteral("Round"));

    select(1); // question 9000 lies beyond the question file
    EXPECT_EQ(s().REC1RD, 9000);
    EXPECT_TRUE(s().List3.isEmpty());
    EXPECT_EQ(s().view.currentChoice, -1);
    doubleClickChoice(s());
    EXPECT_TRUE(keyDownChoice(s(), KeyEnter));
    EXPECT_FALSE(keyDownChoice(s(), KeyDown));
    backOneSelection(s());
    EXPECT_EQ(s().REC1RD, 3) << "back to the question the last recorded selection was made on";
}

TEST_F(Guide, FullHistoryRefusesTheSelection)
{
    CatalogueBuilder catalogue;
    catalogue.addQuestion(2, QStringLiteral("Start"), {{.text = QStringLiteral("English"), .next = 3}});
    catalogue.addQuestion(3, QStringLiteral("Again"),
                          {{.text = QStringLiteral("Again"), .next = 3},
                           {.text = QStringLiteral("Pair"), .add = QStringLiteral("1"), .next = 3},
                           {.text = QStringLiteral("Tail"), .next = 3}});
    start(catalogue);
    while (s().List4.size() < MaxHistory - 1)
        select(0);
    select(1); // would need two entries, only one is free
    EXPECT_EQ(s().List4.size(), MaxHistory - 1);
    select(0);
    EXPECT_EQ(s().List4.size(), MaxHistory);
    select(0);
    EXPECT_EQ(s().List4.size(), MaxHistory);
    EXPECT_EQ(s().REC1RD, 3);
}
