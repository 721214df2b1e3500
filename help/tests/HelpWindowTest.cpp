/*
 * Tests the help features through the real main window: widgets are looked up by object name, and
 * clicks, key presses and menu actions reach them as a user's would. The fixture writes a
 * catalogue into a temporary data folder and names a folder for drive C: in the settings file
 * under VANTORA/Platform/DriveC. It then starts VantoraApp and waits until the main window is on
 * screen. Message and input boxes are scripted unless a test asks for the real ones, in which case
 * the test must answer the modal box itself.
 */
#include "app/Program.h"
#include "app/VantoraApp.h"
#include "guide/ui/MainWindow.h"
#include "help/tests/DocumentsFixture.h"
#include "platform/SettingsStore.h"
#include "platform/SystemFormat.h"
#include "testing/AppFixture.h"
#include "testing/ScriptedDialogs.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

using namespace vantora;
using namespace vantora::testing;

namespace {

// The program as it starts, over a data folder and a drive C: folder named in
// the user's settings; message and input boxes scripted unless asked for real.
class HelpWindowTest : public ::testing::Test
{
protected:
    // The drive folder's name holds a blank. Passing nullptr for the dialogs lets the app show
    // real boxes.
    void startProgram(const CatalogueBuilder& catalogue, bool realDialogs = false)
    {
        data = tmp.filePath(QStringLiteral("data"));
        drive = tmp.filePath(QStringLiteral("drive c"));
        record = tmp.filePath(QStringLiteral("started.txt"));
        catalogue.write(data);
        settings = std::make_unique<SettingsStore>(tmp.filePath(QStringLiteral("settings.ini")));
        settings->setValue(QStringLiteral("VANTORA"), QStringLiteral("Platform"), QStringLiteral("DriveC"),
                           drive);
        program = std::make_unique<VantoraApp>(data, *settings, format, realDialogs ? nullptr : &dialogs);
        ASSERT_TRUE(program->start());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&program->mainWindow()));
    }

    template <class W> W* find(const char* name)
    {
        W* widget = program->mainWindow().findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    // A single click first selects the row, so the double click acts on the choice now selected in
    // List3.
    void doubleClick(int row)
    {
        auto* list = find<QListWidget>("List3");
        const QPoint centre = list->visualItemRect(list->item(row)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, centre);
    }
    // Record n of a file of fixed-length records: for n = 191 and length 52, the 52 bytes from
    // byte 9880.
    QByteArray fileRecord(const QString& name, int n, int length)
    {
        return readFile(data + QLatin1Char('/') + name).mid(qsizetype(n - 1) * length, length);
    }

    QTemporaryDir tmp;
    QString data, drive, record;
    FixedSystemFormat format;
    ScriptedDialogs dialogs;
    std::unique_ptr<SettingsStore> settings;
    std::unique_ptr<VantoraApp> program;
};

} // namespace

TEST_F(HelpWindowTest, DoubleClickInTheDocumentsQuestionOpensTheDocument)
{
    startProgram(documentsCatalogue());
    // The Reader is placed only after start-up and is still found, because the search runs at the
    // double click.
    placeReader(drive + QStringLiteral("/Program Files/Reader/AcroRd32.exe"), record);
    placeFile(data + QStringLiteral("/SGDEBMP/SGDE07.PDF"));
    EXPECT_EQ(find<QLabel>("Label1")->text(), QStringLiteral("Select a product document").leftJustified(45));

    // What the window shows each time the notice panel changes.
    QStringList notices;
    // Records Text9 only while Frame2 is on show, trimmed of its trailing line end, so the list
    // holds each notice as it was shown.
    QObject::connect(&program->program().documents(), &ProductDocuments::noticeChanged, [&] {
        if (find<QWidget>("Frame2")->isVisible())
            notices << find<QTextEdit>("Text9")->toPlainText().trimmed();
    });
    doubleClick(0);
    EXPECT_EQ(notices, (QStringList{QStringLiteral("Finding Acrobat Reader"),
                                    QStringLiteral("Loading Acrobat Reader")}));
    EXPECT_FALSE(find<QWidget>("Frame2")->isVisible());
    // The Reader got one argument, the document's full path in the data folder, and ran in the
    // data folder.
    EXPECT_EQ(waitForRecord(record), "1\n" + data.toUtf8() + "/SGDEBMP/SGDE07.PDF\n" + data.toUtf8() + "\n");
    EXPECT_EQ(find<QLabel>("Label1")->text(), QStringLiteral("Select a product document").leftJustified(45))
        << "no move to another question";
    // Opening the document adds nothing to the history list.
    EXPECT_EQ(find<QListWidget>("List4")->count(), 1) << "nothing recorded";
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(HelpWindowTest, DealerPanelKeepsTypedLinesAndSavesThem)
{
    startProgram(guideCatalogue());
    auto* panel = find<QGroupBox>("Frame1");
    auto* line1 = find<QLineEdit>("Text3");
    EXPECT_FALSE(panel->isVisible());
    find<QAction>("mnuHelpDeal")->trigger();
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->title(), QStringLiteral("Dealer Information"));
    EXPECT_EQ(find<QLabel>("Label9")->text(), QStringLiteral("ENGLISH"));

    QTest::keyClicks(line1, QStringLiteral("Meyer Irrigation"));
    // Command5 closes the panel and keeps the typed line; only Command6 writes it into record 191
    // of the master prompt file.
    QTest::mouseClick(find<QPushButton>("Command5"), Qt::LeftButton);
    EXPECT_FALSE(panel->isVisible());
    find<QAction>("mnuHelpDeal")->trigger();
    EXPECT_EQ(line1->text(), QStringLiteral("Meyer Irrigation"));
    EXPECT_EQ(program->program().dealerPanel().lines()[0], QStringLiteral("Meyer Irrigation"))
        << "for the printed summary";
    EXPECT_EQ(fileRecord(QStringLiteral("SGDEC1A.DAT"), 191, 52),
              QByteArray("  191") + QByteArray(45, ' ') + "\r\n");

    QTest::mouseClick(find<QPushButton>("Command6"), Qt::LeftButton);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(fileRecord(QStringLiteral("SGDEC1A.DAT"), 191, 52),
              QByteArray("  191") + QByteArray("Meyer Irrigation").leftJustified(45, ' ') + "\r\n");
    EXPECT_TRUE(dialogs.messages.isEmpty());

    find<QAction>("mnuHelpAbout")->trigger();
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].text.endsWith(QStringLiteral("\r\nRecord: ") +
                                                  program->program().guide().choiceRecords()[0]));
}

TEST_F(HelpWindowTest, PricesBoxHidesTheListPrices)
{
    // Real dialogs here, to see that the code is asked for with a hidden echo.
    startProgram(guideCatalogue(), true);
    EXPECT_TRUE(find<QLabel>("Label6")->isVisible());

    // The real input box: the code is typed into it without being shown.
    QString label, title;
    QLineEdit::EchoMode echo = QLineEdit::Normal;
    // The menu action blocks inside the modal box, so this runs from that box's event loop. It
    // polls every 10 ms until the box is the active modal widget, reads its label, title and echo
    // mode, then types the code and Return to accept it.
    std::function<void()> answer = [&] {
        auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        if (!box) {
            QTimer::singleShot(10, answer);
            return;
        }
        label = box->labelText();
        title = box->windowTitle();
        echo = box->textEchoMode();
        auto* edit = box->findChild<QLineEdit*>();
        QTest::keyClicks(edit, QStringLiteral("HIVO"));
        QTest::keyClick(edit, Qt::Key_Return);
    };
    QTimer::singleShot(0, answer);
    find<QAction>("mnuHelpprc")->trigger();

    EXPECT_EQ(label, QStringLiteral("Enter the access code"));
    EXPECT_EQ(title, QStringLiteral("List Prices"));
    EXPECT_EQ(echo, QLineEdit::Password);
    // Bytes 58 to 65 of record 1 (68 bytes) of the master item file hold the switch, now flipped
    // to hide the prices.
    EXPECT_EQ(fileRecord(QStringLiteral("SGDEC2A.DAT"), 1, 68).mid(58, 8), "LOC1LOC2");
    EXPECT_FALSE(find<QLabel>("Label6")->isVisible()) << "the price gives way to the blank box";
    EXPECT_TRUE(find<QLineEdit>("Text1")->isVisible());
}
