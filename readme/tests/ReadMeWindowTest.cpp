/*
 * Tests the read-me window through its named child widgets: layout and starting text, each text
 * button, printing to a recording printer, the failure message, quitting through the event loop,
 * and one print through a real print queue. The fixture builds the window around scripted dialogs
 * and a recording printer, so messages and printed pages can be inspected without a user or a
 * printer. What is on show is read from List1 itself, so the tests check the screen rather than
 * the viewer's state.
 */
#include "readme/ui/ReadMeWindow.h"
#include "printing/qt/QtPagePrinters.h"
#include "testing/PrintQueue.h"
#include "testing/ScriptedDialogs.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <ostream>

using namespace vantora;

namespace {

std::string joined(const QStringList& lines)
{
    return lines.join(QLatin1Char('\n')).toStdString();
}

class ReadMeWindowTest : public ::testing::Test
{
protected:
    // The window is shown in the constructor, because the visibility checks and the simulated
    // mouse clicks need it on screen.
    ReadMeWindowTest() : window(dialogs, printer) { window.show(); }

    // The list widget is looked up by object name, so renaming List1 breaks every test that uses
    // this.
    QStringList shown() const
    {
        const auto* list = window.findChild<QListWidget*>("List1");
        QStringList lines;
        for (int i = 0; i < list->count(); ++i)
            lines.append(list->item(i)->text());
        return lines;
    }
    void click(const char* name) { QTest::mouseClick(window.findChild<QPushButton*>(name), Qt::LeftButton); }

    vantora::testing::ScriptedDialogs dialogs;
    RecordingPagePrinter printer;
    ReadMeWindow window;
};

// Mirrors the printout rule from the viewer's header: ten blanks before every line.
QStringList afterTenBlanks(const QStringList& lines)
{
    QStringList result;
    for (const QString& line : lines)
        result.append(QString(10, QLatin1Char(' ')) + line);
    return result;
}

} // namespace

TEST_F(ReadMeWindowTest, ShowsItsControlsAtTheirPlacesAndTheStartText)
{
    EXPECT_EQ(window.objectName().toStdString(), "Form1");
    EXPECT_EQ(window.windowTitle().toStdString(), "Form1");
    EXPECT_FALSE(window.windowIcon().isNull());
    // The rectangles below are x, y, width and height inside this fixed size.
    EXPECT_EQ(window.size(), QSize(602, 343));

    struct Control
    {
        const char* name;
        QString text;
        QRect place;
    };
    const Control controls[] = {
        {"Label1", "VANTORA inc. - Read Me", {24, 8, 553, 41}},
        {"List1", "", {160, 80, 425, 173}},
        {"Command3", "Un-Install", {8, 80, 137, 25}},
        {"Command4", "Install Acrobat Reader", {8, 120, 137, 25}},
        {"Command2", "Print", {488, 272, 97, 25}},
        {"Command1", "Quit", {488, 312, 97, 25}},
    };
    for (const Control& c : controls) {
        const auto* widget = window.findChild<QWidget*>(c.name);
        ASSERT_NE(widget, nullptr) << c.name;
        EXPECT_EQ(widget->geometry(), c.place) << c.name;
        EXPECT_TRUE(widget->isVisible()) << c.name;
        // Only buttons have their text compared; the list's empty text in the table goes unused.
        if (const auto* b = qobject_cast<const QPushButton*>(widget)) {
            EXPECT_EQ(b->text(), c.text) << c.name;
        }
    }
    const auto* label = window.findChild<QLabel*>("Label1");
    EXPECT_EQ(label->text(), "VANTORA inc. - Read Me");
    EXPECT_EQ(label->font().pointSize(), 24);
    EXPECT_EQ(label->palette().color(QPalette::Window), QColor(Qt::yellow));
    EXPECT_TRUE(label->autoFillBackground());
    EXPECT_EQ(label->alignment(), Qt::AlignCenter);

    EXPECT_EQ(joined(shown()),
              joined({"Read-Me File", " ", "Windows 95/98:", " ", "Select buttons on LEFT."}));
}

struct ButtonCase
{
    const char* button;
    QStringList text;
};

// Lets gtest name each parameter by its button instead of dumping the struct's bytes.
void PrintTo(const ButtonCase& c, std::ostream* os)
{
    *os << c.button;
}

class ReadMeButtons : public ReadMeWindowTest, public ::testing::WithParamInterface<ButtonCase>
{
};

// Two clicks must replace the text, not add to it: the list ends with the text's lines once.
TEST_P(ReadMeButtons, ClickedTwiceShowsItsTextOnce)
{
    click(GetParam().button);
    click(GetParam().button);
    EXPECT_EQ(joined(shown()), joined(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ReadMeButtons,
    ::testing::Values(ButtonCase{"Command3",
                                 {"UN-INSTALL:", " ", "Windows 95/98:", " ",
                                  "Use START on taskbar, then SETTINGS, select Control panel.", " ",
                                  "Select ADD/REMOVE PROGRAMS.", " ",
                                  "Select VANTORA in the list, click on ADD/REMOVE box.", " ",
                                  "Please follow instructions in Windows from that point."}},
                      ButtonCase{"Command4",
                                 {"INSTALL Acrobat Reader:", " ", "Windows 95/98:", " ",
                                  "Use START on taskbar, then RUN, select BROWSE.", " ",
                                  "Look on your CD DRIVE for file : AR302(1).EXE", " ",
                                  "Select the file, click OK.", " ",
                                  "Please follow instructions in Windows from that point."}}));

TEST_F(ReadMeWindowTest, PrintSendsTheTextOnShowAfterTenBlanksInThePrintersFont)
{
    // The first print takes the start text on show at launch; the third click prints the removal
    // text that replaced it.
    click("Command2");
    click("Command3");
    click("Command2");

    ASSERT_EQ(printer.pages.size(), 2);
    EXPECT_EQ(
        joined(printer.pages[0].texts()),
        joined(afterTenBlanks({"Read-Me File", " ", "Windows 95/98:", " ", "Select buttons on LEFT."})));
    EXPECT_EQ(joined(printer.pages[1].texts()), joined(afterTenBlanks(shown())));
    // The removal text has 11 entries, blank ones included, and each becomes a printed line.
    EXPECT_EQ(printer.pages[1].lines.size(), 11);
    for (const PrintedPage& page : printer.pages) {
        EXPECT_TRUE(page.ended);
        for (const PrintedLine& line : page.lines)
            EXPECT_TRUE(line.font.isPrinterDefault());
    }
    // A print that succeeds shows no message.
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(ReadMeWindowTest, APrintThatFailsIsToldInAMessageBox)
{
    // Every print to the recording printer now returns this failure.
    printer.answer = PrintResult::failure("Nothing was printed: no default printer is set up.");
    click("Command4");
    click("Command2");

    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages[0].text.toStdString(), "Nothing was printed: no default printer is set up.");
    EXPECT_EQ(dialogs.messages[0].title.toStdString(), "Print");
    EXPECT_EQ(dialogs.messages[0].icon, MessageIcon::Warning);
    // A failed print leaves the text on show unchanged.
    EXPECT_EQ(shown().first().toStdString(), "INSTALL Acrobat Reader:");
}

TEST_F(ReadMeWindowTest, QuitClosesTheWindowWhichEndsTheProgram)
{
    // The program's event loop runs until Quit ends it; should it not, a
    // generous stop keeps the test from hanging and fails it.
    bool endedByQuit = true;
    // A zero-delay timer fires only once exec below is running, so the click happens inside the
    // program's event loop.
    QTimer::singleShot(0, &window, [this] { click("Command1"); });
    QTimer stop;
    stop.setSingleShot(true);
    QObject::connect(&stop, &QTimer::timeout, [&endedByQuit] {
        endedByQuit = false;
        QApplication::quit();
    });
    stop.start(30000);
    // exec returns 0 whether Quit or the stop timer ended it; endedByQuit tells the two apart.
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_TRUE(endedByQuit);
    EXPECT_FALSE(window.isVisible());
}

TEST(ReadMeWindowPrint, TheRemovalTextArrivesThroughTheRealPrintQueue)
{
    // Prepares a print queue whose jobs can be read back as PDF files, or reports why none is
    // available here.
    const auto queue = vantora::testing::PrintQueue::prepare();
    ASSERT_TRUE(queue.error.isEmpty()) << queue.error.toStdString();
    if (!queue.unavailable.isEmpty())
        GTEST_SKIP() << "No print queue here, so nothing is printed: " << queue.unavailable.toStdString();
    // These variables could name another destination and bypass the default printer.
    qunsetenv("PRINTER");
    qunsetenv("LPDEST");

    vantora::testing::ScriptedDialogs dialogs;
    DefaultPagePrinter printer(vantora::testing::uniqueJobTitle("VantoraReadMe"));
    ReadMeWindow window(dialogs, printer);
    window.show();
    QTest::mouseClick(window.findChild<QPushButton*>("Command3"), Qt::LeftButton);
    QTest::mouseClick(window.findChild<QPushButton*>("Command2"), Qt::LeftButton);
    // gtest evaluates the streamed message only when the assertion fails, so messages[0] is read
    // only when a message exists.
    ASSERT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages[0].text.toStdString();
    ASSERT_GT(printer.lastJobId(), 0);

    QString why;
    const QString file = queue.waitForJob(printer.lastJobId(), &why);
    ASSERT_FALSE(file.isEmpty()) << why.toStdString();
    EXPECT_EQ(vantora::testing::pdfPageCount(file), 1);
    // The printer's default font need not be fixed-pitch: the words are compared, not their columns.
    QStringList paper;
    for (const QString& line : vantora::testing::pdfTextLines(file, 6)) {
        // Blank entries print as empty lines and are dropped; simplified removes the ten leading
        // blanks and any gaps between words.
        if (!line.trimmed().isEmpty())
            paper.append(line.simplified());
    }
    EXPECT_EQ(
        joined(paper),
        joined({"UN-INSTALL:", "Windows 95/98:", "Use START on taskbar, then SETTINGS, select Control panel.",
                "Select ADD/REMOVE PROGRAMS.", "Select VANTORA in the list, click on ADD/REMOVE box.",
                "Please follow instructions in Windows from that point."}));
    // The PDF is removed only when the test has passed.
    if (!::testing::Test::HasFailure())
        QFile::remove(file); // a failed test leaves the PDF to be looked at
}
