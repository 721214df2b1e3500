/*
 * Tests the maintenance window's language work end to end on a catalogue in a temporary folder:
 * listing and choosing languages, the text and description editors, creating a language, and
 * refusing writes in a read-only folder. Each test builds a catalogue, starts a MaintenanceSession
 * and drives the core as its buttons would. It then compares whole files byte for byte, most often
 * with the original bytes with a single field replaced through withField. Dialogs are recorded
 * rather than shown, so messages, input prompts and the answers fed to them are checked and
 * scripted through s.app.dialogs.
 */
#include "catalogue/PriceCoding.h"
#include "guide/Startup.h"
#include "maintenance/tests/MaintenanceSession.h"
#include "testing/Privileges.h"
#include "testing/Unavailable.h"

#include <QFile>

using namespace vantora;
using namespace vantora::testing;

namespace {

const QString German = QStringLiteral("DEUTSCH - Deutschland und Österreich");

// The German catalogue, and an item that no choice shows.
CatalogueBuilder translated(QChar working = QLatin1Char('B'))
{
    // The working letter is B unless one is given; item 13, added with price 7.00, is the item no
    // choice shows.
    CatalogueBuilder b = germanCatalogue(working);
    b.setItem(13, QStringLiteral("Spare fuse"), QStringLiteral("7.00"));
    return b;
}

} // namespace

TEST(LanguageList, EveryPresentLanguageWithTwentyCharactersOfItsName)
{
    // English works here, so the list is read with A as the working language; D gets a
    // three-letter name to show the padding.
    CatalogueBuilder catalogue = translated(QLatin1Char('A'));
    catalogue.addLanguage(QLatin1Char('D'), LanguageTexts{.name = QStringLiteral("Ita")});
    MaintenanceSession s(catalogue);
    // A language whose files came from Windows in lower case is present all the same.
    for (const char* name : {"SGDEC1D.DAT", "SGDEC2D.DAT", "SGDEC3D.DAT"})
        QFile::rename(s.app.file(QString::fromLatin1(name)), s.app.file(QString::fromLatin1(name).toLower()));

    s.core->selectLanguage();
    // Each row is the letter, " - " and the name padded or cut to 20 characters.
    EXPECT_EQ(s.list().List1, (QStringList{QStringLiteral("A - ENGLISH             "),
                                           QStringLiteral("B - DEUTSCH - Deutschlan"),
                                           QStringLiteral("D - Ita                 ")}));
    EXPECT_TRUE(s.list().List1Visible);
    EXPECT_FALSE(s.view().Frame4Visible);
    EXPECT_EQ(s.core->OPT(), 0);
    EXPECT_EQ(s.app.catalogue().files().name(4), QStringLiteral("SGDEC1A.DAT"))
        << "slot 4 holds the working language again";
    EXPECT_TRUE(s.app.dialogs.messages.isEmpty());
}

TEST(LanguageList, ChoosingALanguageRewritesOneByteAndLastsAcrossARestart)
{
    MaintenanceSession s(translated(QLatin1Char('A')));
    // The prompt file before choosing; the expected file differs from it in exactly one byte.
    const QByteArray master = s.file(QStringLiteral("SGDEC1A.DAT"));
    int reloads = 0;
    QObject::connect(&s.app.guide().captions(), &Captions::changed, [&] { ++reloads; });

    s.core->selectLanguage();
    // Row 1 of the list is B, the German language.
    s.core->chooseLanguage(1);
    QByteArray expected = master;
    // The text field begins at byte 5 of a record, as the withField calls show, so position 34 of
    // record 1 lies at byte 5 + 33 = 38.
    expected[38] = 'B'; // text position 34 of the master prompt header
    EXPECT_EQ(s.file(QStringLiteral("SGDEC1A.DAT")), expected);
    EXPECT_EQ(s.app.catalogue().language(), QStringLiteral("B"));
    EXPECT_EQ(reloads, 1);
    // The guide and the maintenance window each take their captions from the chosen language.
    EXPECT_EQ(s.app.guide().captions().text(u"Command1"), QStringLiteral("Eine Auswahl zurück"));
    EXPECT_EQ(s.core->captions().text(u"Command1"), QStringLiteral("Sprache wählen"));
    EXPECT_EQ(s.app.catalogue().files().name(4), QStringLiteral("SGDEC1B.DAT"));
    EXPECT_EQ(s.app.catalogue().files().name(5), QStringLiteral("SGDEC2B.DAT"));
    EXPECT_EQ(s.app.catalogue().files().name(6), QStringLiteral("SGDEC3B.DAT"));
    EXPECT_TRUE(s.list().List1Visible) << "another language may be chosen at once";

    s.core->chooseLanguage(1); // the language already working
    EXPECT_EQ(s.file(QStringLiteral("SGDEC1A.DAT")), expected);
    EXPECT_EQ(reloads, 2) << "the captions are reloaded all the same";

    s.core->back();
    // restart returns no error, and the language must come back from the master file.
    ASSERT_FALSE(s.app.restart());
    EXPECT_EQ(s.app.catalogue().language(), QStringLiteral("B"));
    EXPECT_EQ(s.app.guide().captions().text(u"Command1"), QStringLiteral("Eine Auswahl zurück"));
}

TEST(LanguageList, ALanguageMissingAFileIsNotChosen)
{
    MaintenanceSession s(translated(QLatin1Char('A')));
    // The third file of B is removed after start, so only the choice finds it missing.
    ASSERT_TRUE(QFile::remove(s.app.file(QStringLiteral("SGDEC3B.DAT"))));
    const QByteArray master = s.file(QStringLiteral("SGDEC1A.DAT"));
    s.core->selectLanguage();
    s.core->chooseLanguage(1);
    ASSERT_EQ(s.app.dialogs.messages.size(), 1);
    EXPECT_TRUE(s.app.dialogs.messages[0].text.contains(QStringLiteral("\"SGDEC3B.DAT\"")));
    // A refused choice writes nothing: the master file and the working language stay as they were.
    EXPECT_EQ(s.file(QStringLiteral("SGDEC1A.DAT")), master);
    EXPECT_EQ(s.app.catalogue().language(), QStringLiteral("A"));
}

TEST(EditLanguage, EnglishCannotBeEdited)
{
    // With English working, the edit is refused before anything is opened or created.
    MaintenanceSession s(translated(QLatin1Char('A')));
    const QStringList before = s.folderEntries();
    const QByteArray prompts = s.file(QStringLiteral("SGDEC1A.DAT"));
    s.core->selectLanguage();
    s.core->editLanguage();
    ASSERT_EQ(s.app.dialogs.messages.size(), 1);
    EXPECT_EQ(s.app.dialogs.messages[0].text, QStringLiteral("Can not edit ENGLISH"));
    EXPECT_FALSE(s.view().Frame4Visible);
    EXPECT_FALSE(s.list().List1Visible);
    EXPECT_EQ(s.core->OPN789SW, 0);
    // Equal folder listings show that no file was created.
    EXPECT_EQ(s.folderEntries(), before);
    EXPECT_EQ(s.file(QStringLiteral("SGDEC1A.DAT")), prompts);
}

TEST(TextEditor, WritesOnlyTheEditedFieldOfTheRecordOnShow)
{
    // One case per kind of text, giving the option, file, record length, text width, first record,
    // and the texts shown, stored and typed.
    const struct
    {
        int option;
        const char* file;
        int recordLength;
        int width;
        int record;
        QString firstShown;  // what Text2 shows at the first showing
        QString storedFirst; // what that showing stores
        QString typed;
    } cases[] = {
        // The first prompt is shown trimmed, and showing it stores it so.
        {1, "SGDEC1B.DAT", 52, 45, 2, QStringLiteral("Hilfe"), QStringLiteral("Hilfe"),
         QStringLiteral("Hilfe & Größe")},
        {2, "SGDEC1B.DAT", 52, 45, 202, QStringLiteral("Bitte Sprache wählen"),
         QStringLiteral("Bitte Sprache wählen"), QStringLiteral("Welche Sprache?")},
        // An item is shown whole, blanks and all.
        {3, "SGDEC2B.DAT", 68, 53, 2, QStringLiteral("  Überschrift").leftJustified(53),
         QStringLiteral("  Überschrift"),
         QStringLiteral("Kopfzeile, die länger ist als das Feld dieses Artikels im Katalog")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        MaintenanceSession s(translated());
        const QString name = QString::fromLatin1(c.file);
        const QByteArray original = s.file(name);
        // Opening a kind shows its first record: record 2 for captions and items, and 202 for
        // headings.
        s.edit(c.option);
        EXPECT_TRUE(s.text().Frame3Visible);
        EXPECT_TRUE(s.text().Text2Enabled);
        EXPECT_EQ(s.text().Label1, QStringLiteral("English"));
        EXPECT_EQ(s.text().Label2, QStringLiteral("DEUTSCH - Deutschlan"));
        EXPECT_EQ(s.text().Text3, QLatin1Char(' ') + QString::number(c.record));
        EXPECT_EQ(s.text().Text2, c.firstShown);
        // The first showing already writes: only the text field at byte 5 of the first record is
        // replaced, encoded in windows-1252 and fitted to the field width.
        QByteArray expected = withField(original, c.recordLength, c.record, 5, field(c.storedFirst, c.width));
        EXPECT_EQ(s.file(name), expected);

        // Typing writes at once; the long item text of case 3 is fitted to 53 characters by the
        // same encoding the expectation uses.
        s.core->textEditor().typeTranslation(c.typed);
        expected = withField(original, c.recordLength, c.record, 5, field(c.typed, c.width));
        EXPECT_EQ(s.file(name), expected) << "only the text field of the record on show changes";
        // No message means none of these writes failed.
        EXPECT_TRUE(s.app.dialogs.messages.isEmpty());
    }
}

TEST(TextEditor, PreviousAndNextStopAtTheEndsOfTheKind)
{
    MaintenanceSession s(translated());
    int reloads = 0;
    // Counts reloads of the guide's captions.
    QObject::connect(&s.app.guide().captions(), &Captions::changed, [&] { ++reloads; });

    s.edit(1);
    // Next from record 2 moves both the record and the scroll bar to 3.
    s.core->textEditor().next();
    EXPECT_EQ(s.core->textEditor().shownRecord, 3);
    EXPECT_EQ(s.text().HScroll1.value, 3);
    EXPECT_EQ(reloads, 1) << "Next reloads the captions";
    s.core->textEditor().moveRecordScroll(6);
    EXPECT_EQ(reloads, 1) << "the scroll bar does not";
    // Record 6 shows untrimmed and padded to 45, because only the first showing trims.
    EXPECT_EQ(s.text().Text2, QStringLiteral("Eine Auswahl zurück").leftJustified(45));
    // Record 6 holds the Command1 caption, so the reload on Next shows the typed text in the
    // guide.
    s.core->textEditor().typeTranslation(QStringLiteral("Zurück"));
    s.core->textEditor().next();
    EXPECT_EQ(s.app.guide().captions().text(u"Command1"), QStringLiteral("Zurück"))
        << "an edited caption shows at once";
    // 190 is the last caption of this catalogue, shown with a leading blank.
    s.core->textEditor().moveRecordScroll(190);
    EXPECT_EQ(s.text().Text3, QStringLiteral(" 190"));
    s.core->textEditor().next();
    EXPECT_EQ(s.core->textEditor().shownRecord, 190) << "Next on the last caption does nothing";
    EXPECT_EQ(s.text().HScroll1.max, 190);

    // Headings run from 202 to 204 here; the scroll bar range follows the kind just opened.
    s.edit(2);
    EXPECT_EQ(s.text().HScroll1.min, 202);
    EXPECT_EQ(s.text().HScroll1.max, 204);
    s.core->textEditor().previous();
    EXPECT_EQ(s.core->textEditor().shownRecord, 202) << "Previous on the first heading does nothing";
    s.core->textEditor().moveRecordScroll(204);
    EXPECT_EQ(s.text().Text2, QStringLiteral("Select the cable").leftJustified(45));

    s.edit(3);
    // Moving to the item count reaches item 13, the last item, which translated adds.
    s.core->textEditor().moveRecordScroll(s.app.catalogue().counts().items);
    EXPECT_EQ(s.core->textEditor().shownRecord, 13);
    EXPECT_EQ(s.text().Text1, QStringLiteral("Spare fuse").leftJustified(53));
    s.core->textEditor().next();
    EXPECT_EQ(s.core->textEditor().shownRecord, 13);
}

TEST(TextEditor, PartCodeOfAChoiceThatShowsTheItem)
{
    MaintenanceSession s(translated());
    s.edit(3);
    // The cases run in this order so that clearing Text6 is tested too: 13 follows an item with a
    // choice, and 5 follows 13.
    const struct
    {
        int item;
        QString Text6;
        bool shown;
    } cases[] = {
        {6, QStringLiteral("KSM-318-2400   "), true},
        {3, QString(15, QLatin1Char(' ')), false}, // its choice has no part code
        {13, QString(), true},                     // no choice shows it
        {5, QStringLiteral("MODEL          "), true},
    };
    for (const auto& c : cases) {
        s.core->textEditor().moveRecordScroll(c.item);
        EXPECT_EQ(s.text().Text6, c.Text6) << c.item;
        EXPECT_EQ(s.text().Text6Visible, c.shown) << c.item;
    }
}

TEST(TextEditor, ItemPriceOnACommaSystem)
{
    // Both marks are accepted on a comma system, and each run starts from a fresh catalogue.
    for (const QString& typed : {QStringLiteral("99,5"), QStringLiteral("99.5")}) {
        SCOPED_TRACE(typed.toStdString());
        MaintenanceSession s(translated(), QLatin1Char(','));
        const QByteArray original = s.file(QStringLiteral("SGDEC2B.DAT"));
        s.edit(3);
        s.core->textEditor().moveRecordScroll(6);
        // The working price uses the system's comma while the master price keeps the point.
        EXPECT_EQ(s.text().Text5, QStringLiteral("  123,45"));
        EXPECT_EQ(s.text().Text4, QStringLiteral("  125.50"));
        EXPECT_TRUE(s.text().Text5Visible);
        // Next and Previous without typing save the shown price again, and the file must still
        // hold 123.45 unchanged.
        s.core->textEditor().next();
        s.core->textEditor().previous();
        EXPECT_EQ(s.file(QStringLiteral("SGDEC2B.DAT")), original) << "leaving the item keeps 123.45";

        s.core->textEditor().typePrice(typed);
        s.core->textEditor().next();
        // The price field begins at byte 58 of the 68-byte item record and is 8 wide; both typed
        // forms store what FN_LISTL makes from "   99.50".
        EXPECT_EQ(s.file(QStringLiteral("SGDEC2B.DAT")),
                  withField(original, 68, 6, 58, field(FN_LISTL(u"   99.50", true), 8)));
    }
}

TEST(TextEditor, NoPriceIsWrittenWhereNoneIsShown)
{
    // While list prices are hidden every price reads as zero and would be
    // stored as "NO STOCK"; an item without a master price has no price boxes.
    for (const bool listPrices : {false, true}) {
        SCOPED_TRACE(listPrices);
        CatalogueBuilder catalogue = translated();
        catalogue.setListPrices(listPrices);
        MaintenanceSession s(catalogue);
        const QByteArray original = s.file(QStringLiteral("SGDEC2B.DAT"));
        s.edit(3);
        const int item = listPrices ? 10 : 6; // "Leads nowhere" is NO STOCK in the master
        s.core->textEditor().moveRecordScroll(item);
        EXPECT_FALSE(s.text().Text5Visible);
        EXPECT_FALSE(s.text().Text4Visible);
        EXPECT_FALSE(s.text().Label3Visible);
        // The typed price goes only into a hidden box, and leaving the item and coming back must
        // not write it.
        s.core->textEditor().typePrice(QStringLiteral("55.00"));
        s.core->textEditor().next();
        s.core->textEditor().moveRecordScroll(item);
        EXPECT_EQ(s.file(QStringLiteral("SGDEC2B.DAT")), original);
    }
}

TEST(DescriptionEditor, BlocksOfThreeWithAHundredLinkRecords)
{
    CatalogueBuilder catalogue = translated();
    // The description link count is raised to 100, so the last block ends exactly at record 100.
    catalogue.setMinimumCounts(0, 0, 100);
    MaintenanceSession s(catalogue);
    ASSERT_EQ(s.app.catalogue().counts().descriptionLinks, 100);
    const QByteArray original = s.file(QStringLiteral("SGDEC3B.DAT"));

    s.edit(3);
    // Leaving REC4CHG at 12 checks that the description editor starts at its own first block, 2,
    // and not at a record of another kind.
    s.core->textEditor().moveRecordScroll(12); // REC4CHG from another kind of text
    s.edit(5);
    EXPECT_EQ(s.file(QStringLiteral("SGDEC3B.DAT")), original) << "opening writes nothing";
    EXPECT_EQ(s.core->OPT(), 50);
    EXPECT_EQ(s.core->descriptionEditor().firstShownRecord, 2);
    EXPECT_EQ(s.descriptions().Label8, QStringLiteral("DEUTSCH - Deutschlan"));
    EXPECT_EQ(s.descriptions().lines[0], QStringLiteral("Zeile eins").leftJustified(80));
    EXPECT_EQ(s.descriptions().masterLines[0], QStringLiteral("Line one").leftJustified(80));
    EXPECT_EQ(s.descriptions().HScroll2.min, 2);
    // Blocks hold three records, so the scroll bar runs from 2 to 98, the start of the last block,
    // 98 to 100.
    EXPECT_EQ(s.descriptions().HScroll2.max, 98);

    // Every block whose three records lie in the files is offered, 98 to 100 too.
    const struct
    {
        int moved;
        int start;
    } cases[] = {{3, 5}, {4, 5}, {7, 8}, {2, 2}, {95, 95}, {96, 98}, {98, 98}, {97, 98}};
    for (const auto& c : cases) {
        s.core->descriptionEditor().moveBlockScroll(c.moved);
        EXPECT_EQ(s.core->descriptionEditor().firstShownRecord, c.start) << c.moved;
        EXPECT_EQ(s.descriptions().HScroll2.value, c.start) << c.moved;
        EXPECT_EQ(s.descriptions().Text17, QLatin1Char(' ') + QString::number(c.start)) << c.moved;
    }
    EXPECT_EQ(s.file(QStringLiteral("SGDEC3B.DAT")), original) << "blocks shown unchanged are not written";
}

TEST(DescriptionEditor, TheBlockOnShowIsSavedWhenAnotherIsShownAndOnBack)
{
    MaintenanceSession s(translated());
    const QByteArray original = s.file(QStringLiteral("SGDEC3B.DAT"));
    s.edit(5);
    s.core->descriptionEditor().typeLine(2, QStringLiteral("Zeile drei"));
    s.core->descriptionEditor().moveBlockScroll(5);
    // Showing another block saves the one left; description records are 87 bytes, with an
    // 80-character text at byte 5.
    QByteArray expected = withField(original, 87, 4, 5, field(QStringLiteral("Zeile drei"), 80));
    EXPECT_EQ(s.file(QStringLiteral("SGDEC3B.DAT")), expected);
    EXPECT_EQ(s.descriptions().lines[0], QStringLiteral("Line four").leftJustified(80));

    s.core->descriptionEditor().typeLine(0, QStringLiteral("Zeile vier"));
    s.core->descriptionEditor().typeLine(2, QStringLiteral("Satz mit zwei Teilen"));
    s.core->back();
    expected = withField(expected, 87, 5, 5, field(QStringLiteral("Zeile vier"), 80));
    expected = withField(expected, 87, 7, 5, field(QStringLiteral("Satz mit zwei Teilen"), 80));
    EXPECT_EQ(s.file(QStringLiteral("SGDEC3B.DAT")), expected) << "Back saves the block on show and only it";
    EXPECT_EQ(s.core->OPT(), 0);
    EXPECT_EQ(s.core->OPN789SW, 0);
    // Back also closes the files in slots 7 and 9 and hides the window.
    EXPECT_FALSE(s.app.catalogue().files().isOpen(7));
    EXPECT_FALSE(s.app.catalogue().files().isOpen(9));
    EXPECT_FALSE(s.view().visible);
}

TEST(NewLanguage, TakesTheFirstFreeLetterAndCopiesTheMaster)
{
    // fifty has 50 characters, more than the 45-character prompt text and the 20 characters shown
    // in the list.
    const QString fifty = QStringLiteral("Nederlands voor de handelaar in de Benelux en meer");
    const struct
    {
        QList<QChar> present;
        bool leftoverItemFile; // of letter B, whose prompt file is gone
        QString name;
        QChar letter;
        int row; // of the new language in the list
    } cases[] = {
        {{}, false, QStringLiteral("Ned"), QLatin1Char('B'), 1},
        {{QLatin1Char('B'), QLatin1Char('C')}, false, fifty, QLatin1Char('D'), 3},
        {{QLatin1Char('C')}, false, QStringLiteral("Ned"), QLatin1Char('B'), 1},
        {{}, true, QStringLiteral("Ned"), QLatin1Char('B'), 1},
    };
    // The new language takes the first letter from B up without a prompt file: B when it is free
    // or only C is present, and D after B and C.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.letter.toLatin1());
        CatalogueBuilder catalogue = guideCatalogue();
        for (QChar letter : c.present)
            catalogue.addLanguage(letter, LanguageTexts{.name = QStringLiteral("Sprache ") + letter});
        MaintenanceSession s(catalogue);
        // A lower-case item file left over for B, without a prompt file, does not make B taken;
        // the copy replaces it under its lower-case name.
        if (c.leftoverItemFile)
            writeFile(s.app.file(QStringLiteral("sgdec2b.dat")), "left over");
        const QByteArray prompts = s.file(QStringLiteral("SGDEC1A.DAT"));
        // The scripted answer is the name given to the input dialog.
        s.app.dialogs.answers.push_back(c.name);

        s.core->createNewLanguage();
        ASSERT_EQ(s.app.dialogs.inputs.size(), 1);
        EXPECT_EQ(s.app.dialogs.inputs[0].text, QStringLiteral("Enter new language name."));
        EXPECT_EQ(s.app.dialogs.inputs[0].title, QStringLiteral("Create New Language"));
        EXPECT_TRUE(s.app.dialogs.messages.isEmpty()) << s.app.dialogs.messages.value(0).text.toStdString();

        // The new prompt file is the master with the name put in record 201, fitted to 45
        // characters.
        EXPECT_EQ(s.file(files::promptFile(c.letter)), withField(prompts, 52, 201, 5, field(c.name, 45)));
        const QString items = c.leftoverItemFile ? QStringLiteral("sgdec2b.dat") : files::itemFile(c.letter);
        EXPECT_EQ(s.file(items), s.file(QStringLiteral("SGDEC2A.DAT")));
        EXPECT_EQ(s.file(files::descriptionFile(c.letter)), s.file(QStringLiteral("SGDEC3A.DAT")));
        QStringList expectedFiles = {QStringLiteral("SGDEC1.DAT"), QStringLiteral("SGDEC2.DAT"),
                                     QStringLiteral("SGDEC3.DAT")};
        // The expected files are the three unlettered files plus the three files of A, of the new
        // letter and of each present letter.
        for (QChar letter : QList<QChar>{QLatin1Char('A'), c.letter} + c.present)
            expectedFiles << files::promptFile(letter) << files::descriptionFile(letter)
                          << (c.leftoverItemFile && letter == c.letter ? items : files::itemFile(letter));
        expectedFiles.sort();
        EXPECT_EQ(s.folderEntries(), expectedFiles) << "no temporary file is left behind";

        // The list shows the new language on its row, with its name padded or cut to 20.
        EXPECT_EQ(s.list().List1.value(c.row),
                  c.letter + QStringLiteral(" - ") + c.name.leftJustified(20).left(20));
        // Creating a language leaves the working language and the files in slots 4 to 6 as they
        // were.
        EXPECT_EQ(s.app.catalogue().language(), QStringLiteral("A")) << "the working language is unchanged";
        EXPECT_EQ(s.app.catalogue().files().name(4), QStringLiteral("SGDEC1A.DAT"));
        EXPECT_EQ(s.app.catalogue().files().name(5), QStringLiteral("SGDEC2A.DAT"));
        EXPECT_EQ(s.app.catalogue().files().name(6), QStringLiteral("SGDEC3A.DAT"));
    }
}

TEST(NewLanguage, NothingIsMadeWithoutANameOrAFreeLetter)
{
    CatalogueBuilder catalogue = guideCatalogue();
    // Every letter from B to Z is taken.
    for (char letter = 'B'; letter <= 'Z'; ++letter)
        catalogue.addLanguage(QLatin1Char(letter), LanguageTexts{.name = QString(QLatin1Char(letter))});
    MaintenanceSession s(catalogue);
    const QStringList before = s.folderEntries();

    // A cancelled dialog (nullopt) and an empty name both end without a message.
    s.app.dialogs.answers = {std::nullopt, QString()}; // cancelled, then empty
    s.core->createNewLanguage();
    s.core->createNewLanguage();
    EXPECT_TRUE(s.app.dialogs.messages.isEmpty());
    EXPECT_FALSE(s.list().List1Visible);

    s.app.dialogs.answers = {QStringLiteral("Svenska")};
    s.core->createNewLanguage();
    ASSERT_EQ(s.app.dialogs.messages.size(), 1);
    // With no free letter, the message names the range B to Z and no file is made.
    EXPECT_TRUE(s.app.dialogs.messages[0].text.contains(QStringLiteral("B to Z")));
    EXPECT_EQ(s.folderEntries(), before);
}

TEST(NewLanguage, AFailedCopyLeavesEverythingAsItWas)
{
    MaintenanceSession s(guideCatalogue());
    // A leftover B item file lies where the copy would write.
    writeFile(s.app.file(QStringLiteral("SGDEC2B.DAT")), "left over");
    ASSERT_TRUE(QFile::remove(s.app.file(QStringLiteral("SGDEC3A.DAT")))); // still open in slot 6
    const QStringList before = s.folderEntries();

    s.app.dialogs.answers = {QStringLiteral("Dansk")};
    s.core->createNewLanguage();
    // The copy fails on the removed source, and its message names that file.
    ASSERT_EQ(s.app.dialogs.messages.size(), 1);
    EXPECT_TRUE(s.app.dialogs.messages[0].text.contains(QStringLiteral("\"SGDEC3A.DAT\"")))
        << s.app.dialogs.messages[0].text.toStdString();
    EXPECT_EQ(s.folderEntries(), before);
    // The leftover file keeps its bytes, so a failed creation leaves files it did not make alone.
    EXPECT_EQ(s.file(QStringLiteral("SGDEC2B.DAT")), QByteArray("left over"));
}

TEST(ReadOnlyFolder, EveryWriteIsRefusedWithTheFileNamed)
{
    MaintenanceSession s(translated());
    QDir dir(s.app.folder());
    for (const QString& name : dir.entryList(QDir::Files))
        QFile::setPermissions(dir.filePath(name), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    QFile::setPermissions(dir.path(),
                          QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup);
    // Restore gives write permission back when the test ends, even on the early return, so the
    // temporary folder can be removed.
    struct Restore
    {
        QDir dir;
        ~Restore()
        {
            QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            for (const QString& name : dir.entryList(QDir::Files))
                QFile::setPermissions(dir.filePath(name), QFile::ReadOwner | QFile::WriteOwner);
        }
    } restore{dir};
    // root can write regardless of permissions, so there would be nothing to check.
    if (runningAsRoot())
        return skipOrFail(
            QStringLiteral("root writes read-only files; this test program runs unprivileged in the suite"));
    // The restart opens the files in the read-only state, and core is taken anew from the
    // restarted program.
    ASSERT_FALSE(s.app.restart()) << "a read-only folder still starts";
    s.core = &s.app.program().maintenance();
    s.core->open();
    QMap<QString, QByteArray> before;
    // The bytes of every file before any attempt, compared at the end.
    for (const QString& name : dir.entryList(QDir::Files))
        before[name] = s.file(name);
    // True when the last message names the file in double quotes.
    auto lastMessageNames = [&](const char* file) {
        return !s.app.dialogs.messages.isEmpty() &&
               s.app.dialogs.messages.last().text.contains(QLatin1Char('"') + QString::fromLatin1(file) +
                                                           QLatin1Char('"'));
    };

    s.core->selectLanguage();
    // Choosing English must write the master prompt file; the refusal leaves B working.
    s.core->chooseLanguage(0);
    EXPECT_TRUE(lastMessageNames("SGDEC1A.DAT"));
    EXPECT_EQ(s.app.catalogue().language(), QStringLiteral("B"));
    EXPECT_EQ(s.app.catalogue().files().name(4), QStringLiteral("SGDEC1B.DAT"));

    // Opening the caption editor reports the working prompt file and disables the translation box.
    s.edit(1);
    EXPECT_TRUE(lastMessageNames("SGDEC1B.DAT"));
    EXPECT_FALSE(s.text().Text2Enabled);
    const qsizetype shown = s.app.dialogs.messages.size();
    s.core->textEditor().typeTranslation(QStringLiteral("Hilfe!"));
    s.core->textEditor().next();
    EXPECT_EQ(s.app.dialogs.messages.size(), shown) << "one message, not one per keystroke";

    // Option 4 is refused over the working item file: the price conversion frame stays hidden and
    // the top row stays usable.
    s.edit(4);
    EXPECT_TRUE(lastMessageNames("SGDEC2B.DAT"));
    EXPECT_FALSE(s.prices().Frame1Visible);
    EXPECT_TRUE(s.view().topRowEnabled);

    s.app.dialogs.answers = {QStringLiteral("Dansk")};
    // C is the first free letter, so its prompt file is the first file the creation cannot write.
    s.core->createNewLanguage();
    EXPECT_TRUE(lastMessageNames("SGDEC1C.DAT"));
    EXPECT_TRUE(s.app.dialogs.messages.last().text.contains(QStringLiteral("No language was created.")));

    QMap<QString, QByteArray> after;
    for (const QString& name : dir.entryList(QDir::Files))
        after[name] = s.file(name);
    // No attempt changed a byte of any file.
    EXPECT_EQ(after, before);
}
