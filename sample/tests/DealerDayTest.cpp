// A dealer's day on the shipped sample: he creates a language, translates a
// caption, converts the prices by an exchange rate, switches to the language,
// quotes a system — and finds it all again after a restart.
#include "guide/Guide.h"
#include "maintenance/Maintenance.h"
#include "summary/Summary.h"
#include "summary/SummaryPage.h"
#include "testing/AppFixture.h"
#include "testing/SampleWalk.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace vantora;
using namespace vantora::testing;

namespace {

} // namespace

TEST(DealerDay, NewLanguageTranslatedConvertedAndQuoted)
{
    AppFixture app(QLatin1Char(','));
    copyFolder(QStringLiteral(VANTORA_SAMPLE_DATA), app.folder());
    ASSERT_FALSE(app.restart());
    Maintenance& window = app.program().maintenance();
    window.open();
    app.dialogs.answers.push_back(QStringLiteral("FRANÇAIS"));
    window.createNewLanguage();
    ASSERT_TRUE(app.dialogs.messages.isEmpty()) << app.dialogs.messages[0].text.toStdString();
    const QStringList& languages = window.languages().view().List1;
    const int row = int(languages.indexOf(QStringLiteral("C - FRANÇAIS            ")));
    ASSERT_GE(row, 0) << languages.join(QLatin1Char('|')).toStdString();
    window.chooseLanguage(row);
    EXPECT_EQ(app.catalogue().language(), QStringLiteral("C"));

    // "Back one selection" is prompt 6: the fifth of the buttons and commands.
    window.editLanguage();
    window.clickOption(Maintenance::Buttons);
    TextEditor& editor = window.textEditor();
    for (int i = 0; i < 4; ++i)
        editor.next();
    ASSERT_EQ(editor.shownRecord, 6);
    editor.typeTranslation(QStringLiteral("Une sélection en arrière"));
    editor.next(); // leaving the record reloads the captions
    EXPECT_EQ(app.guide().captions().text(u"Command1"), QStringLiteral("Une sélection en arrière"));

    window.editLanguage();
    window.clickOption(Maintenance::Prices);
    window.priceConversion().typeRate(QStringLiteral("0,9"));
    window.priceConversion().enterExchangeRate();
    window.updatePrices();
    window.back();
    EXPECT_TRUE(app.dialogs.messages.isEmpty()) << app.dialogs.messages[0].text.toStdString();

    // A restart finds the language, its caption and its prices.
    ASSERT_FALSE(app.restart());
    EXPECT_EQ(app.catalogue().language(), QStringLiteral("C"));
    EXPECT_EQ(app.guide().captions().text(u"Command1"), QStringLiteral("Une sélection en arrière"));
    EXPECT_EQ(app.history().text(0), QStringLiteral("FRANÇAIS"));
    walk(app.guide(), sampleSecondOptionQuote());
    ASSERT_EQ(app.guide().currentQuestion, 19955);
    app.program().showSummaryPage();
    const SummaryPage& page = app.summary().page();
    EXPECT_EQ(page.first.descriptions.value(0).left(15), QStringLiteral("KSM-318-12ST-IN"));
    EXPECT_EQ(page.first.eachPrices.value(0), QStringLiteral("  224,10"))
        << "249.00 at 0.9, in the system's form";
    EXPECT_EQ(app.summary().quotation().secondOptionState, 3);
}
