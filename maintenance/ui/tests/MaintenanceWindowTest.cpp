/*
 * Drives the real program through its maintenance window in UI tests. Each test builds a catalogue
 * with a German translation in a temporary folder, starts VantoraApp over it with a fixed system
 * format and scripted dialogs, and opens the window through the Help menu. It then clicks and
 * types in the widgets and checks both their state and the bytes of the data files they write.
 * start must run before openFromTheMenu, and find, click and screenshot rely on the window that
 * openFromTheMenu sets. The cases cover opening and closing, choosing a language, editing a
 * translation, converting prices by a rate, and importing a price list with its undo.
 */
#include "maintenance/ui/MaintenanceWindow.h"
#include "app/Program.h"
#include "app/VantoraApp.h"
#include "catalogue/Captions.h"
#include "catalogue/PriceCoding.h"
#include "guide/ui/MainWindow.h"
#include "maintenance/ui/PriceImportDialog.h"
#include "platform/SettingsStore.h"
#include "platform/SystemFormat.h"
#include "testing/AppFixture.h"
#include "testing/ScriptedDialogs.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace vantora;
using namespace vantora::testing;

namespace {

// The real program over the guide's catalogue with a German translation,
// its maintenance window opened through the Help menu.
class MaintenanceWindowTest : public ::testing::Test
{
protected:
    // Writes the catalogue, settings and program into the same temporary folder; working is handed
    // to germanCatalogue, and the language test expects 'B' at byte 38 of SGDEC1A.DAT when started
    // with 'B' and nothing is chosen.
    void start(QChar working)
    {
        CatalogueBuilder catalogue = germanCatalogue(working);
        LanguageTexts de = germanTexts();
        // Gives the Help menu's prompt a German caption, so the translation test has a known text
        // to edit and can later see it in the main window's menu.
        de.prompts[2] = QStringLiteral("&Hilfe");
        catalogue.addLanguage(QLatin1Char('B'), de);
        catalogue.write(data.path());
        settings = std::make_unique<SettingsStore>(data.filePath(QStringLiteral("settings.ini")));
        // The program gets the format and the scripted dialogs by address, so both must outlive
        // it; the member order below sees to that.
        program = std::make_unique<VantoraApp>(data.path(), *settings, format, &dialogs);
        ASSERT_TRUE(program->start());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&program->mainWindow()));
    }

    void openFromTheMenu()
    {
        // The menu and its action are found by object name, not by caption, so the lookup works in
        // either language.
        QMenu* help = program->mainWindow().menuBar()->findChild<QMenu*>(QStringLiteral("mnuHelp"));
        ASSERT_NE(help, nullptr);
        // Every action with this name is triggered, not just the first.
        for (QAction* action : help->actions())
            if (action->objectName() == QLatin1String("mnuHelpLang"))
                action->trigger();
        // The window is looked up after the trigger as a child of the main window; the first test
        // shows that a second trigger finds the same object shown again.
        window = program->mainWindow().findChild<MaintenanceWindow*>(QStringLiteral("frmSGDE2"));
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    }

    template <class W> W* find(const char* name)
    {
        // A missing widget is reported under its name but still comes back as null, so one lookup
        // failure does not stop the other checks.
        W* widget = window->findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    // For a look at the window: VANTORA_SCREENSHOTS=<folder> keeps a picture of it.
    void screenshot(const char* name, QWidget* shown = nullptr)
    {
        if (!shown)
            shown = window;
        // An unset or empty variable takes no picture; otherwise the file is
        // <folder>/<objectName>-<name>.png.
        if (const QString shots = qEnvironmentVariable("VANTORA_SCREENSHOTS"); !shots.isEmpty())
            shown->grab().save(shots + QLatin1Char('/') + shown->objectName() + QLatin1Char('-') +
                               QString::fromLatin1(name) + QStringLiteral(".png"));
    }
    // QTest clicks the middle of the button, so it must be visible and enabled to react.
    void click(const char* name) { QTest::mouseClick(find<QAbstractButton>(name), Qt::LeftButton); }
    QByteArray file(const char* name) { return readFile(data.filePath(QString::fromLatin1(name))); }

    // Removed with the fixture, taking the catalogue, settings and every file the program wrote
    // with it.
    QTemporaryDir data;
    FixedSystemFormat format;
    ScriptedDialogs dialogs;
    std::unique_ptr<SettingsStore> settings;
    // Declared after settings, format and dialogs, so it is destroyed before the objects it refers
    // to.
    std::unique_ptr<VantoraApp> program;
    // Not owned here: it is a child of the main window and goes with the program.
    MaintenanceWindow* window = nullptr;
};

} // namespace

TEST_F(MaintenanceWindowTest, OpensModallyFromTheMenuAndTheCloseBoxGoesBack)
{
    start(QLatin1Char('A'));
    openFromTheMenu();
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->isModal());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Vantora inc. "));
    // Every twip size in these checks turns into pixels at 15 twips a pixel, so 9165 / 15 = 611.
    EXPECT_EQ(window->size(), QSize(611, 391)); // 9165 x 5865 twips
    EXPECT_EQ(find<QPushButton>("Command1")->text(), QStringLiteral("Select Language"));
    EXPECT_EQ(find<QPushButton>("Command4")->text(), QStringLiteral("Back"));
    EXPECT_EQ(find<QWidget>("Command4")->geometry(), QRect(496, 16, 97, 25)); // 7440,240; 1455 x 375
    EXPECT_EQ(find<QWidget>("Text8_2")->geometry(), QRect(144, 96, 73, 19));  // 2160,1440 in Frame1
    // Only the four commands show at first; the list and the frames stay hidden until a command or
    // option opens them.
    for (const char* name : {"Command1", "Command2", "Command3", "Command4"})
        EXPECT_TRUE(find<QWidget>(name)->isVisible()) << name;
    for (const char* name : {"List1", "Frame1", "Frame2", "Frame3", "Frame4"})
        EXPECT_FALSE(find<QWidget>(name)->isVisible()) << name;
    // These controls exist from the start even though they are hidden inside the frames.
    for (const char* name :
         {"Text7_0", "Text7_4", "Text8_0", "Text8_4", "Label13_0", "Label13_8", "Label13_10", "Option1",
          "Option5", "HScroll1", "HScroll2", "VScroll1", "Line1", "List2", "Text17"})
        EXPECT_NE(window->findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
    // The instructions' words and paragraphs; the box wraps the lines of a
    // paragraph at its own width, and the blank lines at the end are left out.
    EXPECT_EQ(find<QPlainTextEdit>("Text16")->toPlainText(),
              QStringLiteral(
                  "            Instructions:\n  \nAll items with the same price will be changed at one "
                  "time.\n\nWill multiply USA Dollars ($) by this EXCHANGE rate.\n\nThis will change the "
                  "2nd column by the exchange rate.\n\nWill change all items in file of USA Dollars to "
                  "your currency.\n\n           * * NOTE * * \n\nIf you return to this screen and update, "
                  "all prior changes will be replaced.\n\nCANCEL    NO changes made."));

    // The close box hides the window, resets the core's OPN789SW to 0 and leaves the object for
    // the next opening.
    window->close();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->core().OPN789SW, 0);
    openFromTheMenu();
    EXPECT_TRUE(window->isVisible()) << "the window is shown again, not made again";
}

TEST_F(MaintenanceWindowTest, ChoosingALanguageChangesEveryCaption)
{
    start(QLatin1Char('A'));
    openFromTheMenu();
    click("Command1");
    // List1 shows only after Command1; its second entry is the German translation added in start.
    auto* list = find<QListWidget>("List1");
    ASSERT_TRUE(list->isVisible());
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(1)->text(), QStringLiteral("B - DEUTSCH - Deutschlan"));
    // One click on the entry's middle is enough to choose it: the catalogue language and the
    // captions of both windows change at once.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
    EXPECT_EQ(program->program().catalogue().language(), QStringLiteral("B"));
    EXPECT_EQ(find<QPushButton>("Command1")->text(), QStringLiteral("Sprache wählen"));
    EXPECT_EQ(program->mainWindow().findChild<QPushButton*>(QStringLiteral("Command1"))->text(),
              QStringLiteral("Eine Auswahl zurück"));
}

// Only a click or a deliberate key on an entry chooses a language: the
// keyboard focus arriving in the list chooses nothing.
TEST_F(MaintenanceWindowTest, ALanguageIsChosenByAClickOrAKeyNeverByTheFocus)
{
    enum class Act { Click, Enter, Space, Down, Up, TabIn };
    const struct
    {
        const char* what;
        Act act;
        int row;          // the entry clicked, or current before the key
        char letterAfter; // position 34 of the master prompt header
    } cases[] = {
        {"Tab into the list", Act::TabIn, -1, 'B'},
        {"a click on English", Act::Click, 0, 'A'},
        {"a click on the working language", Act::Click, 1, 'B'},
        {"Enter on English", Act::Enter, 0, 'A'},
        {"Space on English", Act::Space, 0, 'A'},
        {"Up from German to English", Act::Up, 1, 'A'},
        {"Down on the last entry moves nowhere", Act::Down, 1, 'B'},
    };
    // Each case runs a fresh program over a rewritten catalogue, because a choice changes the
    // language file for the cases after it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        start(QLatin1Char('B'));
        openFromTheMenu();
        click("Command1");
        auto* list = find<QListWidget>("List1");
        ASSERT_EQ(list->count(), 2);
        // With no current entry, moving the focus or the current row cannot pass for a choice.
        EXPECT_EQ(list->currentRow(), -1) << "a list filled afresh has no current entry";
        const QByteArray before = file("SGDEC1A.DAT");
        int reloads = 0;
        // Counts caption reloads, so the test can tell a real choice from no choice even when the
        // letter stays the same.
        QObject::connect(&program->program().guide().captions(), &Captions::changed, [&] { ++reloads; });

        if (c.act == Act::TabIn) {
            find<QWidget>("Command4")->setFocus();
            // Tab from Command4 must land in the list; the assertion proves the focus arrived
            // before anything else is checked.
            QTest::keyClick(find<QWidget>("Command4"), Qt::Key_Tab);
            ASSERT_TRUE(list->hasFocus());
        } else if (c.act == Act::Click) {
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              list->visualItemRect(list->item(c.row)).center());
        } else {
            list->setFocus();
            // The current row is set before the key, so Up and Down start from the row given in
            // the case.
            list->setCurrentRow(c.row);
            const Qt::Key key = c.act == Act::Enter   ? Qt::Key_Return
                                : c.act == Act::Space ? Qt::Key_Space
                                : c.act == Act::Up    ? Qt::Key_Up
                                                      : Qt::Key_Down;
            QTest::keyClick(list, key);
        }
        const QByteArray after = file("SGDEC1A.DAT");
        // Byte 38 holds the language letter; all bytes before and after it must stay as they were.
        EXPECT_EQ(after.at(38), c.letterAfter);
        EXPECT_EQ(after.left(38), before.left(38));
        EXPECT_EQ(after.mid(39), before.mid(39)) << "only the language letter may change";
        // A click on German still counts as a choice and reloads once, although the letter stays
        // 'B'; Down on the second of two entries cannot move, so nothing is chosen.
        const bool chosen = c.act != Act::TabIn && !(c.act == Act::Down);
        EXPECT_EQ(reloads, chosen ? 1 : 0) << "every caption is loaded again when a language is chosen";
        // Ends the program before the next case's start replaces the settings and the program.
        program.reset();
    }
}

TEST_F(MaintenanceWindowTest, TypingATranslationWritesItAtOnce)
{
    start(QLatin1Char('B'));
    openFromTheMenu();
    click("Command2");
    ASSERT_TRUE(find<QWidget>("Frame4")->isVisible());
    click("Option1");
    auto* text2 = find<QLineEdit>("Text2");
    ASSERT_TRUE(text2->isVisible());
    EXPECT_EQ(text2->text(), QStringLiteral("&Hilfe"));
    EXPECT_EQ(find<QLineEdit>("Text1")->text(), QStringLiteral("&Help").leftJustified(45));
    text2->setFocus();
    // Position 6 is just after "&Hilfe", so the typed words are appended rather than inserted.
    text2->setCursorPosition(6);
    QTest::keyClicks(text2, QStringLiteral(" & Mehr"));
    EXPECT_EQ(text2->text(), QStringLiteral("&Hilfe & Mehr")) << "the caret stays where the dealer types";
    // The translation is in the file without any save click: the prompt's field starts at byte 57
    // (52 + 5) and is padded with spaces to 45 characters.
    const QByteArray prompts = file("SGDEC1B.DAT");
    EXPECT_EQ(prompts.mid(52 + 5, 45), QStringLiteral("&Hilfe & Mehr").leftJustified(45).toLatin1());

    // After Next the window shows prompt 3 in Text3 and HScroll1, and the main window's Help menu
    // carries the text typed before.
    click("Command6"); // "Next" reloads the captions of every window
    EXPECT_EQ(find<QLineEdit>("Text3")->text(), QStringLiteral(" 3"));
    EXPECT_EQ(find<QScrollBar>("HScroll1")->value(), 3);
    EXPECT_EQ(program->mainWindow().menuBar()->findChild<QMenu*>(QStringLiteral("mnuHelp"))->title(),
              QStringLiteral("&Hilfe & Mehr"));
}

TEST_F(MaintenanceWindowTest, ConvertingPricesByARate)
{
    start(QLatin1Char('B'));
    openFromTheMenu();
    click("Command2");
    click("Option4");
    // If a message box came up instead of the frame, its text is printed with the failure.
    ASSERT_TRUE(find<QWidget>("Frame1")->isVisible())
        << (dialogs.messages.isEmpty() ? std::string() : dialogs.messages.last().text.toStdString());
    // The four main commands stay disabled while a conversion is open, so it has to end through
    // its own buttons.
    for (const char* name : {"Command1", "Command2", "Command3", "Command4"})
        EXPECT_FALSE(find<QWidget>(name)->isEnabled()) << name;
    EXPECT_TRUE(find<QWidget>("Text8_2")->hasFocus());
    EXPECT_EQ(find<QLineEdit>("Text7_3")->text(), QStringLiteral("    2.00"));

    auto* rate = find<QLineEdit>("Text12");
    rate->setFocus();
    QTest::keyClicks(rate, QStringLiteral("1.5"));
    click("Command9");
    screenshot("prices");
    // Converted values are the old ones times the rate: 2.00 × 1.5 = 3.00, written in the same
    // eight-character right-aligned form.
    EXPECT_EQ(find<QLineEdit>("Text8_3")->text(), QStringLiteral("    3.00"));
    EXPECT_EQ(find<QLineEdit>("Text8_4")->text(), QStringLiteral("    4.50"));
    click("Command7");
    for (const char* name : {"Command1", "Command2", "Command3", "Command4"})
        EXPECT_TRUE(find<QWidget>(name)->isEnabled()) << name;
    EXPECT_FALSE(find<QWidget>("Frame1")->isVisible());
    // Items are 68-byte records with an 8-character price at byte 58, so record 5 starts its price
    // at 5 × 68 + 58 = 398.
    const QByteArray items = file("SGDEC2B.DAT");
    EXPECT_EQ(FN_LIST_value(QString::fromLatin1(items.mid(5 * 68 + 58, 8)), true),
              QStringLiteral("  188.25"));
    // The guide's main window already shows the converted price once Command7 has written it.
    EXPECT_EQ(program->mainWindow().findChild<QLabel*>(QStringLiteral("Label6"))->text(),
              QStringLiteral("  188.25"))
        << "the guide shows the converted price";
}

TEST_F(MaintenanceWindowTest, ImportingAPriceListFromThePriceScreen)
{
    // The prices of the German translation: the program's own texts are German too.
    start(QLatin1Char('B'));
    openFromTheMenu();
    click("Command2");
    click("Option4");
    auto* importButton = find<QPushButton>("cmdImportPrices");
    ASSERT_TRUE(importButton->isVisible());
    EXPECT_EQ(importButton->text(), QStringLiteral("Preisliste importieren…"));
    EXPECT_EQ(importButton->geometry(), QRect(344, 303, 169, 22)); // 5160,4545; 2535 x 330 in Frame1
    screenshot("prices-with-import");

    QTemporaryDir lists;
    const QString list = lists.filePath(QStringLiteral("prices.csv"));
    // Semicolons, a comma as decimal mark, a dot grouping thousands in the quoted "1.300,00", a
    // header row, and a part code, XYZ, that the catalogue lacks.
    writeFile(list, "Artikel;Preis\r\nKSM-318-2400;\"1.300,00\"\r\nSET-A;2,10\r\nSET-B;3,20\r\nXYZ;1,00\r\n");
    const QByteArray before = file("SGDEC2B.DAT");
    click("cmdImportPrices");
    auto* dialog = window->findChild<PriceImportDialog*>(QStringLiteral("frmImportPrices"));
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    // Apply stays disabled until a list has been read.
    EXPECT_FALSE(dialog->findChild<QPushButton*>(QStringLiteral("cmdApply"))->isEnabled());

    // The scripted dialogs answer the next file question with this list; exactly one question must
    // be asked.
    dialogs.fileNames = {list};
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdChooseFile")), Qt::LeftButton);
    EXPECT_EQ(dialogs.fileQuestions.size(), 1);
    // The formats found in the file are chosen and marked as detected, and the price column is
    // named after its header.
    EXPECT_EQ(dialog->findChild<QComboBox*>(QStringLiteral("cboSeparator"))->currentText(),
              QStringLiteral("Semikolon ; (erkannt)"));
    EXPECT_EQ(dialog->findChild<QComboBox*>(QStringLiteral("cboDecimal"))->currentText(),
              QStringLiteral("Komma , (erkannt)"));
    EXPECT_EQ(dialog->findChild<QComboBox*>(QStringLiteral("cboPriceColumn"))->currentText(),
              QStringLiteral("2: Preis"));
    auto* grid = dialog->findChild<QTableView*>(QStringLiteral("grdPreview"));
    QAbstractItemModel* rows = grid->model();
    // KSM-318-2400 from 123.45 to 1300.00 is beyond 30 % and waits to be
    // accepted; the cable CBL-10 is not in the list.
    ASSERT_EQ(rows->rowCount(), 5);
    EXPECT_EQ(rows->index(0, 1).data().toString(), QStringLiteral("KSM-318-2400"));
    EXPECT_EQ(rows->index(0, 4).data().toString(), QStringLiteral("1300.00"));
    EXPECT_EQ(rows->index(0, 0).data(Qt::CheckStateRole), QVariant(Qt::Unchecked));
    // Row 3 holds XYZ, the fourth line of the list, and names its reason in the last column.
    EXPECT_EQ(rows->index(3, 6).data().toString(), QStringLiteral("Artikelnummer nicht im Katalog"));
    screenshot("preview", dialog);

    // Sorted by change, largest first; then only the rows to write.
    QTest::mouseClick(grid->horizontalHeader()->viewport(), Qt::LeftButton, {},
                      QPoint(grid->horizontalHeader()->sectionViewportPosition(5) + 5, 5));
    EXPECT_EQ(rows->index(0, 1).data().toString(), QStringLiteral("KSM-318-2400"));
    EXPECT_EQ(rows->index(1, 1).data().toString(), QStringLiteral("SET-B"));
    auto* show = dialog->findChild<QComboBox*>(QStringLiteral("cboShow"));
    // setCurrentIndex alone does not emit activated, which a dealer's choice would, so the test
    // emits it by hand.
    show->setCurrentIndex(1);
    emit show->activated(1);
    EXPECT_EQ(rows->rowCount(), 2);
    // All rows are shown again, so row 0 is the large change whose box is clicked next.
    show->setCurrentIndex(0);
    emit show->activated(0);

    // The dealer accepts the large change with its check box.
    const QRect box = grid->visualRect(rows->index(0, 0));
    // Ten pixels from the cell's left edge hits the check box rather than the cell's text.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, QPoint(box.left() + 10, box.center().y()));
    EXPECT_EQ(rows->index(0, 0).data(Qt::CheckStateRole), QVariant(Qt::Checked));

    // After Apply the report takes the grid's place and Undo Last Import becomes available.
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdApply")), Qt::LeftButton);
    auto* report = dialog->findChild<QPlainTextEdit*>(QStringLiteral("txtReport"));
    EXPECT_TRUE(report->isVisible());
    EXPECT_FALSE(grid->isVisible());
    EXPECT_TRUE(report->toPlainText().startsWith(QStringLiteral("VANTORA-Preisimport\n")));
    EXPECT_TRUE(dialog->findChild<QPushButton*>(QStringLiteral("cmdUndoImport"))->isEnabled());
    const QByteArray after = file("SGDEC2B.DAT");
    // Record 5 now holds the accepted 1300.00 and record 7 the 2.10 of SET-A, in the same
    // 8-character field at byte 58.
    EXPECT_EQ(FN_LIST_value(QString::fromLatin1(after.mid(5 * 68 + 58, 8)), 1), QStringLiteral(" 1300.00"));
    EXPECT_EQ(FN_LIST_value(QString::fromLatin1(after.mid(7 * 68 + 58, 8)), 1), QStringLiteral("    2.10"));
    screenshot("report", dialog);

    // Close ends the whole conversion as Command7 does: the frame hides and the main commands come
    // back.
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdClose")), Qt::LeftButton);
    EXPECT_FALSE(find<QWidget>("Frame1")->isVisible()) << "the conversion ends as after UPDATE";
    for (const char* name : {"Command1", "Command2", "Command3", "Command4"})
        EXPECT_TRUE(find<QWidget>(name)->isEnabled()) << name;

    // Undo Last Import from the import's own window, opened again.
    click("Command2");
    click("Option4");
    click("cmdImportPrices");
    dialog = window->findChild<PriceImportDialog*>(QStringLiteral("frmImportPrices"));
    ASSERT_NE(dialog, nullptr);
    // Undo from a dialog opened afresh must still know the last import and give back the file byte
    // for byte, after which it is disabled again.
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdUndoImport")), Qt::LeftButton);
    EXPECT_EQ(file("SGDEC2B.DAT"), before);
    EXPECT_FALSE(dialog->findChild<QPushButton*>(QStringLiteral("cmdUndoImport"))->isEnabled());
    // No message box may have been raised anywhere along the import and its undo.
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.value(0).text.toStdString();
}
