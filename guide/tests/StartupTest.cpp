/*
 * Starts the application on catalogues written to a fixture folder and checks what startup reads:
 * header counts, working language, captions, reader path and list-price switch, and how it reacts
 * to missing, lowercase or read-only files. Tests that change files after writing call restart so
 * startup reads the altered folder. The WindowSettings tests load and save the main window
 * placement through a SettingsStore ini file, including a save that must fail.
 */
#include "guide/Startup.h"
#include "maintenance/Maintenance.h"
#include "platform/SettingsStore.h"
#include "testing/AppFixture.h"
#include "testing/Unavailable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vantora;
using namespace vantora::testing;

namespace {

// Maps each plain file in the folder to its bytes; comparing two snapshots shows whether startup
// wrote, added or removed a file. Subfolders are not listed.
QMap<QString, QByteArray> snapshot(const QString& folder)
{
    QMap<QString, QByteArray> files;
    for (const QString& name : QDir(folder).entryList(QDir::Files))
        files[name] = readFile(folder + QLatin1Char('/') + name);
    return files;
}

} // namespace

TEST(Startup, ReadsHeadersAndLoadsEnglishCaptions)
{
    AppFixture app;
    CatalogueBuilder catalogue = guideCatalogue();
    catalogue.setVersion(QStringLiteral("0311"));
    ASSERT_FALSE(app.start(catalogue));
    EXPECT_EQ(app.catalogue().counts().questions, 4);
    // The choice and item counts are expected to equal the builder's next free record number minus
    // one.
    EXPECT_EQ(app.catalogue().counts().choices, catalogue.nextChoiceRecord() - 1);
    EXPECT_EQ(app.catalogue().counts().prompts, 204);
    EXPECT_EQ(app.catalogue().counts().items, catalogue.nextItemRecord() - 1);
    EXPECT_EQ(app.catalogue().language(), QStringLiteral("A"));
    EXPECT_EQ(app.catalogue().dataVersion(), QStringLiteral("0311"));
    // The update marker is read as a single blank.
    EXPECT_EQ(app.catalogue().updateMarker(), QStringLiteral(" "));
    EXPECT_TRUE(app.catalogue().listPricesShown());
    // English gives size 14 and height 375 for Label1; the German test below expects 10 and 255.
    EXPECT_EQ(app.guide().view().label1FontSize, 14);
    EXPECT_EQ(app.guide().view().label1Height, 375);
    const Captions& main = app.guide().captions();
    EXPECT_EQ(main.text(u"Command1"), QStringLiteral("Back one selection"));
    EXPECT_EQ(main.text(u"mnuHelpAbout"), QStringLiteral("&About")) << "captions are trimmed";
    EXPECT_EQ(app.summary().captions().text(u"Label18"), QStringLiteral("Total :"));
    EXPECT_EQ(app.program().maintenance().captions().text(u"Label4"), QStringLiteral("Total"));
    EXPECT_EQ(main.text(u"Label9"), QStringLiteral("ENGLISH"));
    EXPECT_TRUE(app.catalogue().readerPath().isEmpty());
    EXPECT_TRUE(app.dialogs.messages.isEmpty());
}

TEST(Startup, WorkingLanguageFromTheMasterHeader)
{
    AppFixture app(QLatin1Char(','));
    CatalogueBuilder catalogue = germanCatalogue();
    LanguageTexts german = germanTexts();
    german.prompts[38] = QStringLiteral("Summe");
    // The dealer line is given with blanks on both sides and expected back trimmed.
    german.prompts[191] = QStringLiteral("  Händler GmbH  ");
    catalogue.addLanguage(QLatin1Char('B'), german);
    ASSERT_FALSE(app.start(catalogue));
    EXPECT_EQ(app.catalogue().language(), QStringLiteral("B"));
    // Each language file name carries the working language letter B.
    EXPECT_EQ(app.catalogue().files().name(4), QStringLiteral("SGDEC1B.DAT"));
    EXPECT_EQ(app.catalogue().files().name(5), QStringLiteral("SGDEC2B.DAT"));
    EXPECT_EQ(app.catalogue().files().name(6), QStringLiteral("SGDEC3B.DAT"));
    EXPECT_EQ(app.guide().view().label1FontSize, 10);
    EXPECT_EQ(app.guide().view().label1Height, 255);
    EXPECT_EQ(app.guide().captions().text(u"Command1"), QStringLiteral("Eine Auswahl zurück"));
    EXPECT_EQ(app.summary().captions().text(u"Label18"), QStringLiteral("Summe :"));
    EXPECT_EQ(app.program().dealerPanel().lines()[0], QStringLiteral("Händler GmbH"));
    // The expected language name stops at 20 characters, both in the caption and in the start
    // entry.
    EXPECT_EQ(app.guide().captions().text(u"Label9"), QStringLiteral("DEUTSCH - Deutschlan"));
    EXPECT_EQ(app.history().texts(), QStringList{QStringLiteral("DEUTSCH - Deutschlan")})
        << "the start entry is the language name";
}

// Texts are trimmed of blanks only: a tab or a no-break space (byte A0) that is
// part of a caption, the language name or a part code stays.
TEST(Startup, TabsAndNoBreakSpacesOfATextStay)
{
    AppFixture app;
    CatalogueBuilder catalogue;
    catalogue.addQuestion(2, QStringLiteral("Start"), {{.text = QStringLiteral("English"), .next = 3}});
    const QList<int> choices = catalogue.addQuestion(
        3, QStringLiteral("Model"), {{.part = QStringLiteral("KSM"), .text = QStringLiteral("Item")}});
    // Puts raw bytes into the part code: a leading blank and a trailing A0 byte.
    catalogue.choice(choices[0]).partCode.set(QByteArray(" KSM\xA0"));
    catalogue.write(app.folder());
    // Raw bytes into the prompt texts: the program's own writers turn tabs into blanks.
    auto putPrompt = [&](int record, const QByteArray& text) {
        QFile f(app.file(QStringLiteral("SGDEC1A.DAT")));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        // Prompt texts start 5 bytes into their record; the text is padded to 45 bytes so it
        // overwrites the whole field.
        ASSERT_TRUE(f.seek(qint64(record - 1) * recordLength<PromptRecord> + 5));
        ASSERT_EQ(f.write(text.leftJustified(45)), 45);
    };
    putPrompt(6, "  \tBack\xA0");
    putPrompt(201, " ENGLISH\xA0");
    // Restart makes startup read the edited prompt file.
    ASSERT_FALSE(app.restart());
    // Leading blanks are trimmed, while the tab and the A0 byte, read as U+00A0, stay.
    EXPECT_EQ(app.guide().captions().text(u"Command1"), QStringLiteral("\tBack\u00A0"));
    EXPECT_EQ(app.guide().captions().text(u"Label9"), QStringLiteral("ENGLISH\u00A0"));
    EXPECT_EQ(app.history().text(0), QStringLiteral("ENGLISH\u00A0")) << "the start entry";
    EXPECT_EQ(app.guide().choiceTexts().value(0),
              QStringLiteral("KSM\u00A0 ") + QStringLiteral("Item").leftJustified(53))
        << "the part code keeps its no-break space";
}

TEST(Startup, ReaderPathAndListPriceSwitch)
{
    struct Case
    {
        QString record199, record200, listSwitch;
        QString readerPath;
        bool pricesShown;
    };
    // The long path is split over records 199 and 200 and read back joined; a bare file name or
    // empty record gives no path, and only the exact switch "LISTPRIC" turns prices on, not the
    // lowercase form.
    const Case cases[] = {
        {QStringLiteral("C:\\Program Files\\Reader\\AcroRd32.exe"), QString(), QStringLiteral("LISTPRIC"),
         QStringLiteral("C:\\Program Files\\Reader\\AcroRd32.exe"), true},
        {QStringLiteral("C:\\A very long folder name for the reade"), QStringLiteral("r\\AcroRd32.exe"),
         QStringLiteral("LOC1LOC2"),
         QStringLiteral("C:\\A very long folder name for the reader\\AcroRd32.exe"), false},
        {QStringLiteral("AcroRd32.exe"), QString(), QStringLiteral("        "), QString(), false},
        {QString(), QString(), QStringLiteral("listpric"), QString(), false},
    };
    for (const Case& c : cases) {
        AppFixture app;
        CatalogueBuilder catalogue = guideCatalogue();
        catalogue.setPrompt(199, c.record199);
        catalogue.setPrompt(200, c.record200);
        catalogue.setListSwitch(c.listSwitch);
        ASSERT_FALSE(app.start(catalogue));
        EXPECT_EQ(app.catalogue().readerPath(), c.readerPath) << c.record199.toStdString();
        EXPECT_EQ(app.catalogue().listPricesShown(), c.pricesShown) << c.listSwitch.toStdString();
    }
}

TEST(Startup, MissingFileIsNamedAndNothingIsWritten)
{
    // Each missing file is tried in turn on its own freshly written folder.
    for (const char* missing : {"SGDEC2.DAT", "SGDEC3A.DAT", "SGDEC1A.DAT"}) {
        AppFixture app;
        guideCatalogue().write(app.folder());
        QFile::remove(app.file(QString::fromLatin1(missing)));
        const auto before = snapshot(app.folder());
        // restart returns the error, which names both the missing file and the folder.
        const auto error = app.restart();
        ASSERT_TRUE(error) << missing;
        EXPECT_EQ(error->file, QString::fromLatin1(missing));
        EXPECT_EQ(error->folder, app.folder());
        EXPECT_TRUE(error->text().contains(QString::fromLatin1(missing)));
        // Failed startup leaves every file as it was.
        EXPECT_EQ(snapshot(app.folder()), before);
    }
}

TEST(Startup, MissingWorkingLanguageFallsBackToEnglish)
{
    AppFixture app;
    CatalogueBuilder catalogue = guideCatalogue();
    // The header asks for language C, whose files are never written.
    catalogue.setWorkingLanguage(QLatin1Char('C'));
    catalogue.write(app.folder());
    const auto before = snapshot(app.folder());
    ASSERT_FALSE(app.restart());
    EXPECT_EQ(app.catalogue().language(), QStringLiteral("A"));
    ASSERT_EQ(app.dialogs.messages.size(), 1);
    EXPECT_TRUE(app.dialogs.messages[0].text.contains(QStringLiteral("SGDEC1C.DAT")));
    // The fallback shows one message naming the missing C file and leaves the header letter
    // unchanged on disk.
    EXPECT_EQ(snapshot(app.folder()), before) << "the header keeps its letter";
}

TEST(Startup, NamesMatchWithoutRegardToCase)
{
    AppFixture app;
    guideCatalogue().write(app.folder());
    QDir dir(app.folder());
    for (const QString& name : dir.entryList(QDir::Files))
        dir.rename(name, name.toLower());
    ASSERT_FALSE(app.restart());
    // Lookup ignores letter case, and diskPath gives the name actually found on disk.
    EXPECT_EQ(app.catalogue().files().diskPath(2), app.file(QStringLiteral("sgdec2.dat")));
    EXPECT_EQ(app.guide().currentQuestion, 3);
}

TEST(Startup, ReadOnlyFolderStillStarts)
{
    AppFixture app;
    guideCatalogue().write(app.folder());
    QDir dir(app.folder());
    // Every file is made read-only; startup must still load question 3 with its 5 choices.
    for (const QString& name : dir.entryList(QDir::Files))
        QFile::setPermissions(dir.filePath(name), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    ASSERT_FALSE(app.restart());
    EXPECT_EQ(app.guide().currentQuestion, 3);
    EXPECT_EQ(app.guide().choiceTexts().size(), 5);
}

TEST(WindowSettings, DefaultsAndMinimisedQuit)
{
    QTemporaryDir dir;
    SettingsStore settings(dir.filePath(QStringLiteral("settings.ini")));
    WindowPlacement p = loadPlacement(settings);
    // With no stored values the placement defaults to 1000, 1000, 6500 and 6500.
    EXPECT_EQ(p.left, 1000);
    EXPECT_EQ(p.top, 1000);
    EXPECT_EQ(p.width, 6500);
    EXPECT_EQ(p.height, 6500);

    ASSERT_TRUE(savePlacement(settings, {1500, 1200, 9000, 7000}, false));
    // A minimised window writes nothing yet still reports success, so the earlier values are read
    // back.
    ASSERT_TRUE(savePlacement(settings, {0, 0, 100, 100}, true)) << "minimised: nothing saved";
    SettingsStore reopened(dir.filePath(QStringLiteral("settings.ini")));
    p = loadPlacement(reopened);
    EXPECT_EQ(p.left, 1500);
    EXPECT_EQ(p.top, 1200);
    EXPECT_EQ(p.width, 9000);
    EXPECT_EQ(p.height, 7000);
    // The width is stored as the text 9000.
    EXPECT_EQ(reopened.value(QStringLiteral("VANTORA"), QStringLiteral("Settings"),
                             QStringLiteral("MainWidth"), QString()),
              QStringLiteral("9000"));
}

TEST(WindowSettings, PlacementThatCannotBeStoredSaysSo)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("settings.ini"));
    {
        SettingsStore settings(ini);
        ASSERT_TRUE(savePlacement(settings, {1500, 1200, 9000, 7000}, false));
    }
    // File and folder are made read-only for the owner.
    ASSERT_TRUE(QFile::setPermissions(ini, QFile::ReadOwner));
    ASSERT_TRUE(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
    // When the user can still write a read-only file the save could not fail, so the test is
    // skipped.
    if (QFileInfo(ini).isWritable())
        return skipOrFail(QStringLiteral("this user may write a read-only file"));
    {
        SettingsStore settings(ini);
        // The save must report that it could not store the placement.
        EXPECT_FALSE(savePlacement(settings, {2000, 2000, 8000, 6000}, false));
    }
    // Write permission goes back on the folder; the file is only read below.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile file(ini);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray stored = file.readAll();
    // Both the first and last stored values are still there, so the failed save left the earlier
    // placement whole.
    EXPECT_TRUE(stored.contains("MainLeft=1500") && stored.contains("MainHeight=7000"))
        << "the stored place is kept whole: " << stored.toStdString();
}
