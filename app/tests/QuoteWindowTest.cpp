// Quote files through the real windows on the offscreen platform: the File
// menu, the question about unsaved changes on QUIT and the close box, the
// recent quotes, the command line and the reference box of the summary window.
#include "app/Program.h"
#include "app/QuoteDocument.h"
#include "app/QuoteMenu.h"
#include "app/VantoraApp.h"
#include "guide/Guide.h"
#include "guide/ui/MainWindow.h"
#include "platform/SettingsStore.h"
#include "platform/SystemFormat.h"
#include "summary/Summary.h"
#include "summary/ui/SummaryWindow.h"
#include "testing/AppFixture.h"
#include "testing/CatalogueBuilder.h"
#include "testing/QtPrinters.h"
#include "testing/SampleWalk.h"
#include "testing/ScriptedDialogs.h"
#include "testing/WindowWalk.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace vantora;
using namespace vantora::testing;

namespace {

// The sample data folder and a settings file in a temporary folder, shared by
// the programs a test starts one after the other.
class QuoteWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        copyFolder(QStringLiteral(VANTORA_SAMPLE_DATA), data());
        settings = std::make_unique<SettingsStore>(dir.filePath(QStringLiteral("settings.ini")));
    }

    QString data() const { return dir.filePath(QStringLiteral("data")); }
    QString quoteFile(const QString& name) const { return quotes.filePath(name); }

    std::unique_ptr<VantoraApp> startProgram()
    {
        auto app = std::make_unique<VantoraApp>(data(), *settings, format, &dialogs);
        EXPECT_TRUE(app->start());
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&app->mainWindow()));
        return app;
    }

    static QAction* action(QWidget& window, const char* name)
    {
        auto* a = window.findChild<QAction*>(QString::fromLatin1(name));
        EXPECT_NE(a, nullptr) << name;
        return a;
    }

    static QPushButton* button(QWidget& window, const char* name)
    {
        return window.findChild<QPushButton*>(QString::fromLatin1(name));
    }

    static QStringList recentEntries(MainWindow& window)
    {
        QStringList texts;
        for (QAction* a : window.findChild<QMenu*>(QStringLiteral("mnuRecent"))->actions())
            texts << a->text();
        return texts;
    }

    // What the summary window shows: the text of every label, box and list by name.
    static QMap<QString, QString> summaryTexts(SummaryWindow& window)
    {
        QMap<QString, QString> texts;
        for (QLabel* l : window.findChildren<QLabel*>())
            texts[l->objectName()] = l->text() + (l->isVisible() ? QString() : QStringLiteral(" (hidden)"));
        for (QLineEdit* e : window.findChildren<QLineEdit*>())
            texts[e->objectName()] = e->text() + (e->isVisible() ? QString() : QStringLiteral(" (hidden)"));
        for (QListWidget* list : window.findChildren<QListWidget*>()) {
            QStringList entries;
            for (int i = 0; i < list->count(); ++i)
                entries << list->item(i)->text();
            texts[list->objectName()] = entries.join(QLatin1Char('|'));
        }
        return texts;
    }

    // The README's quote: the second purchase option, a quantity typed into the
    // first box and a reference typed into its box.
    static void makeQuote(VantoraApp& app)
    {
        walkWindow(app.mainWindow(), sampleSecondOptionQuote());
        QPushButton* summaryButton = button(app.mainWindow(), "Command3");
        ASSERT_TRUE(summaryButton && summaryButton->isVisible());
        QTest::mouseClick(summaryButton, Qt::LeftButton);
        SummaryWindow& summary = app.summaryWindow();
        ASSERT_TRUE(summary.isVisible());
        auto* text1 = summary.findChild<QLineEdit*>(QStringLiteral("Text1"));
        text1->setFocus();
        text1->end(false);
        QTest::keyClicks(text1, QStringLiteral("3"));
        ASSERT_EQ(text1->text(), QStringLiteral(" 13"));
        QTest::keyClicks(summary.findChild<QLineEdit*>(QStringLiteral("txtReference")),
                         QStringLiteral("Garden Miller, offer 7"));
    }

    QTemporaryDir dir;
    QTemporaryDir quotes;
    std::unique_ptr<SettingsStore> settings;
    FixedSystemFormat format;
    ScriptedDialogs dialogs;
};

} // namespace

TEST_F(QuoteWindowTest, FileMenuStandsBeforeHelp)
{
    auto app = startProgram();
    MainWindow& window = app->mainWindow();
    QStringList menus;
    for (QAction* a : window.menuBar()->actions())
        menus << a->menu()->objectName() + QLatin1Char('=') + a->text();
    EXPECT_EQ(menus, (QStringList{QStringLiteral("mnuFile=&File"), QStringLiteral("mnuHelp=&Help")}));
    QStringList entries;
    for (QAction* a : window.findChild<QMenu*>(QStringLiteral("mnuFile"))->actions()) {
        if (a->isSeparator())
            continue;
        const QString name = a->menu() ? a->menu()->objectName() : a->objectName();
        entries << name + QLatin1Char('=') + a->text() + QLatin1Char('=') +
                       a->shortcut().toString(QKeySequence::PortableText);
    }
    EXPECT_EQ(entries, (QStringList{QStringLiteral("actNewQuote=&New Quote=Ctrl+N"),
                                    QStringLiteral("actOpenQuote=&Open Quote\u2026=Ctrl+O"),
                                    QStringLiteral("actSaveQuote=&Save Quote=Ctrl+S"),
                                    QStringLiteral("actSaveQuoteAs=Save Quote &As\u2026=Ctrl+Shift+S"),
                                    QStringLiteral("mnuRecent=Recent Quotes=")}));
    EXPECT_FALSE(window.findChild<QMenu*>(QStringLiteral("mnuRecent"))->isEnabled())
        << "no recent quotes yet";
}

// A dealer who never saves a quote is never asked: QUIT and the close box end
// the program as they always did.
TEST_F(QuoteWindowTest, QuitWithoutQuestionForAQuoteNeverSaved)
{
    for (const bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox ? "close box" : "QUIT");
        auto app = startProgram();
        walkWindow(app->mainWindow(), sampleSecondOptionQuote().mid(0, 3));
        if (closeBox)
            EXPECT_TRUE(app->mainWindow().close());
        else
            QTest::mouseClick(button(app->mainWindow(), "Command4"), Qt::LeftButton);
        EXPECT_FALSE(app->mainWindow().isVisible());
        EXPECT_TRUE(dialogs.changeQuestions.isEmpty());
        EXPECT_TRUE(dialogs.messages.isEmpty());
    }
}

// A changed quote with a file: QUIT, the close box, New Quote and Open Quote
// ask whether to save it; Cancel keeps everything, Discard goes on without
// saving, Save writes the file first.
TEST_F(QuoteWindowTest, UnsavedChangesAreAskedAbout)
{
    struct Case
    {
        const char* name;
        const char* command; // the button or action
        SaveChanges answer;
        bool goesOn;
    };
    const Case cases[] = {
        {"QUIT, cancelled", "Command4", SaveChanges::Cancel, false},
        {"QUIT, discarded", "Command4", SaveChanges::Discard, true},
        {"close box, saved", "close", SaveChanges::Save, true},
        {"New Quote, cancelled", "actNewQuote", SaveChanges::Cancel, false},
        {"New Quote, discarded", "actNewQuote", SaveChanges::Discard, true},
        {"Open Quote, cancelled", "actOpenQuote", SaveChanges::Cancel, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs = ScriptedDialogs();
        auto app = startProgram();
        MainWindow& window = app->mainWindow();
        walkWindow(window, sampleSecondOptionQuote().mid(0, 4));
        const QString path = quoteFile(QStringLiteral("smith.vqt"));
        QFile::remove(path);
        dialogs.fileNames = {path};
        action(window, "actSaveQuote")->trigger();
        ASSERT_TRUE(QFile::exists(path));
        const QByteArray saved = readFile(path);
        EXPECT_TRUE(dialogs.changeQuestions.isEmpty()) << "nothing changed yet";

        QTest::mouseClick(button(window, "Command1"), Qt::LeftButton); // back one selection
        const QStringList history = app->program().guide().history().texts();
        dialogs.changeAnswers = {c.answer};
        const QString command = QString::fromLatin1(c.command);
        if (command == QLatin1String("close"))
            window.close();
        else if (command.startsWith(QLatin1String("Command")))
            QTest::mouseClick(button(window, c.command), Qt::LeftButton);
        else
            action(window, c.command)->trigger();

        ASSERT_EQ(dialogs.changeQuestions.size(), 1);
        EXPECT_EQ(dialogs.changeQuestions[0].text, QStringLiteral("Save changes to smith.vqt?"));
        EXPECT_EQ(readFile(path) != saved, c.answer == SaveChanges::Save);
        if (command == QLatin1String("Command4") || command == QLatin1String("close")) {
            EXPECT_EQ(window.isVisible(), !c.goesOn);
        } else if (command == QLatin1String("actNewQuote")) {
            EXPECT_EQ(app->program().guide().history().size() == 1, c.goesOn);
        }
        if (!c.goesOn) {
            EXPECT_EQ(app->program().guide().history().texts(), history);
            EXPECT_TRUE(window.isVisible());
            EXPECT_TRUE(dialogs.fileQuestions.size() == 1) << "no file chooser after Cancel";
        }
    }
}

// The README's second-option quote saved with a reference and changed
// quantities, the program ended and started again: Recent Quotes and the
// command line open it, and the summary window shows the same page.
TEST_F(QuoteWindowTest, SavedQuoteOpensFromRecentQuotesAndTheCommandLine)
{
    QMap<QString, QString> page;
    const QString path = quoteFile(QStringLiteral("miller.vqt"));
    {
        auto app = startProgram();
        makeQuote(*app);
        if (HasFatalFailure())
            return;
        page = summaryTexts(app->summaryWindow());
        ASSERT_EQ(page.value(QStringLiteral("txtReference")), QStringLiteral("Garden Miller, offer 7"));
        dialogs.fileNames = {quoteFile(QStringLiteral("miller"))};
        action(app->mainWindow(), "actSaveQuoteAs")->trigger();
        ASSERT_TRUE(QFile::exists(path)) << "the suffix .vqt is added";
        EXPECT_EQ(recentEntries(app->mainWindow()),
                  QStringList{QStringLiteral("&1 ") + QDir::toNativeSeparators(path)});
        QTest::mouseClick(button(app->mainWindow(), "Command4"), Qt::LeftButton);
        EXPECT_TRUE(dialogs.changeQuestions.isEmpty());
    }
    EXPECT_EQ(settings->value(QStringLiteral("VANTORA"), QStringLiteral("Quotes"), QStringLiteral("Recent1"),
                              QString()),
              path);
    EXPECT_EQ(settings->value(QStringLiteral("VANTORA"), QStringLiteral("Quotes"),
                              QStringLiteral("LastFolder"), QString()),
              quotes.path());
    {
        auto app = startProgram();
        action(app->mainWindow(), "actRecent1")->trigger();
        ASSERT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages[0].text.toStdString();
        ASSERT_TRUE(app->summaryWindow().isVisible());
        EXPECT_EQ(summaryTexts(app->summaryWindow()), page);
    }
    {
        auto app = startProgram();
        EXPECT_TRUE(app->openQuote(path));
        ASSERT_TRUE(app->summaryWindow().isVisible());
        EXPECT_EQ(summaryTexts(app->summaryWindow()), page);
        EXPECT_FALSE(app->program().quote().modified());
    }
}

// A recent quote whose file is gone is taken off the list with a message.
TEST_F(QuoteWindowTest, MissingRecentQuoteIsDropped)
{
    const QString gone = quoteFile(QStringLiteral("gone.vqt"));
    const QString kept = quoteFile(QStringLiteral("kept.vqt"));
    writeFile(kept, QByteArray("{}"));
    settings->setValue(QStringLiteral("VANTORA"), QStringLiteral("Quotes"), QStringLiteral("Recent1"), gone);
    settings->setValue(QStringLiteral("VANTORA"), QStringLiteral("Quotes"), QStringLiteral("Recent2"), kept);
    auto app = startProgram();
    EXPECT_EQ(recentEntries(app->mainWindow()).size(), 2);
    action(app->mainWindow(), "actRecent1")->trigger();
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(
        dialogs.messages[0].text,
        QStringLiteral("The quote %1 is no longer there. It has been taken off the list of recent quotes.")
            .arg(QDir::toNativeSeparators(gone)));
    EXPECT_EQ(recentEntries(app->mainWindow()),
              QStringList{QStringLiteral("&1 ") + QDir::toNativeSeparators(kept)});
    EXPECT_EQ(settings->value(QStringLiteral("VANTORA"), QStringLiteral("Quotes"), QStringLiteral("Recent1"),
                              QString()),
              kept);
    EXPECT_EQ(settings->value(QStringLiteral("VANTORA"), QStringLiteral("Quotes"), QStringLiteral("Recent2"),
                              QString()),
              QString());
}

// The reference box: beside the other controls, not over them; at most 60
// characters; a control character is refused.
TEST_F(QuoteWindowTest, ReferenceBox)
{
    auto app = startProgram();
    walkWindow(app->mainWindow(), sampleSecondOptionQuote());
    QTest::mouseClick(button(app->mainWindow(), "Command3"), Qt::LeftButton);
    SummaryWindow& window = app->summaryWindow();
    auto* box = window.findChild<QLineEdit*>(QStringLiteral("txtReference"));
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->isVisible());
    for (QWidget* other :
         box->parentWidget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (other != box && other->isVisible()) {
            EXPECT_FALSE(other->geometry().intersects(box->geometry())) << other->objectName().toStdString();
        }
    }

    QTest::keyClicks(box, QString(70, QLatin1Char('x')));
    EXPECT_EQ(app->program().summary().page().reference, QString(60, QLatin1Char('x')));
    box->clear();
    QTest::keyClicks(box, QStringLiteral("Miller"));
    EXPECT_EQ(app->program().summary().page().reference, QStringLiteral("Miller"));
    QApplication::clipboard()->setText(QStringLiteral("\tand\x01Jones"));
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(app->program().summary().page().reference, QStringLiteral("Miller"));
    EXPECT_EQ(box->text(), QStringLiteral("Miller"));
}
