// A dealer's day on the shipped sample: he creates a language, translates a
// caption, converts the prices by an exchange rate, switches to the language,
// quotes a system — and finds it all again after a restart.
#include "guide/Guide.h"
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
void walk(Guide& guide, const QStringList& steps)
{
    for (const QString& step : steps) {
        int row = -1;
        for (int i = 0; i < guide.choices().size() && row < 0; ++i)
            if (guide.choices()[i].text.trimmed().startsWith(step))
                row = i;
        ASSERT_GE(row, 0) << step.toStdString() << " in " << guide.view().Label1.toStdString();
        guide.clickChoice(row);
        guide.doubleClickChoice();
    }
}

const QStringList To19955 = {QStringLiteral("Irrigation controller systems"),
                             QStringLiteral("Residential garden"),
                             QStringLiteral("7 to 12 zones"),
                             QStringLiteral("Mains water supply"),
                             QStringLiteral("KSM-318-12ST-IN"),
                             QStringLiteral("KSM-300QS"),
                             QStringLiteral("KSM-382"),
                             QStringLiteral("RCD352"),
                             QStringLiteral("KSM-5805-250"),
                             QStringLiteral("KSM-5810")};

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
    EXPECT_EQ(app.catalogue().lang(), QStringLiteral("C"));

    // "Back one selection" is prompt 6: the fifth of the buttons and commands.
    window.editLanguage();
    window.clickOption(Maintenance::Buttons);
    TextEditor& editor = window.textEditor();
    for (int i = 0; i < 4; ++i)
        editor.next();
    ASSERT_EQ(editor.REC4CHG, 6);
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
    EXPECT_EQ(app.catalogue().lang(), QStringLiteral("C"));
    EXPECT_EQ(app.guide().captions().text(u"Command1"), QStringLiteral("Une sélection en arrière"));
    EXPECT_EQ(app.history().text(0), QStringLiteral("FRANÇAIS"));
    walk(app.guide(), To19955);
    ASSERT_EQ(app.guide().REC1RD, 19955);
    app.program().showSummaryPage();
    const SummaryPage& page = app.summary().page();
    EXPECT_EQ(page.List1.value(0).left(15), QStringLiteral("KSM-318-12ST-IN"));
    EXPECT_EQ(page.List2.value(0), QStringLiteral("  224,10")) << "249.00 at 0.9, in the system's form";
    EXPECT_EQ(app.summary().quotation().OP2, 3);
}
