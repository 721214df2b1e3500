// The program's own texts in the working language, through the real windows
// on the offscreen platform: the sample catalogue worked in German (letter B)
// shows the program's menus, questions and Qt's own dialogs in German, a
// change of the working language changes them in every open window at once,
// and a language without a translation shows English.
#include "app/Program.h"
#include "app/QuoteDocument.h"
#include "app/VantoraApp.h"
#include "guide/ui/FirstStartWindow.h"
#include "guide/ui/MainWindow.h"
#include "maintenance/ui/MaintenanceWindow.h"
#include "platform/ProgramLanguage.h"
#include "platform/SettingsStore.h"
#include "platform/SystemFormat.h"
#include "summary/ui/SummaryWindow.h"
#include "testing/AppFixture.h"
#include "testing/CatalogueBuilder.h"
#include "testing/SampleWalk.h"
#include "testing/WindowWalk.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace vantora;
using namespace vantora::testing;

namespace {

// The title and the entries of a window's File menu.
QStringList fileMenu(QWidget& window, const char* name)
{
    auto* menu = window.findChild<QMenu*>(QString::fromLatin1(name));
    EXPECT_NE(menu, nullptr) << name;
    if (!menu)
        return {};
    QStringList texts{menu->title()};
    for (QAction* a : menu->actions()) {
        if (!a->isSeparator())
            texts << a->text();
    }
    return texts;
}

const QStringList EnglishMainFile = {QStringLiteral("&File"),
                                     QStringLiteral("&New Quote"),
                                     QStringLiteral("&Open Quote\u2026"),
                                     QStringLiteral("&Save Quote"),
                                     QStringLiteral("Save Quote &As\u2026"),
                                     QStringLiteral("Recent Quotes")};
const QStringList GermanMainFile = {QStringLiteral("&Datei"),
                                    QStringLiteral("&Neues Angebot"),
                                    QStringLiteral("Angebot \u00f6&ffnen\u2026"),
                                    QStringLiteral("Angebot &speichern"),
                                    QStringLiteral("Angebot speichern &unter\u2026"),
                                    QStringLiteral("Zuletzt verwendete Angebote")};
const QStringList EnglishSummaryFile = {QStringLiteral("&File"), QStringLiteral("Print Pre&view\u2026"),
                                        QStringLiteral("&Print\u2026"), QStringLiteral("Save as &PDF\u2026"),
                                        QStringLiteral("Save as PDF with &Data Sheets\u2026")};
const QStringList GermanSummaryFile = {QStringLiteral("&Datei"), QStringLiteral("Druck&vorschau\u2026"),
                                       QStringLiteral("&Drucken\u2026"),
                                       QStringLiteral("Als &PDF speichern\u2026"),
                                       QStringLiteral("Als PDF mit Daten&bl\u00e4ttern speichern\u2026")};

// Runs `step` on the modal dialog that `open` brings up, then closes it.
void withModalDialog(const std::function<void()>& open, const std::function<void(QWidget*)>& step)
{
    bool seen = false;
    QTimer::singleShot(0, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        seen = dialog != nullptr;
        if (!dialog)
            return;
        step(dialog);
        if (dialog->isVisible())
            QMetaObject::invokeMethod(dialog, "reject", Qt::QueuedConnection);
    });
    open();
    EXPECT_TRUE(seen) << "no dialog came up";
}

QString withoutAccessKeys(QString text)
{
    return text.remove(QLatin1Char('&'));
}

// The sample catalogue in a temporary folder with the real program over it:
// the real message boxes, the real print preview.
class LanguageWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        copyFolder(QStringLiteral(VANTORA_SAMPLE_DATA), data());
        settings = std::make_unique<SettingsStore>(dir.filePath(QStringLiteral("settings.ini")));
    }

    QString data() const { return dir.filePath(QStringLiteral("data")); }

    std::unique_ptr<VantoraApp> startProgram(const QString& folder)
    {
        auto app = std::make_unique<VantoraApp>(folder, *settings, format);
        EXPECT_TRUE(app->start());
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&app->mainWindow()));
        return app;
    }

    // Help > Languages > Select Language > the language of that row, then Back.
    static void chooseWorkingLanguage(VantoraApp& app, int row)
    {
        for (QAction* a : app.mainWindow().findChild<QMenu*>(QStringLiteral("mnuHelp"))->actions()) {
            if (a->objectName() == QLatin1String("mnuHelpLang"))
                a->trigger();
        }
        auto* window = app.mainWindow().findChild<MaintenanceWindow*>(QStringLiteral("frmSGDE2"));
        ASSERT_NE(window, nullptr);
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
        auto* list = window->findChild<QListWidget*>(QStringLiteral("List1"));
        ASSERT_TRUE(list && list->isVisible());
        ASSERT_LT(row, list->count());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(row)).center());
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("Command4")), Qt::LeftButton);
        // The windows hear of the new language as the event loop goes on.
        QCoreApplication::sendPostedEvents();
    }

    QTemporaryDir dir;
    std::unique_ptr<SettingsStore> settings;
    FixedSystemFormat format;
};

} // namespace

// A German dealer: the program's menus, its question about unsaved changes
// and Qt's own dialogs and buttons are German, beside the catalogue's texts.
TEST_F(LanguageWindowTest, TheProgramSpeaksTheGermanDealersLanguage)
{
    auto app = startProgram(data());
    chooseWorkingLanguage(*app, 1);
    ASSERT_EQ(app->program().catalogue().language(), QStringLiteral("B"));
    MainWindow& main = app->mainWindow();
    EXPECT_EQ(fileMenu(main, "mnuFile"), GermanMainFile);
    EXPECT_EQ(main.windowTitle(), QStringLiteral("VANTORA INC.   /   Auswahlhilfe"));

    SummaryWindow& summary = app->summaryWindow();
    EXPECT_EQ(fileMenu(summary, "mnuSumFile"), GermanSummaryFile);
    EXPECT_EQ(summary.windowTitle(), QStringLiteral("VANTORA INC.   /    \u00dcbersichtsseite"));
    EXPECT_EQ(summary.findChild<QLineEdit*>(QStringLiteral("txtReference"))->placeholderText(),
              QStringLiteral("Kundenreferenz"));
    withModalDialog([&] { summary.findChild<QAction*>(QStringLiteral("actPrintPreview"))->trigger(); },
                    [](QWidget* dialog) {
                        ASSERT_NE(qobject_cast<QPrintPreviewDialog*>(dialog), nullptr);
                        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Druckvorschau: Angebot"));
                    });

    // A quote saved to a file, then changed: New Quote asks in German, with
    // Qt's German buttons.
    auto* choices = main.findChild<QListWidget*>(QStringLiteral("List3"));
    ASSERT_GT(choices->count(), 0);
    walkWindow(main, {choices->item(0)->text().trimmed()});
    ASSERT_GT(app->program().guide().history().size(), 1);
    QTemporaryDir quotes;
    ASSERT_TRUE(app->program().quote().save(quotes.filePath(QStringLiteral("schmidt.vqt"))));
    QTest::mouseClick(main.findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
    ASSERT_TRUE(app->program().quote().modified());
    withModalDialog([&] { main.findChild<QAction*>(QStringLiteral("actNewQuote"))->trigger(); },
                    [](QWidget* dialog) {
                        auto* box = qobject_cast<QMessageBox*>(dialog);
                        ASSERT_NE(box, nullptr);
                        EXPECT_EQ(box->text(), QStringLiteral("\u00c4nderungen an schmidt.vqt speichern?"));
                        EXPECT_EQ(withoutAccessKeys(box->button(QMessageBox::Save)->text()),
                                  QStringLiteral("Speichern"));
                        EXPECT_EQ(withoutAccessKeys(box->button(QMessageBox::Discard)->text()),
                                  QStringLiteral("Verwerfen"));
                        EXPECT_EQ(withoutAccessKeys(box->button(QMessageBox::Cancel)->text()),
                                  QStringLiteral("Abbrechen"));
                        box->button(QMessageBox::Cancel)->click();
                    });
    EXPECT_TRUE(app->program().quote().modified()) << "Cancel keeps the quote";
}

// Before a catalogue is open the program speaks the system's language: the
// first-start window on a German system.
TEST_F(LanguageWindowTest, TheFirstStartWindowSpeaksTheSystemsLanguage)
{
    ProgramLanguage language;
    language.use(systemLanguageLocale(QLocale(QLocale::German, QLocale::Germany)));
    FirstStartWindow window;
    QStringList texts;
    QTimer::singleShot(0, &window, [&] {
        for (const char* name : {"lblWelcome", "lblSample"})
            texts << window.findChild<QLabel*>(QString::fromLatin1(name))->text();
        for (const char* name : {"btnChooseFolder", "btnCopySample", "btnCancel"})
            texts << window.findChild<QPushButton*>(QString::fromLatin1(name))->text();
        window.reject();
    });
    EXPECT_EQ(window.ask({QString(), QStringLiteral("/home/haendler/VANTORA/sample")}),
              FirstStartAnswer::Cancel);
    EXPECT_EQ(
        texts,
        (QStringList{QStringLiteral("VANTORA arbeitet mit einem Katalog in einem Datenordner. W\u00e4hlen "
                                    "Sie den Ordner mit Ihren Katalogdateien, oder nehmen Sie f\u00fcr "
                                    "einen ersten Eindruck eine Kopie des Beispielkatalogs."),
                     QStringLiteral("Das Beispiel wird nach /home/haendler/VANTORA/sample kopiert."),
                     QStringLiteral("Ordner &w\u00e4hlen..."), QStringLiteral("&Beispiel kopieren"),
                     QStringLiteral("Abbrechen")}));
}

// Select Language changes the program's texts in every open window at once,
// and back again; the captions still come from the catalogue.
TEST_F(LanguageWindowTest, SwitchingTheWorkingLanguageChangesTheMenusAtOnce)
{
    auto app = startProgram(data());
    MainWindow& main = app->mainWindow();
    SummaryWindow& summary = app->summaryWindow();
    auto* back = main.findChild<QPushButton*>(QStringLiteral("Command1"));
    EXPECT_EQ(fileMenu(main, "mnuFile"), EnglishMainFile);
    EXPECT_EQ(fileMenu(summary, "mnuSumFile"), EnglishSummaryFile);
    const QString englishBack = back->text();

    chooseWorkingLanguage(*app, 1);
    EXPECT_EQ(fileMenu(main, "mnuFile"), GermanMainFile);
    EXPECT_EQ(fileMenu(summary, "mnuSumFile"), GermanSummaryFile);
    EXPECT_NE(back->text(), englishBack) << "the caption of the German catalogue";

    chooseWorkingLanguage(*app, 0);
    EXPECT_EQ(fileMenu(main, "mnuFile"), EnglishMainFile);
    EXPECT_EQ(fileMenu(summary, "mnuSumFile"), EnglishSummaryFile);
    EXPECT_EQ(back->text(), englishBack);
}

// A working language the program has no translation for: its texts and Qt's
// stay English, the catalogue's are the language's own.
TEST_F(LanguageWindowTest, ALanguageWithoutATranslationShowsEnglish)
{
    QTemporaryDir swedish;
    CatalogueBuilder catalogue = germanCatalogue(QLatin1Char('B'));
    LanguageTexts sv = germanTexts();
    sv.name = QStringLiteral("SVENSKA");
    catalogue.addLanguage(QLatin1Char('B'), sv);
    catalogue.write(swedish.path());
    auto app = startProgram(swedish.path());
    ASSERT_EQ(app->program().catalogue().language(), QStringLiteral("B"));
    EXPECT_EQ(fileMenu(app->mainWindow(), "mnuFile"), EnglishMainFile);
    EXPECT_EQ(fileMenu(app->summaryWindow(), "mnuSumFile"), EnglishSummaryFile);
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
}
