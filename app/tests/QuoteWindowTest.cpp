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
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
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

#include <sys/stat.h>
#include <unistd.h>

using namespace vantora;
using namespace vantora::testing;

namespace {

// The sample data folder and a settings file in a temporary folder, shared by
// the programs a test starts one after the other.
class QuoteWindowTest : public ::testing::Test
{
protected:
    // Each test gets its own copy of the sample data and its own settings file. Programs started
    // one after another within a test share settings and recent quotes, but separate tests share
    // nothing.
    void SetUp() override
    {
        copyFolder(QStringLiteral(VANTORA_SAMPLE_DATA), data());
        settings = std::make_unique<SettingsStore>(dir.filePath(QStringLiteral("settings.ini")));
    }

    QString data() const { return dir.filePath(QStringLiteral("data")); }
    QString quoteFile(const QString& name) const { return quotes.filePath(name); }

    // Every program gets the same settings, fixed system format and scripted dialogs, so the
    // answers and records outlive it. EXPECT is used because ASSERT cannot return from a function
    // with a value. Waiting for the window to be exposed lets clicks reach shown widgets.
    std::unique_ptr<VantoraApp> startProgram()
    {
        auto app = std::make_unique<VantoraApp>(data(), *settings, format, &dialogs);
        EXPECT_TRUE(app->start());
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&app->mainWindow()));
        return app;
    }

    static QAction* action(QWidget& window, const char* name)
    {
        // A missing action is reported by name, but null is still returned to the caller.
        auto* a = window.findChild<QAction*>(QString::fromLatin1(name));
        EXPECT_NE(a, nullptr) << name;
        return a;
    }

    static QPushButton* button(QWidget& window, const char* name)
    {
        // Returns null without a report; makeQuote checks the summary button itself.
        return window.findChild<QPushButton*>(QString::fromLatin1(name));
    }

    static QStringList recentEntries(MainWindow& window)
    {
        QStringList texts;
        // Reads the texts in menu order, which is the order of the Recent keys in the settings.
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
        // After the walk, the summary button must be visible, or the click would do nothing.
        walkWindow(app.mainWindow(), sampleSecondOptionQuote());
        QPushButton* summaryButton = button(app.mainWindow(), "Command3");
        ASSERT_TRUE(summaryButton && summaryButton->isVisible());
        QTest::mouseClick(summaryButton, Qt::LeftButton);
        SummaryWindow& summary = app.summaryWindow();
        ASSERT_TRUE(summary.isVisible());
        auto* text1 = summary.findChild<QLineEdit*>(QStringLiteral("Text1"));
        text1->setFocus();
        // The cursor goes to the end of the box so the typed "3" lands after its text, turning "
        // 1" into " 13".
        text1->end(false);
        QTest::keyClicks(text1, QStringLiteral("3"));
        ASSERT_EQ(text1->text(), QStringLiteral(" 13"));
        QTest::keyClicks(summary.findChild<QLineEdit*>(QStringLiteral("txtReference")),
                         QStringLiteral("Garden Miller, offer 7"));
    }

    // dir holds the data copy and settings.ini, while quotes holds the quote files. format and
    // dialogs are handed to every program the test starts.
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
        // The Recent Quotes entry is a submenu, so its menu's object name is used, and its
        // shortcut string is empty.
        const QString name = a->menu() ? a->menu()->objectName() : a->objectName();
        entries << name + QLatin1Char('=') + a->text() + QLatin1Char('=') +
                       a->shortcut().toString(QKeySequence::PortableText);
    }
    EXPECT_EQ(entries, (QStringList{QStringLiteral("actNewQuote=&New Quote=Ctrl+N"),
                                    QStringLiteral("actOpenQuote=&Open Quote\u2026=Ctrl+O"),
                                    QStringLiteral("actSaveQuote=&Save Quote=Ctrl+S"),
                                    QStringLiteral("actSaveQuoteAs=Save Quote &As\u2026=Ctrl+Shift+S"),
                                    QStringLiteral("mnuRecent=Recent Quotes=")}));
    // The submenu stays disabled while there are no recent quotes.
    EXPECT_FALSE(window.findChild<QMenu*>(QStringLiteral("mnuRecent"))->isEnabled())
        << "no recent quotes yet";
}

// A dealer who never saves a quote is never asked: QUIT and the close box end
// the program as they always did.
TEST_F(QuoteWindowTest, QuitWithoutQuestionForAQuoteNeverSaved)
{
    // Each way of ending gets a new program with three selections that are never saved, so no
    // question or message may appear.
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
        // The dialogs are reset so questions and messages from earlier cases are not counted.
        dialogs = ScriptedDialogs();
        auto app = startProgram();
        MainWindow& window = app->mainWindow();
        walkWindow(window, sampleSecondOptionQuote().mid(0, 4));
        const QString path = quoteFile(QStringLiteral("smith.vqt"));
        QFile::remove(path);
        // Save Quote on a quote without a file asks for a name, and the scripted answer gives this
        // path.
        dialogs.fileNames = {path};
        action(window, "actSaveQuote")->trigger();
        ASSERT_TRUE(QFile::exists(path));
        const QByteArray saved = readFile(path);
        EXPECT_TRUE(dialogs.changeQuestions.isEmpty()) << "nothing changed yet";

        // Going back one selection is the change that makes the saved quote modified.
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
        // The file's bytes change only when the answer was Save.
        EXPECT_EQ(readFile(path) != saved, c.answer == SaveChanges::Save);
        if (command == QLatin1String("Command4") || command == QLatin1String("close")) {
            // QUIT and the close box hide the window exactly when the answer lets the program go
            // on.
            EXPECT_EQ(window.isVisible(), !c.goesOn);
        } else if (command == QLatin1String("actNewQuote")) {
            // New Quote that goes on leaves only the start entry.
            EXPECT_EQ(app->program().guide().history().size() == 1, c.goesOn);
        }
        if (!c.goesOn) {
            EXPECT_EQ(app->program().guide().history().texts(), history);
            EXPECT_TRUE(window.isVisible());
            // The single file question is the one from the first save, so Cancel stopped Open
            // Quote before its file chooser.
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
        // The summary window's texts are taken while the first program runs; the later programs
        // must show the same map.
        page = summaryTexts(app->summaryWindow());
        ASSERT_EQ(page.value(QStringLiteral("txtReference")), QStringLiteral("Garden Miller, offer 7"));
        dialogs.fileNames = {quoteFile(QStringLiteral("miller"))};
        action(app->mainWindow(), "actSaveQuoteAs")->trigger();
        ASSERT_TRUE(QFile::exists(path)) << "the suffix .vqt is added";
        // Recent entries carry an accelerator number and native separators.
        EXPECT_EQ(recentEntries(app->mainWindow()),
                  QStringList{QStringLiteral("&1 ") + QDir::toNativeSeparators(path)});
        QTest::mouseClick(button(app->mainWindow(), "Command4"), Qt::LeftButton);
        // The quote was just saved, so QUIT asks nothing.
        EXPECT_TRUE(dialogs.changeQuestions.isEmpty());
    }
    // Recent1 holds the path as saved, and LastFolder holds the folder of the last save.
    EXPECT_EQ(settings->value(QStringLiteral("VANTORA"), QStringLiteral("Quotes"), QStringLiteral("Recent1"),
                              QString()),
              path);
    EXPECT_EQ(settings->value(QStringLiteral("VANTORA"), QStringLiteral("Quotes"),
                              QStringLiteral("LastFolder"), QString()),
              quotes.path());
    {
        auto app = startProgram();
        // actRecent1 exists only because the settings written by the first program were read at
        // start.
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
        // A quote freshly opened counts as unmodified.
        EXPECT_FALSE(app->program().quote().modified());
    }
}

// Save Quote As adds ".vqt" unless the name ends in it, in any letter case: a
// dot inside the name is no suffix.
TEST_F(QuoteWindowTest, SaveQuoteAsAddsTheSuffixUnlessTheNameEndsInIt)
{
    // Case-insensitive matching of ".vqt" means "Jones.VQT" is kept as typed. "Bros." and "3.5"
    // contain dots but do not end in the suffix, so it is added.
    const struct
    {
        const char* typed;
        const char* written;
    } cases[] = {
        {"Miller Bros. Ltd", "Miller Bros. Ltd.vqt"},
        {"miller", "miller.vqt"},
        {"offer 3.5", "offer 3.5.vqt"},
        {"Jones.VQT", "Jones.VQT"},
        {"smith.vqt", "smith.vqt"},
    };
    auto app = startProgram();
    walkWindow(app->mainWindow(), sampleSecondOptionQuote().mid(0, 4));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // A new folder per case, with hidden files listed too, means exactly one file, the one
        // written, may appear.
        QTemporaryDir folder;
        dialogs.fileNames = {folder.filePath(QString::fromUtf8(c.typed))};
        action(app->mainWindow(), "actSaveQuoteAs")->trigger();
        EXPECT_TRUE(dialogs.messages.isEmpty());
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QString::fromUtf8(c.written)});
        EXPECT_EQ(app->program().quote().path(), folder.filePath(QString::fromUtf8(c.written)));
    }
}

// A name as long as the file system allows saves again and again; a longer one
// is refused with a message before anything is written.
TEST_F(QuoteWindowTest, LongNamesSaveAgainAndTooLongOnesAreRefused)
{
    // pathconf gives the longest file name in bytes for the quotes folder and -1 on failure. The
    // check below also rules that out.
    const long longest = ::pathconf(QFile::encodeName(quotes.path()).constData(), _PC_NAME_MAX);
    ASSERT_GT(longest, 10);
    // "fits" is longest-4 letters plus the four of ".vqt", exactly longest bytes. "tooLong" is one
    // byte more. With a limit of 255, 251 letters fit and 252 are refused. The names are ASCII, so
    // characters equal bytes.
    const QString fits = quoteFile(QString(int(longest) - 4, QLatin1Char('q')) + QStringLiteral(".vqt"));
    const QString tooLong = quoteFile(QString(int(longest) - 3, QLatin1Char('q')) + QStringLiteral(".vqt"));
    auto app = startProgram();
    MainWindow& window = app->mainWindow();
    walkWindow(window, sampleSecondOptionQuote().mid(0, 4));
    dialogs.fileNames = {fits};
    action(window, "actSaveQuoteAs")->trigger();
    ASSERT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages[0].text.toStdString();
    const QByteArray first = readFile(fits);
    QTest::mouseClick(button(window, "Command1"), Qt::LeftButton); // back one selection
    // A second save over an existing name at the limit must also work, and it changes the bytes
    // because a selection was taken back.
    action(window, "actSaveQuote")->trigger();
    ASSERT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages[0].text.toStdString();
    EXPECT_NE(readFile(fits), first) << "saved a second time";

    dialogs.fileNames = {tooLong};
    action(window, "actSaveQuoteAs")->trigger();
    ASSERT_EQ(dialogs.messages.size(), 1);
    // The reason gives the name's length, longest+1, and the limit.
    EXPECT_EQ(dialogs.messages[0].text,
              QStringLiteral("The quote could not be saved.\n\nFile: %1\nReason: the name is longer than the "
                             "file system allows (%2 bytes; at most %3)\n\nNothing was written; a file that "
                             "was there stays as it was.")
                  .arg(tooLong)
                  .arg(longest + 1)
                  .arg(longest));
    // Only the earlier file may be in the folder, so nothing was written for the refused name.
    EXPECT_EQ(QDir(quotes.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QFileInfo(fits).fileName()});
    EXPECT_EQ(app->program().quote().path(), fits);
}

// A quote path that is no regular file (a FIFO) is refused at once, from Open
// Quote, Recent Quotes and the command line, and the quote on show stays.
TEST_F(QuoteWindowTest, AQuotePathThatIsNoRegularFileIsRefused)
{
    const QString fifo = quoteFile(QStringLiteral("pipe.vqt"));
    // mkfifo returns 0 on success. Recent1 is set before start so the menu offers the FIFO.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    settings->setValue(QStringLiteral("VANTORA"), QStringLiteral("Quotes"), QStringLiteral("Recent1"), fifo);
    auto app = startProgram();
    walkWindow(app->mainWindow(), sampleSecondOptionQuote().mid(0, 4));
    const QStringList history = app->program().guide().history().texts();
    // The three ways to open are Open Quote with a scripted file name, the recent entry, and
    // openQuote directly.
    const std::function<void()> ways[] = {
        [&] {
            dialogs.fileNames = {fifo};
            action(app->mainWindow(), "actOpenQuote")->trigger();
        },
        [&] { action(app->mainWindow(), "actRecent1")->trigger(); },
        [&] { app->openQuote(fifo); },
    };
    for (const auto& open : ways) {
        dialogs.messages.clear();
        open();
        // Each way shows exactly one message, and the history stays as the walk left it.
        ASSERT_EQ(dialogs.messages.size(), 1);
        EXPECT_EQ(
            dialogs.messages[0].text,
            QStringLiteral("%1\n\ncannot be opened as a quote: it is not a regular file.\n\nThe quote on "
                           "show stays as it was.")
                .arg(fifo));
        EXPECT_EQ(app->program().guide().history().texts(), history);
    }
}

// A quote opened after a catalogue change counts as changed only by the dealer's
// own edits; one that could not be made again whole is never saved over its
// file unasked: the question says what would be lost, and Save, like Save
// Quote, asks for a new file.
TEST_F(QuoteWindowTest, AQuoteOpenedInPartIsNeverSavedOverItsFileUnasked)
{
    const QString path = quoteFile(QStringLiteral("miller.vqt"));
    {
        auto app = startProgram();
        makeQuote(*app);
        if (HasFatalFailure())
            return;
        dialogs.fileNames = {path};
        action(app->mainWindow(), "actSaveQuoteAs")->trigger();
        ASSERT_TRUE(QFile::exists(path));
    }
    QJsonObject quote = QJsonDocument::fromJson(readFile(path)).object();
    // asSaved keeps the file as written, so the language case starts from it and not from the
    // renamed part.
    const QJsonObject asSaved = quote;
    QJsonArray selections = quote.value(QStringLiteral("selections")).toArray();
    QJsonObject renamed = selections[6].toObject();
    // Renaming the part of selection 6 makes the replay stop there, so the quote opens only in
    // part. A different language still replays whole.
    renamed.insert(QStringLiteral("part"), QStringLiteral("KSM-300QX")); // as a maker's update would
    selections[6] = renamed;
    quote.insert(QStringLiteral("selections"), selections);
    QJsonObject otherLanguage = asSaved;
    otherLanguage.insert(QStringLiteral("language"), QStringLiteral("B"));

    const struct
    {
        const char* name;
        QJsonObject file;
        bool whole;
    } cases[] = {{"a part code renamed", quote, false},
                 {"made in another working language", otherLanguage, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The file is rewritten for each case and its bytes kept, to prove that nothing below
        // writes over it.
        writeFile(path, QJsonDocument(c.file).toJson());
        const QByteArray file = readFile(path);
        dialogs = ScriptedDialogs();
        {
            auto app = startProgram();
            ASSERT_TRUE(app->openQuote(path));
            EXPECT_FALSE(app->program().quote().modified());
            QTest::mouseClick(button(app->mainWindow(), "Command4"), Qt::LeftButton);
            EXPECT_FALSE(app->mainWindow().isVisible());
            // A quote opened in part counts as unmodified, so QUIT straight after opening asks
            // nothing.
            EXPECT_TRUE(dialogs.changeQuestions.isEmpty()) << "no question straight after opening";
            EXPECT_EQ(readFile(path), file);
        }
        // Only the part-opened case goes on to the edit-and-save checks.
        if (c.whole)
            continue;

        // The name proposed for the new file is the old base name with " (revised)" added, in the
        // same folder.
        const QString revised = quoteFile(QStringLiteral("miller (revised).vqt"));
        // Quitting after an edit: Save asks for a new file beside it.
        {
            auto app = startProgram();
            ASSERT_TRUE(app->openQuote(path));
            QTest::mouseClick(button(app->mainWindow(), "Command1"), Qt::LeftButton); // back one selection
            dialogs.changeAnswers = {SaveChanges::Save};
            // An empty scripted name takes the name the chooser proposes.
            dialogs.fileNames = {QString()}; // the name proposed
            QTest::mouseClick(button(app->mainWindow(), "Command4"), Qt::LeftButton);
            // The question adds what saving over the file would lose.
            ASSERT_EQ(dialogs.changeQuestions.size(), 1);
            EXPECT_EQ(
                dialogs.changeQuestions[0].text,
                QStringLiteral("Save changes to miller.vqt?\n\nSome of the quote's selections could not be "
                               "made again with this catalogue, and saving over miller.vqt would lose "
                               "them. Save asks for a new file."));
            ASSERT_EQ(dialogs.fileQuestions.size(), 1);
            EXPECT_EQ(dialogs.fileQuestions[0].path, revised);
            EXPECT_EQ(readFile(path), file);
            EXPECT_TRUE(QFile::exists(revised));
        }
        // Save Quote: the same.
        QFile::remove(revised);
        // The revised file was removed above and the dialogs reset, so this save must create it
        // again and ask again.
        dialogs = ScriptedDialogs();
        {
            auto app = startProgram();
            ASSERT_TRUE(app->openQuote(path));
            dialogs.fileNames = {QString()};
            action(app->mainWindow(), "actSaveQuote")->trigger();
            ASSERT_EQ(dialogs.fileQuestions.size(), 1);
            EXPECT_EQ(dialogs.fileQuestions[0].path, revised);
            EXPECT_EQ(readFile(path), file);
            EXPECT_TRUE(QFile::exists(revised));
            // After saving, the quote belongs to the new file, not the one it was opened from.
            EXPECT_EQ(app->program().quote().path(), revised);
        }
    }
}

// A recent quote whose file is gone is taken off the list with a message.
TEST_F(QuoteWindowTest, MissingRecentQuoteIsDropped)
{
    const QString gone = quoteFile(QStringLiteral("gone.vqt"));
    const QString kept = quoteFile(QStringLiteral("kept.vqt"));
    // The kept file only needs to exist; its content is never opened.
    writeFile(kept, QByteArray("{}"));
    settings->setValue(QStringLiteral("VANTORA"), QStringLiteral("Quotes"), QStringLiteral("Recent1"), gone);
    // Both entries are set before start, so the menu lists two.
    settings->setValue(QStringLiteral("VANTORA"), QStringLiteral("Quotes"), QStringLiteral("Recent2"), kept);
    auto app = startProgram();
    EXPECT_EQ(recentEntries(app->mainWindow()).size(), 2);
    action(app->mainWindow(), "actRecent1")->trigger();
    ASSERT_EQ(dialogs.messages.size(), 1);
    // The message shows the path with native separators.
    EXPECT_EQ(
        dialogs.messages[0].text,
        QStringLiteral("The quote %1 is no longer there. It has been taken off the list of recent quotes.")
            .arg(QDir::toNativeSeparators(gone)));
    // The remaining entry moves up to the first place. Recent1 now holds it and Recent2 is empty,
    // so the settings carry no gap.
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
    // Only the box's visible siblings under the same parent are compared, by geometry, and each
    // overlap names the widget.
    for (QWidget* other :
         box->parentWidget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (other != box && other->isVisible()) {
            EXPECT_FALSE(other->geometry().intersects(box->geometry())) << other->objectName().toStdString();
        }
    }

    // Of 70 typed characters only 60 reach the page's reference.
    QTest::keyClicks(box, QString(70, QLatin1Char('x')));
    EXPECT_EQ(app->program().summary().page().reference, QString(60, QLatin1Char('x')));
    box->clear();
    QTest::keyClicks(box, QStringLiteral("Miller"));
    EXPECT_EQ(app->program().summary().page().reference, QStringLiteral("Miller"));
    // The pasted text holds a tab and a \x01. The whole paste is refused, not filtered, so both
    // the box and the reference keep the earlier text.
    QApplication::clipboard()->setText(QStringLiteral("\tand\x01Jones"));
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(app->program().summary().page().reference, QStringLiteral("Miller"));
    EXPECT_EQ(box->text(), QStringLiteral("Miller"));
}
