/*
 * Tests the update log window on its own, covering its names, geometry, Print and Continue, and
 * checks that a real start-up shows it modally before the main window. Because exec() blocks the
 * test, each interaction is queued beforehand with whenModal, which polls through zero-delay
 * timers until a modal widget is visible and then runs the action inside the modal loop.
 */
#include "update/ui/UpdateLogWindow.h"

#include "app/Program.h"
#include "app/VantoraApp.h"
#include "guide/ui/MainWindow.h"
#include "platform/SettingsStore.h"
#include "platform/SystemFormat.h"
#include "testing/AppFixture.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace vantora;
using namespace vantora::testing;

namespace {

// Runs the action on the modal window once it is on show: the events of its
// modal loop are processed until then.
void whenModal(std::function<void(QWidget*)> action, int turnsLeft = 1000)
{
    // Each turn is a fresh zero-delay timer that runs inside the modal event loop. After 1000
    // turns without a visible modal widget the action is dropped and never runs.
    QTimer::singleShot(0, [action = std::move(action), turnsLeft]() mutable {
        if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible())
            action(modal);
        else if (turnsLeft > 0)
            whenModal(std::move(action), turnsLeft - 1);
    });
}

QStringList entries(QWidget* window)
{
    QStringList texts;
    // Returns an empty list when the window has no child named List1.
    if (auto* list = window->findChild<QListWidget*>(QStringLiteral("List1")))
        for (int i = 0; i < list->count(); ++i)
            texts << list->item(i)->text();
    return texts;
}

QPushButton* button(QWidget* window, const char* name)
{
    return window->findChild<QPushButton*>(QString::fromLatin1(name));
}

} // namespace

TEST(UpdateLogWindow, ControlsPrintAndContinue)
{
    UpdateLogWindow window;
    window.setLines({QStringLiteral("Updated because of Language files"), QStringLiteral(" ")});
    EXPECT_EQ(window.objectName(), QStringLiteral("frmSGDEU"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Vantora inc. "));
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
    // At 15 twips per pixel, 8325 / 15 = 555 and 5670 / 15 = 378. The control rectangles below
    // follow the same rule, for example 2880 / 15 = 192.
    EXPECT_EQ(window.size(), QSize(555, 378)); // 8325 x 5670 twips

    const struct
    {
        const char* name;
        QString text;
        QRect place;
    } controls[] = {
        {"Label1", QStringLiteral("Update"), QRect(192, 40, 201, 33)},
        {"List1", QString(), QRect(128, 88, 345, 212)},
        {"Command1", QStringLiteral("Print"), QRect(152, 328, 137, 25)},
        {"Command2", QStringLiteral("Continue"), QRect(328, 328, 121, 25)},
    };
    for (const auto& c : controls) {
        QWidget* control = window.findChild<QWidget*>(QString::fromLatin1(c.name));
        ASSERT_NE(control, nullptr) << c.name;
        EXPECT_EQ(control->geometry(), c.place) << c.name;
        if (auto* label = qobject_cast<QLabel*>(control)) {
            EXPECT_EQ(label->text(), c.text);
        } else if (auto* push = qobject_cast<QPushButton*>(control)) {
            EXPECT_EQ(push->text(), c.text);
        }
    }
    auto* label = window.findChild<QLabel*>(QStringLiteral("Label1"));
    EXPECT_EQ(label->alignment(), Qt::AlignCenter);
    EXPECT_EQ(label->font().pointSizeF(), 18.0);

    // Counts the Print clicks made inside the modal loop.
    QSignalSpy print(&window, &UpdateLogWindow::printRequested);
    bool maximised = false;
    // Queued before showModal, since showModal does not return until Continue is clicked inside
    // this action.
    whenModal([&](QWidget* modal) {
        maximised = modal->isMaximized();
        // For a look at the window: VANTORA_SCREENSHOTS=<folder> keeps a picture of it.
        if (const QString shots = qEnvironmentVariable("VANTORA_SCREENSHOTS"); !shots.isEmpty())
            modal->grab(QRect(0, 0, 555, 378)).save(shots + QStringLiteral("/frmSGDEU.png"));
        QTest::mouseClick(button(modal, "Command1"), Qt::LeftButton);
        EXPECT_TRUE(modal->isVisible()) << "Print leaves the log on show";
        QTest::mouseClick(button(modal, "Command2"), Qt::LeftButton);
    });
    window.showModal();
    EXPECT_EQ(print.count(), 1);
    EXPECT_TRUE(maximised);
    EXPECT_FALSE(window.isVisible()) << "Continue hides the window";
}

// The 'U' marker with 202 German prompts makes start-up report a master update and an extended
// prompt file, so app.start() must pass through the log window.
TEST(UpdateLogWindow, StartUpShowsTheLogBeforeTheMainWindow)
{
    QTemporaryDir data;
    CatalogueBuilder catalogue = germanCatalogue();
    LanguageTexts german = germanTexts();
    german.promptCount = 202;
    catalogue.addLanguage(QLatin1Char('B'), german);
    catalogue.setUpdateMarker(QLatin1Char('U'));
    catalogue.write(data.path());

    QTemporaryDir settingsDir;
    SettingsStore settings(settingsDir.filePath(QStringLiteral("settings.ini")));
    FixedSystemFormat format;
    ScriptedDialogs dialogs;
    VantoraApp app(data.path(), settings, format, &dialogs);

    QString name;
    QStringList log;
    // Starts true, so the check fails if the action never ran.
    bool mainShown = true;
    whenModal([&](QWidget* modal) {
        name = modal->objectName();
        log = entries(modal);
        mainShown = app.mainWindow().isVisible();
        QTest::mouseClick(button(modal, "Command2"), Qt::LeftButton);
    });
    // Blocks inside the log window's modal loop until the queued action clicks Continue.
    ASSERT_TRUE(app.start());

    EXPECT_EQ(name, QStringLiteral("frmSGDEU"));
    EXPECT_EQ(log, (QStringList{QStringLiteral("NEW master update from VANTORA"),
                                QStringLiteral("Language reset to ENGLISH"),
                                QStringLiteral("List Price Turned OFF"), QStringLiteral(" "),
                                QStringLiteral("File : SGDEC1B.DAT     DEUTSCH - Deutschlan"),
                                QStringLiteral("Old file:  202   New file count:  204"), QStringLiteral(" "),
                                QStringLiteral("File : SGDEC2B.DAT"), QStringLiteral("File : SGDEC3B.DAT"),
                                QStringLiteral(" ")}));
    EXPECT_FALSE(mainShown) << "the log comes before the main window";
    EXPECT_TRUE(app.mainWindow().isVisible());
    // The master update reset the working language to English, "A", which the main window's
    // English button text below confirms.
    EXPECT_EQ(app.program().catalogue().language(), QStringLiteral("A"));
    EXPECT_EQ(button(&app.mainWindow(), "Command1")->text(), QStringLiteral("Back one selection"));
    // The dialog is gone from the top-level widgets after start-up, not merely hidden.
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_NE(w->objectName(), QStringLiteral("frmSGDEU")) << "the log is unloaded after start-up";
    EXPECT_TRUE(dialogs.messages.isEmpty());
}
