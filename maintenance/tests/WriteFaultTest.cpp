/*
 * Tests that each writing action of the maintenance window succeeds or fails as a whole. Each
 * action first runs with WriteFaults counting its writes and no write failing. It then runs again
 * once per write, with that write made to fail. After each failure, the folder's files must
 * compare equal to those before the action, and exactly one message must name the file and folder.
 * A second test caps the file size, so that one copy for a new language does not fit.
 */
#include "catalogue/WriteFaults.h"
#include "maintenance/tests/MaintenanceSession.h"
#include "platform/SettingsStore.h"
#include "testing/WriteFailures.h"

#include <QDir>
#include <QTemporaryDir>

#include <cerrno>
#include <functional>

using namespace vantora;
using namespace vantora::testing;

namespace {

// The German catalogue with more prices of its own, working in English or in
// German.
CatalogueBuilder german(QChar working)
{
    // On top of germanTexts, items 7 and 9 get German prices of their own in translation 'B'.
    CatalogueBuilder b = germanCatalogue(working);
    LanguageTexts de = germanTexts();
    de.prices[7] = QStringLiteral("9.00");
    de.prices[9] = QStringLiteral("4.00");
    b.addLanguage(QLatin1Char('B'), de);
    return b;
}

// Built from the system's own text for ENOSPC, so expected messages follow the platform's wording.
const QString NoSpace = qt_error_string(ENOSPC);

// Every fault message has this shape: the reason, a blank line, the file name, then the folder
// with native separators.
QString fileMessage(const QString& file, const QString& reason, const QString& folder)
{
    return reason + QStringLiteral("\n\nFile: ") + file + QStringLiteral("\nFolder: ") +
           QDir::toNativeSeparators(folder);
}

// The message for a catalogue file whose record could not be written because the disk is full.
QString recordWriteFailed(const QString& file, const QString& folder)
{
    return fileMessage(file,
                       QStringLiteral("The catalogue file \"") + file +
                           QStringLiteral("\" cannot be written: ") + NoSpace,
                       folder);
}

// One writer of the maintenance window: the steps that lead up to its writes,
// the action that writes, and the message the dealer gets when write n of the
// action fails.
struct Writer
{
    const char* name;
    QChar working;
    std::function<void(MaintenanceSession&)> prepare;
    std::function<void(MaintenanceSession&)> act;
    // n counts from 1 and names the write that failed; writers that ignore n name the same file
    // whichever write fails.
    std::function<QString(int n, const QString& folder)> message;
    // Checks of the state after a failure.
    std::function<void(MaintenanceSession&)> afterFailure = [](MaintenanceSession&) {};
};

// A price list for the German catalogue, read into an import of the price
// conversion: three prices of items 6, 8 and 9 change.
struct PriceImportSteps
{
    // Members are built in declaration order, so the folder exists before settings takes a file
    // path inside it.
    QTemporaryDir folder;
    SettingsStore settings{folder.filePath(QStringLiteral("settings.ini"))};
    std::unique_ptr<PriceImport> import;

    // Opens the price window in a fresh edit(4), writes three price lines with decimal commas and
    // CR LF into the folder, and opens that list in a new import.
    void open(MaintenanceSession& s)
    {
        s.edit(4);
        import = s.core->importPrices(settings);
        const QString list = folder.filePath(QStringLiteral("prices.csv"));
        writeFile(list, "KSM-318-2400;130,00\r\nSET-A;2,10\r\nSET-B;4,20\r\n");
        import->openFile(list);
    }
    // Applies one import, then opens the price window again and starts a new import from the same
    // settings. The undo writer acts on that new import.
    void applied(MaintenanceSession& s)
    {
        open(s);
        import->apply();
        s.edit(4);
        import = s.core->importPrices(settings);
    }
};

} // namespace

// Every write of every maintenance editor is made to fail in turn, as a disk
// that fills up half-way through a record: the dealer is told which file could
// not be written, and afterwards every file is as it was before the action.
TEST(MaintenanceWriteFault, EveryWriteFailsInTurnAndLeavesTheFilesAsBefore)
{
    // Shared by the lambdas of the two import writers. Each prepare makes a new import, but the
    // folder, list and settings file live on across the sessions of the loop.
    const auto steps = std::make_shared<PriceImportSteps>();
    const Writer writers[] = {
        {"language choice", QLatin1Char('A'), [](MaintenanceSession& s) { s.core->selectLanguage(); },
         [](MaintenanceSession& s) { s.core->chooseLanguage(1); },
         [](int, const QString& folder) { return recordWriteFailed(QStringLiteral("SGDEC1A.DAT"), folder); },
         [](MaintenanceSession& s) {
             EXPECT_EQ(s.app.catalogue().language(), QStringLiteral("A"));
             EXPECT_EQ(s.app.catalogue().files().name(4), QStringLiteral("SGDEC1A.DAT"));
         }},
        {"prompt text", QLatin1Char('B'), [](MaintenanceSession& s) { s.edit(1); },
         [](MaintenanceSession& s) { s.core->textEditor().typeTranslation(QStringLiteral("Hilfe & Größe")); },
         [](int, const QString& folder) { return recordWriteFailed(QStringLiteral("SGDEC1B.DAT"), folder); },
         [](MaintenanceSession& s) { EXPECT_FALSE(s.text().Text2Enabled) << "the editor stops writing"; }},
        {"item text", QLatin1Char('B'),
         [](MaintenanceSession& s) {
             s.edit(3);
             s.core->textEditor().moveRecordScroll(6);
         },
         [](MaintenanceSession& s) {
             s.core->textEditor().typeTranslation(QStringLiteral("Steuergerät, 12 Stationen"));
         },
         [](int, const QString& folder) { return recordWriteFailed(QStringLiteral("SGDEC2B.DAT"), folder); }},
        {"item price", QLatin1Char('B'),
         [](MaintenanceSession& s) {
             s.edit(3);
             s.core->textEditor().moveRecordScroll(6);
         },
         [](MaintenanceSession& s) {
             s.core->textEditor().typePrice(QStringLiteral("99.5"));
             s.core->textEditor().next();
         },
         [](int, const QString& folder) { return recordWriteFailed(QStringLiteral("SGDEC2B.DAT"), folder); },
         [](MaintenanceSession& s) { EXPECT_FALSE(s.text().Text5Enabled) << "the editor stops writing"; }},
        {"description block", QLatin1Char('B'),
         [](MaintenanceSession& s) {
             s.edit(5);
             s.core->descriptionEditor().typeLine(0, QStringLiteral("Erste Zeile"));
             s.core->descriptionEditor().typeLine(1, QStringLiteral("Zweite Zeile"));
             s.core->descriptionEditor().typeLine(2, QStringLiteral("Dritte Zeile"));
         },
         [](MaintenanceSession& s) { s.core->descriptionEditor().moveBlockScroll(5); },
         [](int, const QString& folder) {
             return recordWriteFailed(QStringLiteral("SGDEC3B.DAT"), folder) +
                    QStringLiteral("\n\nThe lines of this block were not saved.");
         },
         [](MaintenanceSession& s) {
             EXPECT_FALSE(s.descriptions().linesEnabled) << "the editor stops writing";
         }},
        {"price update", QLatin1Char('B'), [](MaintenanceSession& s) { s.edit(4); },
         [](MaintenanceSession& s) { s.core->updatePrices(); },
         [](int, const QString& folder) {
             return recordWriteFailed(QStringLiteral("SGDEC2B.DAT"), folder) +
                    QStringLiteral("\n\nNo price was changed.");
         }},
        {"price import", QLatin1Char('B'), [steps](MaintenanceSession& s) { steps->open(s); },
         [steps](MaintenanceSession&) { steps->import->apply(); },
         [](int n, const QString& folder) {
             // The report's name as the import gives it for language B.
             const QString report = QStringLiteral("Price import B 2026-12-13 10.15.00.txt");
             const QString backup = QStringLiteral("SGDEC2B-PRICES.BAK");
             // The branches follow the order of the import's writes: the backup first, then the
             // report, then the catalogue file.
             const QString written =
                 n == 1 ? fileMessage(
                              backup,
                              QStringLiteral("The backup \"%1\" cannot be written: %2").arg(backup, NoSpace),
                              folder)
                 : n == 2
                     ? fileMessage(
                           report,
                           QStringLiteral("The report \"%1\" cannot be written: %2").arg(report, NoSpace),
                           folder)
                     : recordWriteFailed(QStringLiteral("SGDEC2B.DAT"), folder);
             return written + QStringLiteral("\n\nNo price was changed.");
         },
         [steps](MaintenanceSession&) { EXPECT_FALSE(steps->import->applied()); }},
        {"undo of a price import", QLatin1Char('B'), [steps](MaintenanceSession& s) { steps->applied(s); },
         [steps](MaintenanceSession&) { steps->import->undo(); },
         [](int, const QString& folder) {
             return recordWriteFailed(QStringLiteral("SGDEC2B.DAT"), folder) +
                    QStringLiteral("\n\nNo price was changed; the backup is kept.");
         },
         [steps](MaintenanceSession&) { EXPECT_TRUE(steps->import->canUndo()); }},
        {"new language", QLatin1Char('A'), [](MaintenanceSession&) {},
         [](MaintenanceSession& s) {
             s.app.dialogs.answers = {QStringLiteral("Dansk")};
             s.core->createNewLanguage();
         },
         [](int n, const QString& folder) {
             // Write n maps to a file: 1 to 3 to the copy with that index, 4 to the prompt copy, 5
             // and 6 to the second and third files, and any later write to the prompt file.
             const QString names[] = {QStringLiteral("SGDEC1C.DAT"), QStringLiteral("SGDEC2C.DAT"),
                                      QStringLiteral("SGDEC3C.DAT")};
             QString reason;
             QString file;
             if (n <= 3) { // the copies
                 file = names[n - 1];
                 reason = QStringLiteral("The new file \"%1\" cannot be written: %2").arg(file, NoSpace);
             } else if (n == 4) { // the name in record 201
                 file = names[0];
                 reason =
                     QStringLiteral("The language's name cannot be written into \"%1\": The catalogue file "
                                    "\"%1\" cannot be written: %2")
                         .arg(file, NoSpace);
             } else { // into place, the prompt file last
                 file = names[n == 5 ? 1 : n == 6 ? 2 : 0];
                 reason = QStringLiteral("The new file \"%1\" cannot be put in place in the data folder.")
                              .arg(file);
             }
             return fileMessage(file, reason, folder) + QStringLiteral("\n\nNo language was created.");
         },
         [](MaintenanceSession& s) { EXPECT_FALSE(s.list().List1Visible) << "no language list is shown"; }},
    };

    // Writers run one after another, each in fresh sessions built from the same catalogue.
    for (const Writer& w : writers) {
        SCOPED_TRACE(w.name);
        // Once without a fault: how many writes the action makes, and what it leaves.
        int writes = 0;
        FolderFiles before, after;
        {
            MaintenanceSession s(german(w.working));
            w.prepare(s);
            before = folderFiles(s.app.folder());
            {
                // A scope of 0 lets every write succeed; count() read inside it gives the number
                // of writes this action made.
                WriteFaults::Scope counting(0);
                w.act(s);
                writes = WriteFaults::count();
            }
            after = folderFiles(s.app.folder());
            ASSERT_TRUE(s.app.dialogs.messages.isEmpty()) << s.app.dialogs.messages[0].text.toStdString();
            // At least one write and a changed folder show that the action really writes, so the
            // failing runs below test something.
            ASSERT_GE(writes, 1);
            ASSERT_NE(after, before);
        }
        // Each failing run starts from a fresh session and first checks that the folder matches
        // the unfaulted one, so nothing left from an earlier run can pass for the state before.
        for (int n = 1; n <= writes; ++n) {
            SCOPED_TRACE(n);
            MaintenanceSession s(german(w.working));
            w.prepare(s);
            ASSERT_EQ(folderFiles(s.app.folder()), before);
            {
                // Write n fails. The scope closes before the checks, so the comparison and the
                // expected messages are not subject to the fault.
                WriteFaults::Scope fault(n);
                w.act(s);
            }
            EXPECT_EQ(folderFiles(s.app.folder()), before);
            ASSERT_EQ(s.app.dialogs.messages.size(), 1);
            EXPECT_EQ(s.app.dialogs.messages[0].text, w.message(n, s.app.folder()));
            w.afterFailure(s);
        }
    }
}

// A disk that is full before a new language is complete: the copy that no
// longer fits is removed with the others, and no language is made.
TEST(MaintenanceWriteFault, NewLanguageOnAFullDisk)
{
    MaintenanceSession s(german(QLatin1Char('A')));
    // With SGDEC1B.DAT removed, the new language's prompt copy is written under that name, as the
    // expected message shows.
    ASSERT_TRUE(QFile::remove(s.app.file(QStringLiteral("SGDEC1B.DAT"))));
    const FolderFiles before = folderFiles(s.app.folder());
    s.app.dialogs.answers = {QStringLiteral("Dansk")};
    {
        // The cap is one byte below SGDEC1A.DAT's size, so the copy made from it cannot be written
        // whole and fails with EFBIG.
        FileSizeLimit full(before.value(QStringLiteral("SGDEC1A.DAT")).size() - 1);
        s.core->createNewLanguage();
    }
    // The copy that did not fit is removed along with the others: the folder matches its state
    // before, without SGDEC1B.DAT.
    EXPECT_EQ(folderFiles(s.app.folder()), before);
    ASSERT_EQ(s.app.dialogs.messages.size(), 1);
    EXPECT_EQ(s.app.dialogs.messages[0].text,
              fileMessage(QStringLiteral("SGDEC1B.DAT"),
                          QStringLiteral("The new file \"SGDEC1B.DAT\" cannot be written: ") +
                              qt_error_string(EFBIG),
                          s.app.folder()) +
                  QStringLiteral("\n\nNo language was created."));
}
