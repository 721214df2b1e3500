/*
 * Tests of the summary window's File menu: Save as PDF, Print Preview, Print, and printing to a
 * PDF file from the print dialog. Each test starts the program on a guide catalogue with item 725
 * priced, points HOME and VANTORA_SETTINGS into a temporary folder, opens the window over a
 * second-option quote, and then triggers menu actions. Answers to the program's own dialogs are
 * scripted through the fixture's Dialogs (fileNames in, fileQuestions and messages recorded); Qt's
 * modal dialogs are reached through a zero-delay timer. Output is checked against the quote drawn
 * by summaryPrintout on a PdfPagePrinter, and write failures come from FileSizeLimit and folders
 * that cannot be written.
 */
#include "platform/SettingsStore.h"
#include "printing/SummaryPrintout.h"
#include "printing/qt/QtPagePrinters.h"
#include "printing/tests/PaperReading.h"
#include "printing/ui/PrintMenu.h"
#include "summary/Summary.h"
#include "summary/SummaryPage.h"
#include "summary/ui/SummaryWindow.h"
#include "testing/AppFixture.h"
#include "testing/Privileges.h"
#include "testing/WriteFailures.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace vantora;
using namespace vantora::testing;

namespace {

// Sets an environment variable for the life of the object.
class EnvironmentVariable
{
public:
    // The earlier value is kept only if the variable was set, so the destructor can tell "was
    // unset" from "was empty" and unset it rather than leave it set to an empty value.
    EnvironmentVariable(const char* name, const QByteArray& value) : m_name(name)
    {
        if (qEnvironmentVariableIsSet(name))
            m_saved = qgetenv(name);
        qputenv(name, value);
    }
    // Puts back the earlier value, or removes the variable if it was not set before; the fixture's
    // optionals end its life when the test ends.
    ~EnvironmentVariable()
    {
        if (m_saved)
            qputenv(m_name, *m_saved);
        else
            qunsetenv(m_name);
    }

private:
    // The pointer itself is kept, not the text; every caller here passes a string literal.
    const char* m_name;
    // Empty when the variable was not set before the object was made.
    std::optional<QByteArray> m_saved;
};

// Lists hidden and system entries too, leaving out only "." and "..", so an empty list means
// nothing at all was left behind, not even a hidden part-written file.
QStringList entriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden | QDir::System);
}

// The summary window over a 19951 quote with a second option, in a home folder
// and with the program's settings store in a file of its own; the user's own
// store would be another file, which nothing may open.
class QuoteMenuTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Item 725 gets a name and price so that the quote's lines carry a priced kit.
        CatalogueBuilder b = guideCatalogue();
        b.setItem(725, QStringLiteral("Duo-Kit 3000"), QStringLiteral("1500.00"));
        ASSERT_FALSE(app.start(b));
        setSecondOptionQuote(app.guide());
        ASSERT_TRUE(work.isValid());
        // HOME is set before the window exists, so the Documents folder Qt reports lies inside the
        // temporary folder, as the first save's proposed path checks.
        home.emplace("HOME", QFile::encodeName(work.filePath(QStringLiteral("home"))));
        // Points the user's settings at a file that no test expects to appear; the save test
        // checks it is never created.
        userSettings.emplace("VANTORA_SETTINGS",
                             QFile::encodeName(work.filePath(QStringLiteral("user-settings.ini"))));
        // The program's own store; the cancel test checks that this file is not written until a
        // PDF is actually saved.
        settings = std::make_unique<SettingsStore>(work.filePath(QStringLiteral("settings.ini")));
        ASSERT_TRUE(QDir().mkpath(work.filePath(QStringLiteral("home"))));
        ASSERT_TRUE(QDir().mkpath(work.filePath(QStringLiteral("out"))));
        window = std::make_unique<SummaryWindow>(app.summary(), app.program().dealerPanel(), app.dialogs,
                                                 *settings);
        app.program().showSummaryPage();
        // The window has to be on screen for the modal-dialog timers and the position checks to
        // work.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    QAction* action(const char* name)
    {
        // A missing action is reported by name as a failure, and null is returned.
        auto* a = window->findChild<QAction*>(QString::fromLatin1(name));
        EXPECT_NE(a, nullptr) << name;
        return a;
    }
    // The quote as Command2 prints it.
    PrintedPage quote()
    {
        // The dealer panel's lines go into the print input, so the reference page has the same
        // footer the window prints.
        return summaryPrintout(app.summary().printInput(app.program().dealerPanel().lines())).printer.page();
    }
    const SummaryPage& page() { return app.summary().page(); }
    QString out(const QString& name = QString()) const
    {
        // An empty name gives the out folder itself: out() is work/out, and out("a.pdf") is
        // work/out/a.pdf.
        return work.filePath(QStringLiteral("out") + (name.isEmpty() ? QString() : QLatin1Char('/') + name));
    }
    // Today by the program's clock.
    QString today() const { return app.format.now().date().toString(QStringLiteral("yyyy-MM-dd")); }

    // Triggers an action whose dialog is modal; `withDialog` runs on that dialog.
    void triggerWithDialog(QAction* a, const std::function<void(QWidget*)>& withDialog)
    {
        // Set from inside the timer, so it stays false if no modal widget was active when the
        // timer fired.
        bool seen = false;
        // trigger() blocks in the dialog's own event loop, and this zero-delay timer only runs
        // from that loop, so by then the modal dialog is up.
        QTimer::singleShot(0, window.get(), [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            seen = dialog != nullptr;
            if (dialog) {
                withDialog(dialog);
                // A dialog that withDialog did not close is rejected. The call is queued so it
                // runs from the dialog's loop after this lambda returns, which lets trigger()
                // return.
                if (dialog->isVisible())
                    QMetaObject::invokeMethod(dialog, "reject", Qt::QueuedConnection);
            }
        });
        a->trigger();
        EXPECT_TRUE(seen) << "no dialog came up";
    }

    AppFixture app;
    QTemporaryDir work;
    std::optional<EnvironmentVariable> home;
    std::optional<EnvironmentVariable> userSettings;
    std::unique_ptr<SettingsStore> settings;
    std::unique_ptr<SummaryWindow> window;
};

} // namespace

TEST_F(QuoteMenuTest, FileMenuAboveTheControlsAtTheirDesignPlaces)
{
    auto* file = window->findChild<QMenu*>(QStringLiteral("mnuSumFile"));
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->title(), QStringLiteral("&File"));
    // The four entries in menu order; an empty key sequence means the entry has no shortcut.
    const struct
    {
        const char* name;
        QString text;
        QKeySequence keys;
    } actions[] = {
        {"actPrintPreview", QStringLiteral("Print Pre&view\u2026"), {}},
        {"actPrint", QStringLiteral("&Print\u2026"), QKeySequence(QStringLiteral("Ctrl+P"))},
        {"actSavePdf", QStringLiteral("Save as &PDF\u2026"), QKeySequence(QStringLiteral("Ctrl+Shift+P"))},
        {"actSavePdfSheets", QStringLiteral("Save as PDF with &Data Sheets\u2026"), {}}};
    ASSERT_EQ(file->actions().size(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(file->actions().at(i)->objectName().toStdString(), actions[i].name);
        EXPECT_EQ(file->actions().at(i)->text(), actions[i].text);
        EXPECT_EQ(file->actions().at(i)->shortcut(), actions[i].keys);
    }

    // At the design size the controls stand at their design places in the
    // area below the bar (maximised, the design grows with the window).
    window->showNormal();
    // Normal size at the size hint puts the window at its design size, where controls keep their
    // design coordinates.
    window->resize(window->sizeHint());
    QCoreApplication::processEvents();
    auto* bar = window->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->mapTo(window.get(), QPoint(0, 0)), QPoint(0, 0));
    auto* print = window->findChild<QPushButton*>(QStringLiteral("Command2"));
    ASSERT_NE(print, nullptr);
    EXPECT_EQ(print->pos(), QPoint(520, 344));
    // Command2 stands at (520, 344) in its area, and the area starts under the menu bar, so in
    // window coordinates it is at 344 plus the bar's height.
    EXPECT_EQ(print->mapTo(window.get(), QPoint(0, 0)), QPoint(520, 344 + bar->height()));
    EXPECT_TRUE(print->isVisible());
    EXPECT_FALSE(window->findChild<QWidget*>(QStringLiteral("Text8"))->isVisible());
}

TEST_F(QuoteMenuTest, SaveAsPdfWritesTheQuoteAndRemembersTheFolder)
{
    const QString file = out(QStringLiteral("Quote for Smith.pdf"));
    // The second, empty answer serves the second trigger further down; that save lands on the
    // proposed path, as the file check there shows.
    app.dialogs.fileNames = {file, QString()};
    action("actSavePdf")->trigger();

    ASSERT_EQ(app.dialogs.fileQuestions.size(), 1);
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    EXPECT_TRUE(documents.startsWith(work.path())) << documents.toStdString();
    // With no folder remembered yet, the proposal is Documents plus "Quote yyyy-MM-dd.pdf" for
    // today's date.
    EXPECT_EQ(app.dialogs.fileQuestions[0].path, QDir(documents).filePath("Quote " + today() + ".pdf"));
    EXPECT_EQ(app.dialogs.fileQuestions[0].filter, QStringLiteral("PDF files (*.pdf)"));
    EXPECT_TRUE(app.dialogs.messages.isEmpty());

    const printtest::Paper paper = printtest::readPaper(file);
    ASSERT_TRUE(paper.error.isEmpty()) << paper.error.toStdString();
    EXPECT_EQ(paper.sheets, 1);
    // The reference PDF exists only to record where each line was drawn (lastDrawn), which
    // paperLines needs in order to match the saved file's words to the quote's text lines. It also
    // lands in out, which is why three entries are listed later.
    PdfPagePrinter reference(out(QStringLiteral("reference.pdf")),
                             paperLayout(PrintMenu::pdfPaper(QLocale::system())));
    const PrintedPage printout = quote();
    ASSERT_TRUE(reference.print(printout).printed);
    const QList<printtest::PaperLine> lines =
        printtest::paperLines(paper, printout, reference.lastDrawn(), sheetMargins({}).left());
    EXPECT_EQ(printtest::textsOf(lines).join('\n').toStdString(),
              printtest::textLinesOf(printout).join('\n').toStdString());

    // The next quote is proposed in the folder used last, under today's name.
    action("actSavePdf")->trigger();
    ASSERT_EQ(app.dialogs.fileQuestions.size(), 2);
    EXPECT_EQ(app.dialogs.fileQuestions[1].path, out("Quote " + today() + ".pdf"));
    EXPECT_TRUE(QFileInfo(out("Quote " + today() + ".pdf")).isFile());
    EXPECT_EQ(entriesOf(out()),
              (QStringList{"Quote " + today() + ".pdf", "Quote for Smith.pdf", "reference.pdf"}));
    EXPECT_TRUE(QFileInfo(work.filePath(QStringLiteral("settings.ini"))).isFile());
    EXPECT_FALSE(QFileInfo::exists(work.filePath(QStringLiteral("user-settings.ini"))))
        << "the folder is kept in the program's store, and no other store is opened";
}

// Save as PDF adds ".pdf" unless the name ends in it, in any letter case: a dot
// inside the name is no suffix.
TEST_F(QuoteMenuTest, SaveAsPdfAddsTheSuffixUnlessTheNameEndsInIt)
{
    // "Jones.PDF" shows the suffix test ignores letter case; "Miller Bros. Ltd" shows that a dot
    // inside the name does not count as a suffix.
    const struct
    {
        const char* typed;
        const char* written;
    } cases[] = {
        {"Miller Bros. Ltd", "Miller Bros. Ltd.pdf"},
        {"offer", "offer.pdf"},
        {"Jones.PDF", "Jones.PDF"},
        {"smith.pdf", "smith.pdf"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // A fresh folder for each case, so its single entry can only be that case's file.
        QTemporaryDir folder;
        app.dialogs.fileNames = {folder.filePath(QString::fromUtf8(c.typed))};
        action("actSavePdf")->trigger();
        EXPECT_TRUE(app.dialogs.messages.isEmpty());
        EXPECT_EQ(entriesOf(folder.path()), QStringList{QString::fromUtf8(c.written)});
    }
}

TEST_F(QuoteMenuTest, AFolderThatCannotBeWrittenIsToldAndLeavesNoFile)
{
    // A folder this (unprivileged) test may not write; as root, one nobody may write.
    const QString readOnly = out(QStringLiteral("read-only"));
    ASSERT_TRUE(QDir().mkpath(readOnly));
    // Owner read and execute only, so the folder can be listed but not written; root ignores these
    // bits, so /proc is used instead when running as root.
    ASSERT_TRUE(QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    const QString unwritable = runningAsRoot() ? QStringLiteral("/proc") : readOnly;

    // The second path's parent folder does not exist, so writing to it fails for a different
    // reason.
    for (const QString& file :
         {unwritable + QStringLiteral("/Quote.pdf"), out(QStringLiteral("no such folder/Quote.pdf"))}) {
        SCOPED_TRACE(file.toStdString());
        app.dialogs.messages.clear();
        app.dialogs.fileNames = {file};
        action("actSavePdf")->trigger();
        ASSERT_EQ(app.dialogs.messages.size(), 1);
        const QString text = app.dialogs.messages[0].text;
        EXPECT_TRUE(
            text.startsWith("The quote was not saved.\n\nThe page could not be written to " + file + ": "))
            << text.toStdString();
        // The text must be longer than the prefix plus one character, so some reason follows the
        // colon.
        EXPECT_GT(text.size(),
                  ("The quote was not saved.\n\nThe page could not be written to " + file + ": .").size())
            << "the reason is told";
        EXPECT_EQ(app.dialogs.messages[0].title, QStringLiteral("Save as PDF"));
        EXPECT_FALSE(QFileInfo::exists(file));
    }
    EXPECT_EQ(entriesOf(readOnly), QStringList());
    EXPECT_EQ(entriesOf(out()), QStringList{"read-only"});
    // Write permission is given back so that QTemporaryDir can remove the folder.
    QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST_F(QuoteMenuTest, CancellingTheSaveWritesNothing)
{
    // std::nullopt stands for Cancel in the file dialog.
    app.dialogs.fileNames = {std::nullopt};
    action("actSavePdf")->trigger();
    ASSERT_EQ(app.dialogs.fileQuestions.size(), 1);
    EXPECT_TRUE(app.dialogs.messages.isEmpty());
    EXPECT_EQ(entriesOf(work.filePath(QStringLiteral("home"))), QStringList());
    EXPECT_EQ(entriesOf(out()), QStringList());
    // No settings file at all: the folder is remembered only after a save succeeds.
    EXPECT_FALSE(QFileInfo::exists(work.filePath(QStringLiteral("settings.ini"))));
}

TEST_F(QuoteMenuTest, ThePreviewShowsTheSheetsThePaperGets)
{
    // On the preview's paper as it comes, and on paper whose printer leaves so
    // little room that the quote needs a second sheet.
    for (const QMarginsF& margins : {QMarginsF(), QMarginsF(72, 200, 72, 200)}) {
        SCOPED_TRACE(margins.top());
        int previewSheets = -1;
        QPageLayout layout;
        const QString previewPdf = out(QStringLiteral("preview.pdf"));
        triggerWithDialog(action("actPrintPreview"), [&](QWidget* dialog) {
            auto* preview = qobject_cast<QPrintPreviewDialog*>(dialog);
            ASSERT_NE(preview, nullptr);
            auto* widget = preview->findChild<QPrintPreviewWidget*>();
            ASSERT_NE(widget, nullptr);
            if (!margins.isNull()) {
                QPageLayout wide = preview->printer()->pageLayout();
                // The minimum margins are cleared first so that setMargins is not clamped to the
                // printer's minimum.
                wide.setMinimumMargins(QMarginsF());
                wide.setMargins(margins);
                preview->printer()->setPageLayout(wide);
                // Redraws the preview with the new layout so that pageCount reports the sheets for
                // that layout.
                widget->updatePreview();
            }
            previewSheets = widget->pageCount();
            layout = preview->printer()->pageLayout();
            // The preview's own drawing, once more into a PDF file of its layout.
            QPrinter file(QPrinter::HighResolution);
            file.setOutputFormat(QPrinter::PdfFormat);
            file.setOutputFileName(previewPdf);
            file.setPageLayout(layout);
            // Emitting the signal makes the window's handler draw the same pages into this PDF
            // printer, capturing exactly what the preview showed.
            emit preview->paintRequested(&file);
        });

        // The same printout on the preview's layout gives the sheet count and drawing positions to
        // compare with.
        PdfPagePrinter paper(out(QStringLiteral("paper.pdf")), layout);
        const PrintedPage printout = quote();
        ASSERT_TRUE(paper.print(printout).printed);
        EXPECT_EQ(previewSheets, margins.isNull() ? 1 : 2);
        EXPECT_EQ(paper.lastDrawn().sheetCount(), previewSheets);

        const printtest::Paper previewed = printtest::readPaper(previewPdf);
        ASSERT_TRUE(previewed.error.isEmpty()) << previewed.error.toStdString();
        EXPECT_EQ(previewed.sheets, previewSheets);
        const QList<printtest::PaperLine> lines = printtest::paperLines(
            previewed, printout, paper.lastDrawn(), sheetMargins(layout.margins()).left());
        EXPECT_EQ(printtest::textsOf(lines).join('\n').toStdString(),
                  printtest::textLinesOf(printout).join('\n').toStdString());
    }
    EXPECT_TRUE(app.dialogs.messages.isEmpty());
}

TEST_F(QuoteMenuTest, PrintAsksForPrinterCopiesAndPaperAndCancelPrintsNothing)
{
    // Only the dialog's contents are checked; triggerWithDialog then rejects it, so nothing is
    // printed and no message appears.
    triggerWithDialog(action("actPrint"), [&](QWidget* dialog) {
        auto* print = qobject_cast<QPrintDialog*>(dialog);
        ASSERT_NE(print, nullptr);
        EXPECT_TRUE(print->testOption(QAbstractPrintDialog::PrintShowPageSize));
        EXPECT_NE(print->findChild<QComboBox*>(QStringLiteral("printers")), nullptr) << "the printer";
        auto* copies = print->findChild<QSpinBox*>(QStringLiteral("copies"));
        ASSERT_NE(copies, nullptr);
        EXPECT_TRUE(copies->isEnabled());
    });
    EXPECT_TRUE(app.dialogs.messages.isEmpty());
}

// "Print to File (PDF)", chosen in the print dialog of Print… and of the
// preview's Print button, writes the quote whole; on a full disk it is told,
// and no part of a file is left where the dealer asked for it.
TEST_F(QuoteMenuTest, PrintToFileWritesTheQuoteWholeOrToldWhyNot)
{
    // The print dialog, sent to a file.
    const auto printToFile = [](QWidget* dialog, const QString& file) {
        auto* print = qobject_cast<QPrintDialog*>(dialog);
        ASSERT_NE(print, nullptr);
        auto* printers = print->findChild<QComboBox*>(QStringLiteral("printers"));
        ASSERT_NE(printers, nullptr);
        const int toFile = printers->findText(QStringLiteral("Print to File (PDF)"));
        ASSERT_GE(toFile, 0);
        printers->setCurrentIndex(toFile);
        auto* name = print->findChild<QLineEdit*>(QStringLiteral("filename"));
        ASSERT_NE(name, nullptr);
        name->setText(file);
        auto* buttons = print->findChild<QDialogButtonBox*>();
        ASSERT_NE(buttons, nullptr);
        // OK prints to the typed file name, since the printer was switched to "Print to File
        // (PDF)".
        buttons->button(QDialogButtonBox::Ok)->click();
    };
    const auto fromPrint = [&](const QString& file) {
        triggerWithDialog(action("actPrint"), [&](QWidget* dialog) { printToFile(dialog, file); });
    };
    const auto fromPreview = [&](const QString& file) {
        triggerWithDialog(action("actPrintPreview"), [&](QWidget* dialog) {
            QAction* print = nullptr;
            for (QAction* a : dialog->findChild<QToolBar*>()->actions()) {
                if (a->text() == QStringLiteral("Print"))
                    print = a;
            }
            ASSERT_NE(print, nullptr);
            bool asked = false;
            // The preview's Print button opens its own modal print dialog, so a second timer,
            // queued on the preview, reaches it.
            QTimer::singleShot(0, dialog, [&] {
                asked = true;
                printToFile(QApplication::activeModalWidget(), file);
            });
            print->trigger();
            EXPECT_TRUE(asked);
            // The preview has already closed here, so triggerWithDialog leaves it alone.
            EXPECT_FALSE(dialog->isVisible()) << "the preview closes once it printed";
        });
    };
    const struct
    {
        const char* from;
        std::function<void(const QString&)> print;
        bool diskFull;
    } cases[] = {
        {"Print", fromPrint, false},
        {"Print", fromPrint, true},
        {"the preview", fromPreview, false},
        {"the preview", fromPreview, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.from) + (c.diskFull ? ", disk full" : ""));
        app.dialogs.messages.clear();
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("Quote.pdf"));
        {
            // The limit lives only inside this block, so it is lifted before the results are read
            // back.
            std::optional<FileSizeLimit> full;
            if (c.diskFull)
                full.emplace(3000); // far less than a page
            c.print(file);
        }
        if (c.diskFull) {
            ASSERT_EQ(app.dialogs.messages.size(), 1);
            const QString text = app.dialogs.messages[0].text;
            EXPECT_TRUE(text.startsWith("The quote was not printed.\n\nThe page could not be written to " +
                                        file + ": "))
                << text.toStdString();
            EXPECT_EQ(app.dialogs.messages[0].title, QStringLiteral("Print"));
            // Not even a partly written file is left in the folder.
            EXPECT_EQ(entriesOf(folder.path()), QStringList());
            continue;
        }
        EXPECT_TRUE(app.dialogs.messages.isEmpty());
        EXPECT_EQ(entriesOf(folder.path()), QStringList{"Quote.pdf"});
        const printtest::Paper paper = printtest::readPaper(file);
        ASSERT_TRUE(paper.error.isEmpty()) << paper.error.toStdString();
        EXPECT_EQ(paper.sheets, 1);
        // Every word of the quote is on the paper (the order of reading is
        // Save as PDF's test's concern: the drawing is the same).
        QStringList words = printtest::textLinesOf(quote()).join(' ').split(' ', Qt::SkipEmptyParts);
        QStringList printed;
        for (const printtest::PaperWord& word : paper.words)
            printed.append(word.text);
        words.sort();
        printed.sort();
        EXPECT_EQ(printed.join(' ').toStdString(), words.join(' ').toStdString());
    }
}
