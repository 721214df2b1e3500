/*
 * Checks the main window against a started program built from the guide catalogue, with settings
 * kept in a temporary folder. The fixture shows the window and reaches its widgets by object name,
 * driving the choice list List3 by mouse and keyboard and reading the history list List4 and the
 * labels. The tests cover names and captions, clicks versus double clicks, the keyboard alone, the
 * picture that replaces the history, and the placement saved on quitting.
 */
#include "guide/ui/MainWindow.h"
#include "guide/Guide.h"
#include "platform/SettingsStore.h"
#include "testing/AppFixture.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace vantora;
using namespace vantora::testing;

namespace {

class MainWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A start that succeeds yields a false value; anything else stops the test before the
        // window is built.
        ASSERT_FALSE(app.start(guideCatalogue()));
        // The settings file starts absent, so placement and access settings fall back to their
        // defaults.
        settings = std::make_unique<SettingsStore>(settingsDir.filePath(QStringLiteral("settings.ini")));
        Program& program = app.program();
        window = std::make_unique<MainWindow>(program.guide(), program.dealerPanel(), program.documents(),
                                              *settings);
        window->applySavedPlacement(); // no settings: the design size
        window->show();
        // Waiting for exposure makes the item rectangles valid, because the clicks below aim at
        // them.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    // A missing child is recorded as a failure naming the object, and null is returned.
    template <class W> W* find(const char* name)
    {
        W* widget = window->findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QListWidget* list3() { return find<QListWidget>("List3"); }
    // The centre of the row in viewport coordinates, which is where a QListWidget receives mouse
    // events.
    QPoint rowCentre(int row) { return list3()->visualItemRect(list3()->item(row)).center(); }
    void click(int row) { QTest::mouseClick(list3()->viewport(), Qt::LeftButton, {}, rowCentre(row)); }
    // The single click comes first, so the row is current before the double click, as with a real
    // pair of clicks.
    void doubleClick(int row)
    {
        click(row);
        QTest::mouseDClick(list3()->viewport(), Qt::LeftButton, {}, rowCentre(row));
    }
    // Returns an empty list when the named list is missing.
    QStringList entries(const char* name)
    {
        QStringList texts;
        auto* list = find<QListWidget>(name);
        for (int i = 0; list && i < list->count(); ++i)
            texts << list->item(i)->text();
        return texts;
    }
    QList<int> highlighted()
    {
        QList<int> rows;
        for (int i = 0; i < list3()->count(); ++i)
            if (list3()->item(i)->isSelected())
                rows << i;
        return rows;
    }

    // Members are destroyed in reverse order, so the window goes before the settings and program
    // it holds references to.
    AppFixture app;
    QTemporaryDir settingsDir;
    std::unique_ptr<SettingsStore> settings;
    std::unique_ptr<MainWindow> window;
};

} // namespace

TEST_F(MainWindowTest, NamesPlacesAndCaptions)
{
    EXPECT_EQ(window->objectName(), QStringLiteral("frmSGDEM"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("VANTORA INC.   /   Selection Guide"));
    for (const char* name :
         {"Label1",   "Label2",   "Label3",   "Label4",   "Label5",   "Label6",     "Label7",
          "Label8",   "Label9",   "Text1",    "Text2",    "Text3",    "Text8",      "Text9",
          "List2",    "List3",    "List4",    "List5",    "List6",    "List7",      "List8",
          "List10",   "Image1",   "Command1", "Command2", "Command3", "Command4",   "Command5",
          "Command6", "Picture1", "Shape1",   "Frame1",   "Frame2",   "sbStatusBar"})
        EXPECT_NE(window->findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
    EXPECT_EQ(find<QPushButton>("Command1")->text(), QStringLiteral("Back one selection"));
    EXPECT_EQ(find<QPushButton>("Command4")->text(), QStringLiteral("QUIT"));
    EXPECT_EQ(find<QLabel>("Label5")->text(), QStringLiteral("List Price"));
    EXPECT_EQ(find<QLabel>("Label7")->text(), QStringLiteral("Single click above to see item description."));
    // At 15 twips per pixel: 7200/15 = 480 and 4800/15 = 320 for the position, 2175/15 = 145 and
    // 255/15 = 17 for the size.
    EXPECT_EQ(find<QWidget>("Command1")->geometry(), QRect(480, 320, 145, 17)); // 7200,4800; 2175 x 255 twips
    EXPECT_EQ(find<QWidget>("List3")->geometry(), QRect(8, 144, 361, 212));
    auto* menu = window->menuBar()->findChild<QMenu*>(QStringLiteral("mnuHelp"));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->title(), QStringLiteral("&Help"));
    QStringList actions;
    for (QAction* a : menu->actions())
        actions << a->objectName() + QLatin1Char('=') + a->text();
    EXPECT_EQ(actions,
              (QStringList{QStringLiteral("mnuHelpAbout=&About"), QStringLiteral("mnuHelpLang=&Languages"),
                           QStringLiteral("mnuHelpprc=&Prices"),
                           QStringLiteral("mnuHelpDeal=&Dealer Information")}));
    EXPECT_EQ(find<QLabel>("sbStatusBar_1")->text(), QStringLiteral("Status"));
    // For a look at the window: VANTORA_SCREENSHOTS=<folder> keeps a picture of it.
    if (const QString shots = qEnvironmentVariable("VANTORA_SCREENSHOTS"); !shots.isEmpty()) {
        window->resize(650, 480);
        window->grab().save(shots + QStringLiteral("/frmSGDEM.png"));
    }
    // The second status pane is only required to show some text.
    EXPECT_FALSE(find<QLabel>("sbStatusBar_2")->text().isEmpty());
}

TEST_F(MainWindowTest, ClickShowsDetailsAndDoubleClickSelects)
{
    // Question captions are padded with blanks to 45 characters.
    EXPECT_EQ(find<QLabel>("Label1")->text(),
              QStringLiteral("Select the controller family").leftJustified(45));
    EXPECT_EQ(entries("List4"), QStringList{QStringLiteral("ENGLISH")});
    // At the start the first choice is highlighted and the history holds only the language.
    EXPECT_EQ(highlighted(), QList<int>{0});

    click(1);
    EXPECT_EQ(highlighted(), QList<int>{1}) << "only the last clicked entry stays highlighted";
    EXPECT_EQ(find<QLabel>("Label2")->text().trimmed(), QStringLiteral("Set with two parts"));
    EXPECT_TRUE(find<QLabel>("Label6")->isVisible());
    // The price is right-aligned in eight characters.
    EXPECT_EQ(find<QLabel>("Label6")->text(), QStringLiteral("   10.00"));
    click(2);
    EXPECT_FALSE(find<QLabel>("Label5")->isVisible()) << "no price flag: no price";
    EXPECT_FALSE(find<QLabel>("Label6")->isVisible());

    // A double click selects the choice. The history grows and the next question is asked.
    doubleClick(1);
    EXPECT_EQ(entries("List4").size(), 4);
    EXPECT_EQ(find<QLabel>("Label1")->text(), QStringLiteral("Select the cable").leftJustified(45));
    doubleClick(0);
    EXPECT_TRUE(find<QPushButton>("Command3")->isVisible());
    EXPECT_EQ(find<QPushButton>("Command3")->text(), QStringLiteral("Summary Page"));
    doubleClick(0);
    EXPECT_EQ(entries("List4").size(), 5) << "nothing more is selected after the end";

    int summaries = 0;
    // The mouse click and the Return key each emit summaryRequested once, giving 2.
    QObject::connect(window.get(), &MainWindow::summaryRequested, [&] { ++summaries; });
    QTest::mouseClick(find<QPushButton>("Command3"), Qt::LeftButton);
    find<QPushButton>("Command3")->setFocus();
    QTest::keyClick(find<QPushButton>("Command3"), Qt::Key_Return);
    EXPECT_EQ(summaries, 2);

    // Command1 removes the last selection, which hides the summary button again. Command2 clears
    // everything back to the language alone.
    QTest::mouseClick(find<QPushButton>("Command1"), Qt::LeftButton);
    EXPECT_FALSE(find<QPushButton>("Command3")->isVisible());
    EXPECT_EQ(entries("List4").size(), 4);
    QTest::mouseClick(find<QPushButton>("Command2"), Qt::LeftButton);
    EXPECT_EQ(entries("List4"), QStringList{QStringLiteral("ENGLISH")});
}

// Builds a two-question catalogue, where the English answer of question 2 leads to question 3. The
// label must keep question 3's three leading blanks before padding to 45.
TEST(MainWindowQuestion, TheQuestionTextKeepsItsLeadingBlanks)
{
    AppFixture app;
    CatalogueBuilder catalogue;
    catalogue.addQuestion(2, QStringLiteral("Start"), {{.text = QStringLiteral("English"), .next = 3}});
    catalogue.addQuestion(3, QStringLiteral("   Indented question"), {{.text = QStringLiteral("One")}});
    ASSERT_FALSE(app.start(catalogue));
    QTemporaryDir dir;
    SettingsStore settings(dir.filePath(QStringLiteral("settings.ini")));
    Program& program = app.program();
    MainWindow window(program.guide(), program.dealerPanel(), program.documents(), settings);
    // The window is never shown, so the caption is already set when the window is constructed.
    EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("Label1"))->text(),
              QStringLiteral("   Indented question").leftJustified(45));
}

// Down moves and shows details as a click does, and six presses from row 1 stop at row 4. Return
// on the last choice selects nothing. Two presses of Up reach row 2, whose selection adds two
// history entries. Escape then returns to the first question with only the language left.
TEST_F(MainWindowTest, KeyboardAlone)
{
    list3()->setFocus();
    QTest::keyClick(list3(), Qt::Key_Up);
    EXPECT_EQ(list3()->currentRow(), 0) << "Up on the first choice changes nothing";
    QTest::keyClick(list3(), Qt::Key_Down);
    EXPECT_EQ(list3()->currentRow(), 1);
    EXPECT_EQ(find<QLabel>("Label2")->text().trimmed(), QStringLiteral("Set with two parts"));
    EXPECT_EQ(highlighted(), QList<int>{1});
    for (int i = 0; i < 6; ++i)
        QTest::keyClick(list3(), Qt::Key_Down);
    EXPECT_EQ(list3()->currentRow(), 4) << "Down on the last choice changes nothing";
    QTest::keyClick(list3(), Qt::Key_Return);
    EXPECT_EQ(entries("List4").size(), 1) << "the last choice leads nowhere";
    QTest::keyClick(list3(), Qt::Key_Up);
    QTest::keyClick(list3(), Qt::Key_Up);
    QTest::keyClick(list3(), Qt::Key_Return);
    EXPECT_EQ(entries("List4").size(), 3) << "SET-A and the SET-B it brings along";
    EXPECT_EQ(find<QLabel>("Label1")->text(), QStringLiteral("Select the cable").leftJustified(45));
    QTest::keyClick(list3(), Qt::Key_Escape);
    EXPECT_EQ(entries("List4").size(), 1);
    EXPECT_EQ(find<QLabel>("Label1")->text(),
              QStringLiteral("Select the controller family").leftJustified(45));
}

TEST_F(MainWindowTest, PictureStretchedInPlaceOfTheHistory)
{
    // The picture for row 0 is looked up as SGDEBMP/SGDE01.BMP in the program folder.
    QDir(app.folder()).mkdir(QStringLiteral("SGDEBMP"));
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(app.file(QStringLiteral("SGDEBMP/SGDE01.BMP")), "BMP"));
    // Row 0 is highlighted from the start, so row 1 is clicked first. That way row 0 is clicked
    // anew after the picture exists.
    click(1);
    click(0);
    auto* picture = find<QLabel>("Image1");
    EXPECT_TRUE(picture->isVisible());
    // The 40 × 20 picture is stretched to 192 × 192, without keeping its proportions, and covers
    // the history list.
    EXPECT_EQ(picture->size(), QSize(192, 192));
    EXPECT_FALSE(find<QListWidget>("List4")->isVisible());

    // A file that is no picture: the history list stays, no message.
    writeFile(app.file(QStringLiteral("SGDEBMP/SGDE01.BMP")), "not a picture");
    click(1);
    click(0);
    EXPECT_FALSE(picture->isVisible());
    EXPECT_TRUE(find<QListWidget>("List4")->isVisible());
    // The fixture records every message box, so an empty list proves no message was shown.
    EXPECT_TRUE(app.dialogs.messages.isEmpty());
}

// The placement is stored in twips. A 640 × 480 window gives 640 × 15 = 9600 and 480 × 15 = 7200.
TEST_F(MainWindowTest, QuittingStoresThePlacementUnlessMinimised)
{
    window->move(200, 100);
    window->resize(640, 480);
    find<QPushButton>("Command4")->click();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(settings->value(QStringLiteral("VANTORA"), QStringLiteral("Settings"),
                              QStringLiteral("MainWidth"), QString()),
              QStringLiteral("9600"));
    EXPECT_EQ(settings->value(QStringLiteral("VANTORA"), QStringLiteral("Settings"),
                              QStringLiteral("MainHeight"), QString()),
              QStringLiteral("7200"));

    window->show();
    window->resize(100, 100);
    window->showMinimized();
    // Closing while minimised leaves the stored width at 9600 rather than 100 × 15 = 1500.
    window->close();
    EXPECT_EQ(settings->value(QStringLiteral("VANTORA"), QStringLiteral("Settings"),
                              QStringLiteral("MainWidth"), QString()),
              QStringLiteral("9600"));
}
