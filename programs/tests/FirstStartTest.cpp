// A new user's first start through the program entry: VANTORA started with no
// arguments in an empty folder offers the sample, copies it into the home
// folder, starts on it, quotes a system on it, and remembers the folder.
#include "app/VantoraApp.h"
#include "guide/DataFolderChoice.h"
#include "guide/ui/FirstStartWindow.h"
#include "guide/ui/MainWindow.h"
#include "platform/SettingsStore.h"
#include "testing/CatalogueBuilder.h"
#include "testing/SampleWalk.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace vantora;

namespace {

// Sets environment variables and the working folder for one test and puts
// them back afterwards.
class ProcessPlaces
{
public:
    // Saves HOME, VANTORA_SETTINGS and the working folder before replacing them, so the destructor
    // can put them back when the test's scope ends.
    ProcessPlaces(const QString& home, const QString& settings, const QString& current)
        : m_home(qgetenv("HOME")), m_settings(qgetenv("VANTORA_SETTINGS")), m_current(QDir::currentPath())
    {
        qputenv("HOME", QFile::encodeName(home));
        qputenv("VANTORA_SETTINGS", QFile::encodeName(settings));
        QDir::setCurrent(current);
    }
    ~ProcessPlaces()
    {
        qputenv("HOME", m_home);
        qputenv("VANTORA_SETTINGS", m_settings);
        QDir::setCurrent(m_current);
    }

private:
    QByteArray m_home, m_settings;
    QString m_current;
};

// Runs the step on the first turn of the event loop in which ready() holds.
void when(std::function<bool()> ready, std::function<void()> step)
{
    // A zero timer fires only once an event loop runs, so the steps queued before runVantora run
    // inside the loop it starts; the check is queued again on each turn until ready() holds, and
    // never stops if it never does.
    QTimer::singleShot(0, qApp, [ready, step] {
        if (ready())
            step();
        else
            when(ready, step);
    });
}

// The first visible top-level widget with that object name, or nullptr when there is none, so a
// window that is hidden counts as gone.
QWidget* topLevel(const char* objectName)
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String(objectName) && widget->isVisible())
            return widget;
    }
    return nullptr;
}

// Every entry under the folder, hidden ones and those in subfolders included, as sorted relative
// paths such as "VANTORA/sample/x", so two trees compare equal whatever order the iterator took.
QStringList names(const QString& folder)
{
    QStringList entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        entries << QDir(folder).relativeFilePath(it.next());
    entries.sort();
    return entries;
}

} // namespace

TEST(FirstStart, NewUserIsOfferedTheSampleAndQuotesOnIt)
{
    // The sample is looked for from the test's own folder; an empty path means there is none and
    // the test stops.
    const QString sample = findSampleCatalogue(QCoreApplication::applicationDirPath());
    ASSERT_FALSE(sample.isEmpty()) << "the build's sample-data beside "
                                   << qPrintable(QCoreApplication::applicationDirPath());

    QTemporaryDir root;
    const QString home = root.filePath(QStringLiteral("home"));
    const QString current = root.filePath(QStringLiteral("empty"));
    // VANTORA_SETTINGS points the program at this file, which the end of the test reads back to
    // find the remembered folder.
    const QString settingsFile = root.filePath(QStringLiteral("config/VANTORA/settings.ini"));
    QDir().mkpath(home);
    QDir().mkpath(current);
    // Must live until the test ends: its destructor restores the environment and the working
    // folder.
    const ProcessPlaces places(home, settingsFile, current);

    // Starts as a text the window never shows, so an empty note proves the label was actually
    // read.
    QString offerNote = QStringLiteral("not shown");
    when([] { return topLevel("FirstStartWindow") != nullptr; },
         [&] {
             QWidget* window = topLevel("FirstStartWindow");
             offerNote = window->findChild<QLabel*>(QStringLiteral("lblNote"))->text();
             QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("btnCopySample")),
                               Qt::LeftButton);
         });

    // On the main window: the README's quote with a second purchase option.
    QString code, secondOption, total;
    bool summaryShown = false;
    // Each step is the start of an item's trimmed text; the first item that matches is chosen.
    const QStringList& steps = vantora::testing::sampleSecondOptionQuote();
    when([] { return topLevel("frmSGDEM") != nullptr; },
         [&] {
             auto* main = static_cast<MainWindow*>(topLevel("frmSGDEM"));
             const auto quote = [&] {
                 QListWidget* list = main->choices();
                 for (const QString& step : steps) {
                     QListWidgetItem* item = nullptr;
                     for (int i = 0; i < list->count() && !item; ++i)
                         if (list->item(i)->text().trimmed().startsWith(step))
                             item = list->item(i);
                     // A failed ASSERT only returns from the inner lambda, so the main window is
                     // still closed below and the run can end.
                     ASSERT_NE(item, nullptr) << qPrintable(step);
                     // Scrolled into view first, so that its rectangle lies inside the viewport
                     // and the clicks land on it.
                     list->scrollToItem(item);
                     const QPoint centre = list->visualItemRect(item).center();
                     QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
                     QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, centre);
                 }
                 auto* summaryButton = main->findChild<QPushButton*>(QStringLiteral("Command3"));
                 ASSERT_TRUE(summaryButton && summaryButton->isVisible());
                 QTest::mouseClick(summaryButton, Qt::LeftButton);
                 // The summary is looked for straight after the click, so it must already be shown
                 // when the click returns.
                 QWidget* summary = topLevel("frmSGDE1");
                 summaryShown = summary != nullptr;
                 if (summary) {
                     code = summary->findChild<QLabel*>(QStringLiteral("Label29"))->text();
                     // Stays empty unless the label is visible, so a hidden second option does not
                     // pass.
                     secondOption = summary->findChild<QLabel*>(QStringLiteral("Label8"))->isVisible()
                                        ? summary->findChild<QLabel*>(QStringLiteral("Label8"))->text()
                                        : QString();
                     total = summary->findChild<QLabel*>(QStringLiteral("Label26"))->text().trimmed();
                 }
             };
             quote();
             main->close(); // ends the program, whatever the quote came to
         });

    // Default options: no data folder and no quote file, as when started without arguments in the
    // empty folder.
    EXPECT_EQ(runVantora(StartOptions{}), 0);

    EXPECT_EQ(offerNote, QString()) << "a first start needs no note";
    EXPECT_TRUE(summaryShown);
    EXPECT_EQ(code, QStringLiteral("19955"));
    EXPECT_EQ(secondOption, QStringLiteral("2nd Purchase Option"));
    EXPECT_FALSE(total.isEmpty());

    // The sample was copied whole into ~/VANTORA/sample; the folder the program
    // was started in stays empty; the settings remember the sample's copy.
    const QString copy = home + QStringLiteral("/VANTORA/sample");
    EXPECT_EQ(names(copy), names(sample));
    EXPECT_EQ(names(current), QStringList());
    SettingsStore settings(settingsFile);
    EXPECT_EQ(rememberedDataFolder(settings), copy);
    // Only VANTORA, VANTORA/sample and the copied entries below it may be in the home folder.
    QStringList inHome{QStringLiteral("VANTORA"), QStringLiteral("VANTORA/sample")};
    for (const QString& entry : names(copy))
        inHome << QStringLiteral("VANTORA/sample/") + entry;
    inHome.sort();
    EXPECT_EQ(names(home), inHome) << "nothing else in the home folder";
}

// Cancelling the first-start window ends the program with status 1 and
// writes nothing: no settings, no folder.
TEST(FirstStart, CancelledFirstStartWritesNothing)
{
    QTemporaryDir root;
    const QString home = root.filePath(QStringLiteral("home"));
    const QString current = root.filePath(QStringLiteral("empty"));
    QDir().mkpath(home);
    QDir().mkpath(current);
    // The settings file lies inside the root, so any settings written would show up in the root's
    // entries.
    const ProcessPlaces places(home, root.filePath(QStringLiteral("config/settings.ini")), current);

    bool offered = false;
    when([] { return topLevel("FirstStartWindow") != nullptr; },
         [&] {
             offered = true;
             QTest::mouseClick(
                 topLevel("FirstStartWindow")->findChild<QPushButton*>(QStringLiteral("btnCancel")),
                 Qt::LeftButton);
         });
    EXPECT_EQ(runVantora(StartOptions{}), 1);
    EXPECT_TRUE(offered);
    // Only the two folders the test made: no settings file and no copied sample.
    EXPECT_EQ(names(root.path()), (QStringList{QStringLiteral("empty"), QStringLiteral("home")}));
}
