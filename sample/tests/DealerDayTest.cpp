// A dealer's day on the shipped sample: he creates a language, translates a
// caption, converts the prices by an exchange rate, switches to the language,
// quotes a system — and finds it all again after a restart.
#include "guide/History.h"
#include "guide/Navigation.h"
#include "maintenance/Maintenance.h"
#include "summary/Summary.h"
#include "summary/SummaryPage.h"
#include "testing/AppFixture.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace vantora;
using namespace vantora::testing;

namespace {

void copyFolder(const QString& from, const QString& to)
{
    QDir().mkpath(to);
    const QDir source(from);
    for (const QString& name : source.entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(source.filePath(name), to + QLatin1Char('/') + name)) << name.toStdString();
    for (const QString& name : source.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        copyFolder(source.filePath(name), to + QLatin1Char('/') + name);
}

// Double-clicks, question by question, the choice whose text begins as given.
void walk(AppState& state, const QStringList& steps)
{
    for (const QString& step : steps) {
        int row = -1;
        for (int i = 0; i < state.List3.size() && row < 0; ++i)
            if (state.List3[i].trimmed().startsWith(step))
                row = i;
        ASSERT_GE(row, 0) << step.toStdString() << " in " << state.view.Label1.toStdString();
        clickChoice(state, row);
        doubleClickChoice(state);
    }
}

const QStringList To19955 = {
    QStringLiteral("Irrigation controller systems"), QStringLiteral("Residential garden"),
    QStringLiteral("7 to 12 zones"), QStringLiteral("Mains water supply"), QStringLiteral("KSM-318-12ST-IN"),
    QStringLiteral("KSM-300QS"), QStringLiteral("KSM-382"), QStringLiteral("RCD352"),
    QStringLiteral("KSM-5805-250"), QStringLiteral("KSM-5810")};

} // namespace

TEST(DealerDay, NewLanguageTranslatedConvertedAndQuoted)
{
    AppFixture app(QLatin1Char(','));
    copyFolder(QStringLiteral(VANTORA_SAMPLE_DATA), app.folder());
    ASSERT_FALSE(app.restart());
    AppState& s = app.state();

    Maintenance window(s);
    window.open();
    app.dialogs.answers.push_back(QStringLiteral("FRANÇAIS"));
    window.createNewLanguage();
    ASSERT_TRUE(app.dialogs.messages.isEmpty()) << app.dialogs.messages[0].text.toStdString();
    const int row = int(window.view().List1.indexOf(QStringLiteral("C - FRANÇAIS            ")));
    ASSERT_GE(row, 0) << window.view().List1.join(QLatin1Char('|')).toStdString();
    window.chooseLanguage(row);
    EXPECT_EQ(s.lang, QStringLiteral("C"));

    // "Back one selection" is prompt 6: the fifth of the buttons and commands.
    window.editLanguage();
    window.clickOption(Maintenance::Buttons);
    for (int i = 0; i < 4; ++i)
        window.next();
    ASSERT_EQ(window.REC4CHG, 6);
    window.typeTranslation(QStringLiteral("Une sélection en arrière"));
    window.next(); // leaving the record reloads the captions
    EXPECT_EQ(s.mainCaptions.Command1, QStringLiteral("Une sélection en arrière"));

    window.editLanguage();
    window.clickOption(Maintenance::Prices);
    window.typeRate(QStringLiteral("0,9"));
    window.enterExchangeRate();
    window.updatePrices();
    window.back();
    EXPECT_TRUE(app.dialogs.messages.isEmpty()) << app.dialogs.messages[0].text.toStdString();

    // A restart finds the language, its caption and its prices.
    ASSERT_FALSE(app.restart());
    AppState& again = app.state();
    EXPECT_EQ(again.lang, QStringLiteral("C"));
    EXPECT_EQ(again.mainCaptions.Command1, QStringLiteral("Une sélection en arrière"));
    EXPECT_EQ(again.List4.value(0), QStringLiteral("FRANÇAIS"));
    walk(again, To19955);
    ASSERT_EQ(again.REC1RD, 19955);
    SummaryPage page;
    SHOW_SUMMARY(again, page);
    EXPECT_EQ(page.List1.value(0).left(15), QStringLiteral("KSM-318-12ST-IN"));
    EXPECT_EQ(page.List2.value(0), QStringLiteral("  224,10")) << "249.00 at 0.9, in the system's form";
    EXPECT_EQ(again.OP2, 3);
}
