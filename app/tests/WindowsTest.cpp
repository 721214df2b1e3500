// The windows of both programs as a dealer meets them on a screen of 1920 x
// 1080 pixels (offscreen, or on a private X server): the size they open at
// without settings, the design that grows with a larger window and scrolls in
// a smaller one, the design fonts found by name, the sample's texts against
// the room their controls give them, and the places kept in the settings.
// The font system knows only DejaVu Sans under every name (WindowTestMain.cpp).
#include "app/Program.h"
#include "app/VantoraApp.h"
#include "catalogue/CodePage.h"
#include "guide/ui/MainWindow.h"
#include "maintenance/ui/MaintenanceWindow.h"
#include "platform/DriveC.h"
#include "platform/ProgramStarter.h"
#include "platform/SettingsStore.h"
#include "platform/SystemFormat.h"
#include "platform/fonts/DesignFonts.h"
#include "platform/ui/DesignArea.h"
#include "platform/ui/Logo.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WholeTextTips.h"
#include "printing/qt/QtPagePrinters.h"
#include "readme/ui/ReadMeWindow.h"
#include "summary/ui/SummaryWindow.h"
#include "testing/AppFixture.h"
#include "testing/CatalogueBuilder.h"
#include "testing/SampleWalk.h"
#include "testing/ScriptedDialogs.h"
#include "testing/Unavailable.h"
#include "testing/WindowDisplay.h"
#include "tools/sgdecat/Commands.h"
#include "tools/sgdecat/Compiler.h"
#include "tools/sgdecat/SourceReader.h"
#include "update/ui/UpdateLogWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QStatusBar>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

#include <functional>
#include <iostream>

using namespace vantora;
using namespace vantora::testing;

namespace {

// The sample catalogue built from its source into a folder, working in the
// language given; its pictures and documents are copied beside it.
bool buildSample(const QString& folder, QChar language)
{
    // Reads the sample source and compiles it with the given working language. It then writes the
    // catalogue files into folder and copies every picture into an SGDEBMP subfolder. It returns
    // false at the first failing step of reading, compiling, making the folder or writing; the
    // collected problems are never examined. The subfolder creation and the picture copies do not
    // affect the result.
    QFile file(QStringLiteral(VANTORA_SAMPLE_SOURCE));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QList<sgdecat::Problem> problems;
    std::optional<sgdecat::CatalogueSource> source = sgdecat::readSource(file.readAll(), problems);
    if (!source)
        return false;
    // The language is set on the source before compiling, so the written catalogue works in that
    // language.
    source->workingLanguage = language;
    const std::optional<sgdecat::CatalogueImage> image = sgdecat::compileCatalogue(*source, problems);
    if (!image || !QDir().mkpath(folder) || !sgdecat::writeCatalogueFolder(*image, folder, problems))
        return false;
    const QDir pictures(QStringLiteral(VANTORA_SAMPLE_DATA "/SGDEBMP"));
    QDir(folder).mkdir(QStringLiteral("SGDEBMP"));
    for (const QString& name : pictures.entryList(QDir::Files))
        QFile::copy(pictures.filePath(name), folder + QStringLiteral("/SGDEBMP/") + name);
    return true;
}

// Every text of the sample source in a language, by the kind of control that shows it.
struct SampleTexts
{
    QStringList questions;                // Label1 of the main window
    QStringList headings;                 // Text2
    QStringList choices;                  // List3, List4, the lines of the summary page
    // There is one inner list per question in source order, so index i here belongs to
    // questions[i] and headings[i].
    QList<QStringList> choicesByQuestion; // List3: the choices a question lists together
    QStringList descriptions;             // Label2 to Label4
};

// Drops only trailing spaces; tabs and leading spaces stay. For example, "Yes  " becomes "Yes",
// and a text of spaces alone becomes empty.
QString trimmedRight(const QString& text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == QLatin1Char(' '))
        --end;
    return text.left(end);
}

// Reads the sample source again and collects, in source order, each question's text, heading and
// choices, plus the description lines given inline. A question's text is its own or else that of
// the prompt record it names. If the source cannot be read, the lists come back empty, which the
// fit test catches with its ASSERT on choices.
SampleTexts sampleTexts(QChar language)
{
    SampleTexts texts;
    QFile file(QStringLiteral(VANTORA_SAMPLE_SOURCE));
    if (!file.open(QIODevice::ReadOnly))
        return texts;
    QList<sgdecat::Problem> problems;
    const std::optional<sgdecat::CatalogueSource> source = sgdecat::readSource(file.readAll(), problems);
    if (!source)
        return texts;
    // An item is either given inline or names an item record. No item gives an empty text, and a
    // record number absent from the map gives the text of a default item through value().
    auto itemText = [&](const std::optional<sgdecat::ItemSpec>& item) {
        if (!item)
            return QString();
        if (item->given)
            return item->text.in(language);
        return source->items.value(item->record).text.in(language);
    };
    // A choice shows as its part code, a space and its item text, or the text alone when the part
    // is empty. For example, part "KSM-1" with text "Short" gives "KSM-1 Short".
    auto shown = [&](const sgdecat::ChoiceFields& c) {
        const QString text = itemText(c.item);
        return trimmedRight(c.part.isEmpty() ? text : c.part + QLatin1Char(' ') + text);
    };
    for (const sgdecat::QuestionSpec& q : source->questions) {
        if (q.text)
            texts.questions << trimmedRight(q.text->in(language));
        else
            texts.questions << trimmedRight(source->prompts.value(q.prompt).text.in(language));
        texts.headings << shown(q.heading);
        texts.choicesByQuestion.append(QStringList());
        for (const sgdecat::ChoiceFields& c : q.choices) {
            texts.choices << shown(c);
            texts.choicesByQuestion.last() << shown(c);
            // Only descriptions given inline are collected; a description without given
            // contributes no lines.
            if (c.description && c.description->given)
                for (const sgdecat::Texts& line : c.description->lines)
                    texts.descriptions << trimmedRight(line.in(language));
        }
    }
    return texts;
}

// Compares pixel widths in the given font, not character counts. On equal widths the earlier text
// stays, and an empty list gives an empty string.
QString longest(const QStringList& texts, const QFont& font)
{
    const QFontMetrics metrics(font);
    QString widest;
    for (const QString& t : texts)
        if (metrics.horizontalAdvance(t) > metrics.horizontalAdvance(widest))
            widest = t;
    return widest;
}

// The controls of a window a dealer sees: every visible control on its design area.
QList<QWidget*> visibleControls(QWidget* window)
{
    QList<QWidget*> controls;
    auto* area = window->findChild<DesignArea*>();
    if (!area)
        return controls;
    // A widget counts if it would be visible once window is shown and has a design place, so
    // helper widgets without one are left out.
    for (QWidget* w : area->canvas()->findChildren<QWidget*>()) {
        if (w->isVisibleTo(window) && !designPlace(w).isNull())
            controls << w;
    }
    return controls;
}

// The controls whose place lies outside the part of the window one sees.
QStringList outOfSight(QWidget* window)
{
    QStringList names;
    auto* area = window->findChild<DesignArea*>();
    if (!area)
        return {QStringLiteral("(no design area)")};
    // This is the viewport's rectangle in window coordinates. A control must lie inside both this
    // and the window's own rect, so one scrolled beyond the viewport counts as out of sight.
    const QRect seen(area->viewport()->mapTo(window, QPoint(0, 0)), area->viewport()->size());
    for (QWidget* w : visibleControls(window)) {
        const QRect place(w->mapTo(window, QPoint(0, 0)), w->size());
        if (!window->rect().contains(place) || !seen.contains(place))
            names << w->objectName();
    }
    return names;
}

// The controls that do not stand at their design place at the design size.
QStringList offTheirDesignPlace(QWidget* window)
{
    QStringList names;
    auto* area = window->findChild<DesignArea*>();
    if (!area)
        return {QStringLiteral("(no design area)")};
    // Unlike visibleControls, this checks hidden controls too: every canvas child with a design
    // place must have the exact pixel geometry its twips convert to.
    for (QWidget* w : area->canvas()->findChildren<QWidget*>()) {
        const QRectF place = designPlace(w);
        if (!place.isNull() &&
            w->geometry() != twipsRect(place.x(), place.y(), place.width(), place.height()))
            names << w->objectName();
    }
    return names;
}

// Shows the window and waits for the window system to expose it. Pending events are then handled
// so layouts settle before anything is measured.
void waitShown(QWidget* window)
{
    window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    QApplication::processEvents();
}

// Maximises a window. Without a window manager (a bare X server) nobody acts on
// the request, and the window is made as large as the screen, as one would.
void maximise(QWidget* window)
{
    window->showMaximized();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    const QRect screen = window->screen()->availableGeometry();
    // Being wider than half the screen is taken as maximised; on 1920 pixels that means more than
    // 960. After two seconds without that, the geometry is set to the available area by hand and
    // waited for again.
    if (!QTest::qWaitFor([&] { return window->width() > screen.width() / 2; }, 2000)) {
        window->setGeometry(screen);
        EXPECT_TRUE(QTest::qWaitFor([&] { return window->width() > screen.width() / 2; }, 2000));
    }
    QApplication::processEvents();
}

// The VANTORA program over the sample, with settings of its own.
class WindowsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // When the display cannot be used, the settings store is never created, and the rest of
        // the fixture relies on it.
        if (const QString problem = windowDisplayProblem(); !problem.isEmpty())
            return skipOrFail(problem);
        // Settings live in the fixture's temporary folder, so each test starts with none stored
        // until it calls store().
        settings = std::make_unique<SettingsStore>(dir.filePath(QStringLiteral("settings.ini")));
    }

    // The sample is built once per language per test into data-<language> and reused by later
    // calls. Each call makes a new VantoraApp over the same settings, so values stored between
    // calls take effect at the next start.
    std::unique_ptr<VantoraApp> startProgram(QChar language = QLatin1Char('A'))
    {
        const QString data = dir.filePath(QStringLiteral("data-") + language);
        if (!QDir(data).exists()) {
            EXPECT_TRUE(buildSample(data, language));
        }
        auto app = std::make_unique<VantoraApp>(data, *settings, format, &dialogs);
        EXPECT_TRUE(app->start());
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&app->mainWindow()));
        QApplication::processEvents();
        return app;
    }

    // Double clicks the rows, question by question.
    static void walkRows(MainWindow& window, const QList<int>& rows)
    {
        // Each row is scrolled into view before its centre is taken, so the clicks land on the
        // item. The single click selects it, and the double click takes the choice and moves to
        // the next question.
        auto* list = window.findChild<QListWidget*>(QStringLiteral("List3"));
        for (int row : rows) {
            // ASSERT_LT returns from walkRows, so the rows after a row beyond the list are not
            // clicked.
            ASSERT_LT(row, list->count());
            list->scrollToItem(list->item(row));
            const QPoint at = list->visualItemRect(list->item(row)).center();
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
        }
    }

    // The rows of the README quote in the sample's choice lists, the same in every language.
    QList<int> rowsTo19955()
    {
        // Finds the rows without any window. A separate Program over the English build, with its
        // own temporary drive folder, follows sampleSecondOptionQuote() step by step. At each step
        // it records the first choice whose trimmed text starts with the step, then takes that
        // choice.
        const QString english = dir.filePath(QStringLiteral("data-A"));
        if (!QDir(english).exists()) {
            EXPECT_TRUE(buildSample(english, QLatin1Char('A')));
        }
        QTemporaryDir drive;
        ProgramStarter starter;
        Program program(english, CodePage::windows1252(), format, dialogs, DriveC(drive.path()), starter);
        EXPECT_FALSE(program.start().error);
        QList<int> rows;
        for (const QString& step : sampleSecondOptionQuote()) {
            const QStringList choices = program.guide().choiceTexts();
            int row = -1;
            // The row < 0 test ends the search at the first match. A step with no match leaves -1,
            // which EXPECT_GE reports while the walk still carries on.
            for (int i = 0; i < choices.size() && row < 0; ++i)
                if (choices[i].trimmed().startsWith(step))
                    row = i;
            EXPECT_GE(row, 0) << step.toStdString();
            rows << row;
            program.guide().clickChoice(row);
            program.guide().doubleClickChoice();
        }
        return rows;
    }

    // Walks the main window to question 19955 by mouse, clicks Command3 and waits for the summary
    // window. The summary window is returned even when the button is missing, after the
    // expectation has reported that.
    SummaryWindow& showSummary(VantoraApp& app)
    {
        walkRows(app.mainWindow(), rowsTo19955());
        auto* button = app.mainWindow().findChild<QPushButton*>(QStringLiteral("Command3"));
        EXPECT_TRUE(button && button->isVisible());
        if (button)
            QTest::mouseClick(button, Qt::LeftButton);
        SummaryWindow& summary = app.summaryWindow();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&summary));
        QApplication::processEvents();
        return summary;
    }

    // Writes into section VANTORA, group Settings. That is where the placement tests expect keys
    // such as MainLeft and MainWidth to be read at the next start.
    void store(const char* key, const QString& value)
    {
        settings->setValue(QStringLiteral("VANTORA"), QStringLiteral("Settings"), QString::fromLatin1(key),
                           value);
    }

    // Declared before the settings store, it is destroyed after it, so the folder outlives the
    // store that writes into it.
    QTemporaryDir dir;
    std::unique_ptr<SettingsStore> settings;
    FixedSystemFormat format;
    ScriptedDialogs dialogs;
};

} // namespace

TEST_F(WindowsTest, WithoutSettingsEachWindowOpensShowingEveryControl)
{
    auto app = startProgram();
    MainWindow& main = app->mainWindow();
    auto* area = main.findChild<DesignArea*>();
    ASSERT_NE(area, nullptr);
    EXPECT_GT(main.width(), twips(6500)) << "the stored default of 6500 twips hides the buttons";
    // At startup the viewport must match the design size exactly, so no scroll bar shows and the
    // scale is 1.
    EXPECT_EQ(area->viewport()->size(), area->designSize()) << "the design size, no more and no less";
    EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(area->verticalScrollBar()->isVisible());
    EXPECT_EQ(outOfSight(&main), QStringList());
    for (const char* name : {"Command1", "Command2", "Command4", "List3", "List4", "Picture1"})
        EXPECT_TRUE(main.findChild<QWidget*>(QString::fromLatin1(name))->isVisible()) << name;

    SummaryWindow& summary = showSummary(*app);
    // The summary must open maximised or wider than 9720 twips. It is then checked again at normal
    // state and its size hint, the design size.
    EXPECT_TRUE(summary.isMaximized() || summary.width() > twips(9720));
    EXPECT_EQ(outOfSight(&summary), QStringList());
    summary.showNormal();
    summary.resize(summary.sizeHint());
    QApplication::processEvents();
    EXPECT_EQ(outOfSight(&summary), QStringList()) << "at its design size";

    MaintenanceWindow& maintenance = app->maintenanceWindow();
    maintenance.openModal();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&maintenance));
    EXPECT_EQ(outOfSight(&maintenance), QStringList());
    maintenance.core().clickOption(4); // the price conversion: the fullest frame
    maintenance.render();
    QApplication::processEvents();
    EXPECT_EQ(outOfSight(&maintenance), QStringList());
    auto* instructions = maintenance.findChild<QPlainTextEdit*>(QStringLiteral("Text16"));
    ASSERT_NE(instructions, nullptr);
    // A vertical bar would mean the instructions text is taller than its box in this frame.
    EXPECT_FALSE(instructions->verticalScrollBar()->isVisible()) << "the instructions show whole";
    EXPECT_TRUE(instructions->toPlainText().endsWith(QStringLiteral("CANCEL    NO changes made.")));
    EXPECT_TRUE(instructions->toPlainText().contains(
        QStringLiteral("All items with the same price will be changed at one time.\n\nWill multiply")));
    maintenance.reject();

    // The update log and read-me windows are built directly rather than through the app, and each
    // is shown and checked on its own.
    UpdateLogWindow log;
    log.setLines({QStringLiteral("File : SGDEC1B.DAT     DEUTSCH")});
    waitShown(&log);
    EXPECT_EQ(outOfSight(&log), QStringList());

    DefaultPagePrinter printer(QStringLiteral("VANTORA Read Me"));
    ReadMeWindow readMe(dialogs, printer);
    waitShown(&readMe);
    EXPECT_EQ(outOfSight(&readMe), QStringList());
}

TEST_F(WindowsTest, AtTheDesignSizeEveryControlStandsAtItsDesignPlace)
{
    auto app = startProgram();
    EXPECT_EQ(offTheirDesignPlace(&app->mainWindow()), QStringList());
    // At the design's 96 dots per inch a pixel is 15 twips; these are the pixels expected for
    // List3 at scale 1.
    EXPECT_EQ(app->mainWindow().findChild<QWidget*>(QStringLiteral("List3"))->geometry(),
              QRect(8, 144, 361, 212));

    SummaryWindow& summary = showSummary(*app);
    summary.showNormal();
    summary.resize(summary.sizeHint());
    QApplication::processEvents();
    EXPECT_EQ(offTheirDesignPlace(&summary), QStringList());
    EXPECT_EQ(summary.findChild<QWidget*>(QStringLiteral("Command2"))->pos(), QPoint(520, 344));

    MaintenanceWindow& maintenance = app->maintenanceWindow();
    // The maintenance window's fixed design size in pixels, checked before it is ever shown.
    EXPECT_EQ(maintenance.size(), QSize(611, 391));
    EXPECT_EQ(offTheirDesignPlace(&maintenance), QStringList());

    UpdateLogWindow log;
    EXPECT_EQ(offTheirDesignPlace(&log), QStringList());
    DefaultPagePrinter printer(QStringLiteral("VANTORA Read Me"));
    ReadMeWindow readMe(dialogs, printer);
    EXPECT_EQ(offTheirDesignPlace(&readMe), QStringList());
}

TEST_F(WindowsTest, MaximisedTheWholeDesignGrowsWithItsFonts)
{
    auto app = startProgram();
    MainWindow& main = app->mainWindow();
    auto* list = main.findChild<QListWidget*>(QStringLiteral("List3"));
    auto* quit = main.findChild<QPushButton*>(QStringLiteral("Command4"));
    const QSize designList = list->size();
    const double designFont = QFontInfo(list->font()).pointSizeF();

    maximise(&main);
    auto* area = main.findChild<DesignArea*>();
    // The scale is read after maximising; every expectation below multiplies design values by it.
    const double scale = area->scale();
    // A screen of 1920 x 1080 pixels holds the design more than twice, in the
    // screen's own units (fewer at a larger screen scale).
    EXPECT_GT(scale * main.devicePixelRatioF(), 2.0);
    EXPECT_GT(list->width(), designList.width());
    EXPECT_GT(list->height(), designList.height());
    // Widths grow linearly with the scale; one pixel of tolerance allows for rounding.
    EXPECT_NEAR(list->width(), designList.width() * scale, 1.0);
    EXPECT_NEAR(QFontInfo(list->font()).pointSizeF(), designFont * scale, 0.5) << "the fonts grow with it";
    // Command4's 7200 twips are 480 pixels at scale 1, so at scale s it should stand near 480
    // times s.
    EXPECT_NEAR(quit->x(), twips(7200) * scale, 1.0) << "the arrangement stays";
    EXPECT_EQ(outOfSight(&main), QStringList());
    const QRect canvas(area->canvas()->mapTo(&main, QPoint(0, 0)), area->canvas()->size());
    // Scaling keeps the proportions, so the canvas fills the viewport in one direction only. Two
    // pixels of slack allow for rounding at the edges.
    EXPECT_TRUE(canvas.width() >= area->viewport()->width() - 2 ||
                canvas.height() >= area->viewport()->height() - 2)
        << "the design fills the window across or down";

    main.showNormal();
    main.resize(main.sizeHint());
    // Back at normal state and its size hint, the scale must return to exactly 1.0 once the resize
    // arrives, within two seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return area->scale() == 1.0; }, 2000));
    EXPECT_EQ(list->size(), designList) << "back at the design size";
}

TEST_F(WindowsTest, SmallerThanTheDesignScrollBarsReachEveryControl)
{
    auto app = startProgram();
    MainWindow& main = app->mainWindow();
    // At 320 by 240, smaller than the design, the scale stays 1 and both scroll bars appear
    // instead of shrinking the design.
    main.resize(320, 240);
    QApplication::processEvents();
    auto* area = main.findChild<DesignArea*>();
    EXPECT_EQ(area->scale(), 1.0);
    EXPECT_EQ(area->canvas()->size(), area->designSize());
    EXPECT_TRUE(area->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(area->verticalScrollBar()->isVisible());
    auto* quit = main.findChild<QPushButton*>(QStringLiteral("Command4"));
    // Scrolls the area until Command4 is inside the viewport; its rect is then checked in viewport
    // coordinates.
    area->ensureWidgetVisible(quit);
    const QRect place(quit->mapTo(area->viewport(), QPoint(0, 0)), quit->size());
    EXPECT_TRUE(area->viewport()->rect().contains(place)) << "scrolled into sight";
}

TEST_F(WindowsTest, StoredPlacesAreHonouredAndOneOffEveryScreenComesBack)
{
    // Stored places are in twips, 15 to a pixel: 3000 and 1500 give 200 and 100, and 10500 by 7500
    // gives 700 by 500.
    store("MainLeft", QStringLiteral("3000"));
    store("MainTop", QStringLiteral("1500"));
    store("MainWidth", QStringLiteral("10500"));
    store("MainHeight", QStringLiteral("7500"));
    {
        auto app = startProgram();
        EXPECT_EQ(app->mainWindow().size(), QSize(700, 500));
        EXPECT_EQ(app->mainWindow().pos(), QPoint(200, 100));
    }
    // A place far to the right, far up and to the left, and far below must each be moved onto the
    // available area, with the size unchanged.
    for (const auto& [left, top] :
         {std::pair{"150000", "1500"}, std::pair{"-90000", "-60000"}, std::pair{"3000", "99999"}}) {
        store("MainLeft", QString::fromLatin1(left));
        store("MainTop", QString::fromLatin1(top));
        auto app = startProgram();
        MainWindow& main = app->mainWindow();
        const QRect screen = main.screen()->availableGeometry();
        EXPECT_TRUE(screen.contains(QRect(main.pos(), main.size()))) << left << "," << top;
        EXPECT_EQ(main.size(), QSize(700, 500)) << "the size stays";
    }
}

// A stored size larger than the screen is cut to the screen's available area, as
// a stored place is brought onto it; a size out of any sensible range is not
// taken at all, and the window opens at the size that shows all its controls.
TEST_F(WindowsTest, AStoredSizeBeyondTheScreenIsCutAndNonsenseIsIgnored)
{
    // This is the size chosen with no usable stored size; each refused case must open at it.
    QSize designed;
    {
        auto app = startProgram();
        designed = app->mainWindow().size();
    }
    store("MainLeft", QStringLiteral("0"));
    store("MainTop", QStringLiteral("0"));
    const struct
    {
        const char* width;
        const char* height;
        bool taken; // else the size that shows all controls
    } cases[] = {
        {"57600", "32400", true},  // 3840 x 2160 pixels
        {"1e9", "1e9", false},     // would be a window of 32767 pixels that draws nothing
        {"1e12", "1e12", false},   // beyond an int of pixels
        {"-10500", "7500", false}, // no size at all
        {"10500", "nan", false},   // no number
    };
    for (const auto& c : cases) {
        // SCOPED_TRACE labels every failure with the stored width and height of the case.
        SCOPED_TRACE(std::string(c.width) + " x " + c.height);
        store("MainWidth", QString::fromLatin1(c.width));
        store("MainHeight", QString::fromLatin1(c.height));
        auto app = startProgram();
        MainWindow& main = app->mainWindow();
        const QRect screen = main.screen()->availableGeometry();
        if (c.taken) {
            // 57600 by 32400 twips is 3840 by 2160 pixels, more than the available area, so the
            // size is cut to exactly that area.
            EXPECT_EQ(main.size(), screen.size());
        } else {
            EXPECT_EQ(main.size(), designed);
        }
        EXPECT_TRUE(screen.contains(QRect(main.pos(), main.size())));
    }
}

TEST_F(WindowsTest, EveryControlIsInItsDesignFontFoundByName)
{
    // The font system answers MS Sans Serif with DejaVu Sans. Since the controls are still
    // expected in Liberation faces below, their fonts cannot come from the system's answer for the
    // design names.
    ASSERT_EQ(plainFamily(QFontInfo(QFont(QStringLiteral("MS Sans Serif"))).family()),
              QStringLiteral("DejaVu Sans"))
        << "the font system answers the design's names with another face";
    auto app = startProgram();
    SummaryWindow& summary = showSummary(*app);
    MaintenanceWindow& maintenance = app->maintenanceWindow();
    UpdateLogWindow log;
    DefaultPagePrinter printer(QStringLiteral("VANTORA Read Me"));
    ReadMeWindow readMe(dialogs, printer);
    const QList<QWidget*> windows = {&app->mainWindow(), &summary, &maintenance, &log, &readMe};
    for (QWidget* window : windows) {
        auto* area = window->findChild<DesignArea*>();
        ASSERT_NE(area, nullptr) << window->objectName().toStdString();
        for (QWidget* control : area->canvas()->findChildren<QWidget*>()) {
            if (designPlace(control).isNull())
                continue;
            const QFont design = designFontOf(control);
            // A control designed in Liberation Mono must show it; every other control with a
            // design place must show Liberation Sans.
            const bool courier = design.family() == QStringLiteral("Liberation Mono");
            EXPECT_EQ(plainFamily(QFontInfo(control->font()).family()).toStdString(),
                      courier ? "Liberation Mono" : "Liberation Sans")
                << window->objectName().toStdString() << "." << control->objectName().toStdString();
            // The point size must be the design size times the window area's scale, within 0.01.
            EXPECT_NEAR(control->font().pointSizeF(), design.pointSizeF() * area->scale(), 0.01)
                << window->objectName().toStdString() << "." << control->objectName().toStdString();
        }
    }
    // Command1 keeps the design's 8.25 points exactly at the main window's startup scale. List2
    // follows the summary area's scale, since the summary opened maximised.
    EXPECT_EQ(app->mainWindow().findChild<QWidget*>(QStringLiteral("Command1"))->font().pointSizeF(), 8.25);
    EXPECT_EQ(summary.findChild<QWidget*>(QStringLiteral("List2"))->font().pointSizeF(),
              9.75 * summary.findChild<DesignArea*>()->scale());
}

namespace {

// One row of the table: a control, the texts of the sample it shows, and the
// longest of them against the room the control gives it.
struct TextRow
{
    QString control;
    QString text;
    // The width is the pixel width of text in the control's font, and room is what textRoom
    // reports for the control.
    int width = 0;
    int room = 0;
};

// Prints a row such as `frmSGDEM.List3: "KSM-1 Short" 80 of 340 px` for failure messages and the
// table.
std::ostream& operator<<(std::ostream& os, const TextRow& row)
{
    return os << row.control.toStdString() << ": \"" << row.text.toStdString() << "\" " << row.width << " of "
              << row.room << " px";
}

} // namespace

// Runs the text-fit test once per language letter, reusing WindowsTest's fixture and helpers.
class SampleTextsFit : public WindowsTest, public ::testing::WithParamInterface<char>
{
};

TEST_P(SampleTextsFit, AtTheDesignSizeInTheDesignFonts)
{
    const QChar language = QLatin1Char(GetParam());
    auto app = startProgram(language);
    const SampleTexts texts = sampleTexts(language);
    ASSERT_FALSE(texts.choices.isEmpty());
    MainWindow& main = app->mainWindow();
    SummaryWindow& summary = showSummary(*app);
    summary.showNormal();
    summary.resize(summary.sizeHint());
    MaintenanceWindow& maintenance = app->maintenanceWindow();
    QApplication::processEvents();

    QList<TextRow> rows;
    // Adds one row named window.control, holding the candidate that is widest in the control's own
    // font. ASSERT_NE returns from the lambda alone, so a missing control adds no row while the
    // test goes on.
    auto row = [&](QWidget* window, const char* name, const QStringList& candidates) {
        auto* control = window->findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_NE(control, nullptr) << name;
        const QString text = longest(candidates, control->font());
        rows.append({window->objectName() + QLatin1Char('.') + QString::fromLatin1(name), text,
                     QFontMetrics(control->font()).horizontalAdvance(text), textRoom(control)});
    };
    // The control's own caption is its only candidate. Buttons lose their & shortcut markers,
    // labels keep their text as is, and any other widget gives an empty text.
    auto caption = [&](QWidget* window, const char* name) {
        auto* control = window->findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_NE(control, nullptr) << name;
        QString text;
        if (auto* b = qobject_cast<QAbstractButton*>(control))
            text = b->text().remove(QLatin1Char('&'));
        else if (auto* l = qobject_cast<QLabel*>(control))
            text = l->text();
        row(window, name, {trimmedRight(text)});
    };

    row(&main, "Label1", texts.questions);
    row(&main, "Text2", texts.headings);
    {
        // A question's choices get the whole width when they need no scroll bar.
        auto* list = main.findChild<QListWidget*>(QStringLiteral("List3"));
        // Row height is taken as the font's height plus two pixels. For example, a 200-pixel
        // viewport with 15-pixel rows holds 13 whole rows.
        const int rowHeight = QFontMetrics(list->font()).height() + 2;
        const int visibleRows = list->viewport()->height() / qMax(1, rowHeight);
        const int bar = list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
        TextRow worst;
        for (const QStringList& choices : texts.choicesByQuestion) {
            const QString text = longest(choices, list->font());
            // A question listing no more choices than visible rows shows no vertical scroll bar,
            // so the bar's width is added to its room.
            const int room = textRoom(list) + (choices.size() <= visibleRows ? bar : 0);
            const int width = QFontMetrics(list->font()).horizontalAdvance(text);
            // Keeps the question whose widest choice overshoots its room the most. An empty
            // control name marks that none is kept yet, so the first question always sets worst.
            if (worst.control.isEmpty() || width - room > worst.width - worst.room)
                worst = {QStringLiteral("frmSGDEM.List3"), text, width, room};
        }
        rows.append(worst);
    }
    row(&main, "Label2", texts.descriptions);
    for (const char* name : {"Command1", "Command2", "Command3", "Command4", "Label5", "Label7", "Label8"})
        caption(&main, name);
    // Label50_0 shows summary lines, so every choice text of the sample is a candidate for it.
    row(&summary, "Label50_0", texts.choices);
    for (const char* name :
         {"Label1",  "Label40",  "Label6",   "Label7",  "Label8",    "Label9",    "Label18",
          "Label28", "Command2", "Command3", "Label10", "Label11",   "Label12",   "Label13",
          "Label14", "Label15",  "Label16",  "Label17", "Label51_0", "Label51_1", "Label19",
          "Label20", "Label21",  "Label22",  "Label23", "Label24",   "Label30"})
        caption(&summary, name);
    for (const char* name : {"Command1", "Command2", "Command3", "Command4", "Option1", "Option2", "Option3",
                             "Option4", "Option5"})
        caption(&maintenance, name);

    // The table is printed whether or not the rows fit, so each run shows how close every text
    // comes to its room.
    std::cout << "Longest texts of the sample in language " << char(GetParam()) << ":\n";
    for (const TextRow& r : rows) {
        std::cout << "  " << r << "\n";
        EXPECT_LE(r.width, r.room) << r;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, SampleTextsFit, ::testing::Values('A', 'B'),
                         [](const ::testing::TestParamInfo<char>& testCase) {
                             // Names the instances English for 'A' and German for any other
                             // letter.
                             return testCase.param == 'A' ? std::string("English") : std::string("German");
                         });

TEST_F(WindowsTest, ALongerCatalogueTextShowsWholeOnHoverWithoutASideScrollBar)
{
    // A maker's item text of the full 53 characters in capitals, after its part code.
    const QString item = QStringLiteral("WEATHERPROOF OUTDOOR CABINET, STAINLESS, FOUR MODULES");
    // A 53-character item after its part code is wider than List3's room in the design font.
    ASSERT_EQ(item.size(), 53);
    AppFixture fixture;
    CatalogueBuilder catalogue;
    catalogue.addQuestion(2, QStringLiteral("Start"), {{.text = QStringLiteral("English"), .next = 3}});
    catalogue.addQuestion(3, QStringLiteral("Select the cabinet"),
                          {{.part = QStringLiteral("KSM-9000"), .text = item},
                           {.part = QStringLiteral("KSM-1"), .text = QStringLiteral("Short")}});
    ASSERT_FALSE(fixture.start(catalogue));
    // The main window is built directly over the fixture's program parts and this test's settings,
    // and its saved placement is applied before it is shown.
    MainWindow window(fixture.program().guide(), fixture.program().dealerPanel(),
                      fixture.program().documents(), *settings);
    window.applySavedPlacement();
    waitShown(&window);

    auto* list = window.findChild<QListWidget*>(QStringLiteral("List3"));
    const QString whole = QStringLiteral("KSM-9000 ") + item;
    // The cut entry must not bring a horizontal scroll bar with it.
    EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
    const QPoint longRow = list->visualItemRect(list->item(0)).center();
    const QPoint shortRow = list->visualItemRect(list->item(1)).center();
    EXPECT_GT(QFontMetrics(list->font()).horizontalAdvance(whole), textRoom(list)) << "it does not fit";
    // cutTextAt gives the whole text of an entry that is cut at that point, and an empty text over
    // one that fits.
    EXPECT_EQ(cutTextAt(list->viewport(), longRow), whole);
    EXPECT_EQ(cutTextAt(list->viewport(), shortRow), QString());

    // The tool tip as the mouse resting on the entry asks for it.
    QHelpEvent rest(QEvent::ToolTip, longRow, list->viewport()->mapToGlobal(longRow));
    QApplication::sendEvent(list->viewport(), &rest);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), whole);
    QToolTip::hideText();

    // A label cut the same way.
    auto* heading = window.findChild<QLabel*>(QStringLiteral("Label2"));
    // 120 capital W characters are far wider than Label2, so the label is cut and must yield the
    // whole text.
    heading->setText(QString(120, QLatin1Char('W')));
    EXPECT_EQ(cutTextAt(heading, QPoint(1, 1)), QString(120, QLatin1Char('W')));
}

TEST_F(WindowsTest, AtAnyScreenScaleTheProportionsStayAndPicturesAreDrawnForIt)
{
    // Run with QT_SCALE_FACTOR=1.5 and 2 as well as without (ctest does all three).
    const double expected = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                                ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
                                : 1.0;
    auto app = startProgram();
    MainWindow& main = app->mainWindow();
    EXPECT_DOUBLE_EQ(main.devicePixelRatioF(), expected);
    EXPECT_EQ(offTheirDesignPlace(&main), QStringList()) << "the design places, in the screen's own units";
    // 8.25 points at 96 dots per inch are 8.25 × 96 / 72 = 11 pixels, in the screen's own units at
    // any scale factor.
    EXPECT_EQ(QFontInfo(main.findChild<QWidget*>(QStringLiteral("Command1"))->font()).pixelSize(), 11)
        << "8.25 points on the design's 96 dots per inch";

    // The logo is drawn at the screen's density, not stretched from a smaller picture.
    auto* logo = main.findChild<QWidget*>(QStringLiteral("Picture1"));
    const QImage shown = logo->grab().toImage();
    // grab() returns an image at the widget's device pixel ratio, so its size is the logical size
    // times the factor.
    EXPECT_EQ(shown.size(), logo->size() * expected);
    const QImage drawn = logoPixmap(logo->size(), expected).toImage().convertToFormat(shown.format());
    ASSERT_EQ(shown.size(), drawn.size());
    int differ = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const QColor a = shown.pixelColor(x, y);
            const QColor b = drawn.pixelColor(x, y);
            // Summed channel differences above 48 mark a pixel as different. Under 1% may differ,
            // for example fewer than 100 pixels of a 100 by 100 logo.
            if (qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue()) > 48)
                ++differ;
        }
    EXPECT_LT(differ, shown.width() * shown.height() / 100) << "as drawn for the screen's density";

    // A choice's picture is stretched smoothly: a picture of four squares shows
    // blended colours where the squares meet.
    QImage squares(2, 2, QImage::Format_RGB32);
    squares.setPixel(0, 0, qRgb(0, 0, 0));
    squares.setPixel(1, 1, qRgb(0, 0, 0));
    squares.setPixel(1, 0, qRgb(255, 255, 255));
    squares.setPixel(0, 1, qRgb(255, 255, 255));
    auto* picture = main.findChild<QLabel*>(QStringLiteral("Image1"));
    picture->setPixmap(QPixmap::fromImage(squares));
    picture->show();
    const QImage stretched = picture->grab().toImage();
    QSet<QRgb> greys;
    for (int x = 0; x < stretched.width(); ++x)
        greys.insert(stretched.pixel(x, stretched.height() / 4) & 0xffffff);
    EXPECT_GT(greys.size(), 4) << "blended, not two colours cut sharp";
}
