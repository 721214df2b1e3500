/*
 * Drives the whole application over a catalogue written into a temporary folder, with scripted
 * dialogs and a fixed system format. It checks how the guide window shows and hides the summary
 * window, and how startup fails when a catalogue file is missing. Each test builds its own folder,
 * settings file and VantoraApp, so nothing carries over between tests. Start() must succeed before
 * the guide is driven; the failure test instead reads the messages the scripted dialogs collected.
 */
#include "app/Program.h"
#include "app/VantoraApp.h"
#include "guide/ui/MainWindow.h"
#include "platform/SettingsStore.h"
#include "platform/SystemFormat.h"
#include "summary/SummaryPage.h"
#include "summary/ui/SummaryWindow.h"
#include "testing/AppFixture.h"
#include "testing/ScriptedDialogs.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace vantora;
using namespace vantora::testing;

// The guide's "Summary Page" lays out and shows the summary window; going back
// in the guide hides it; quitting closes it first.
TEST(SummaryWiring, GuideShowsAndHidesTheSummary)
{
    QTemporaryDir dir;
    guideCatalogue().write(dir.path());
    SettingsStore settings(dir.filePath(QStringLiteral("settings.ini")));
    FixedSystemFormat format;
    ScriptedDialogs dialogs;
    VantoraApp app(dir.path(), settings, format, &dialogs);
    ASSERT_TRUE(app.start());

    // Two first choices lead from the catalogue's opening question to question 19955, where
    // Command3 is shown. The ASSERT stops the test there if guideCatalogue() no longer leads to
    // that question.
    app.program().guide().selectChoice(0);
    app.program().guide().selectChoice(0);
    ASSERT_EQ(app.program().guide().currentQuestion, 19955);
    auto* summaryButton = app.mainWindow().findChild<QPushButton*>(QStringLiteral("Command3"));
    ASSERT_TRUE(summaryButton && summaryButton->isVisible());
    QTest::mouseClick(summaryButton, Qt::LeftButton);

    SummaryWindow& summary = app.summaryWindow();
    EXPECT_TRUE(summary.isVisible());
    // Label29 shows the current question number, and Label2 shows the guide history's third entry
    // (index 2).
    EXPECT_EQ(summary.findChild<QLabel*>(QStringLiteral("Label29"))->text(), QStringLiteral("19955"));
    EXPECT_EQ(summary.findChild<QLabel*>(QStringLiteral("Label2"))->text(),
              app.program().guide().history().text(2));
    // Seven description lines are what guideCatalogue() yields for this page; the count after
    // going back below is checked on the same page model.
    EXPECT_EQ(app.program().summary().page().first.descriptions.size(), 7);

    // Command1 steps the guide back a question; the page must only be hidden, so its model keeps
    // its filled lists.
    QTest::mouseClick(app.mainWindow().findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
    EXPECT_FALSE(summary.isVisible());
    EXPECT_EQ(app.program().summary().page().first.extendedPrices.size(), 6)
        << "going back in the guide only hides the page";

    // Away from question 19955 the summary button is hidden. One further first choice returns
    // there, and click() presses the button without mouse coordinates.
    EXPECT_FALSE(summaryButton->isVisible());
    app.program().guide().selectChoice(0);
    summaryButton->click();
    EXPECT_TRUE(summary.isVisible());
    // Closing the main window must also close the summary window.
    app.mainWindow().close();
    EXPECT_FALSE(summary.isVisible());
}

// A data folder without its catalogue: the dealer is told which file is missing
// and where it was looked for, and the program does not start.
TEST(ProgramStart, MissingCatalogueFileIsNamedAndTheProgramStops)
{
    QTemporaryDir dir;
    guideCatalogue().write(dir.path());
    // Only SGDEC3.DAT is removed after the whole catalogue is written, so the failure can come
    // from that one file alone.
    ASSERT_TRUE(QFile::remove(dir.filePath(QStringLiteral("SGDEC3.DAT"))));
    SettingsStore settings(dir.filePath(QStringLiteral("settings.ini")));
    FixedSystemFormat format;
    ScriptedDialogs dialogs;
    VantoraApp app(dir.path(), settings, format, &dialogs);
    EXPECT_FALSE(app.start());
    EXPECT_FALSE(app.mainWindow().isVisible());
    // Exactly one message is expected, and it must be critical. Its text must name the file and
    // the folder, the folder written with the platform's native separators.
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages[0].icon, MessageIcon::Critical);
    EXPECT_TRUE(dialogs.messages[0].text.contains(QStringLiteral("SGDEC3.DAT")));
    EXPECT_TRUE(dialogs.messages[0].text.contains(QDir::toNativeSeparators(dir.path())));
}
