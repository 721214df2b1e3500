#include "catalogue/WriteFaults.h"
#include "guide/Startup.h"
#include "platform/SystemFormat.h"
#include "testing/AppFixture.h"
#include "testing/ScriptedDialogs.h"
#include "testing/WriteFailures.h"
#include "update/UpdateCheck.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>

using namespace vantora;
using namespace vantora::testing;

namespace {

constexpr int Prompts = 204;
constexpr int Items = 20;

// A master set just updated (marker "U"), and a German translation whose prompt
// file lacks the last two records and whose item file lacks the last one.
void writeCatalogue(const QString& folder)
{
    CatalogueBuilder catalogue = guideCatalogue();
    catalogue.setMinimumCounts(Prompts, Items, 10);
    LanguageTexts german = germanTexts();
    german.promptCount = Prompts - 2;
    german.itemCount = Items - 1;
    catalogue.addLanguage(QLatin1Char('B'), german);
    catalogue.setWorkingLanguage(QLatin1Char('B'));
    catalogue.setUpdateMarker(QLatin1Char('U'));
    catalogue.write(folder);
}

// One start-up with the update check; its log.
QStringList startUp(const QString& folder)
{
    FixedSystemFormat format;
    ScriptedDialogs dialogs;
    ProgramStarter starter;
    Program program(folder, CodePage::windows1252(), format, dialogs, DriveC(folder), starter);
    EXPECT_FALSE(program.open().error);
    EXPECT_TRUE(dialogs.messages.isEmpty());
    return program.updateLog();
}

QString cannotWrite(const char* file, const QString& reason)
{
    return QStringLiteral("The catalogue file \"%1\" cannot be written: %2").arg(QLatin1String(file), reason);
}

} // namespace

// Each write of the update check fails in turn: the log says which file was
// left where, every file holds whole records, each the old one or the master's,
// and the next start completes what was left.
TEST(UpdateCheckWriteFault, EachWriteFailsInTurnAndTheNextStartCompletes)
{
    // The writes of a check without fault, in their order.
    const QString B1 = QStringLiteral("SGDEC1B.DAT"), B2 = QStringLiteral("SGDEC2B.DAT");
    const QString noSpace = qt_error_string(ENOSPC);
    const QString expectedLines[] = {
        B1 + QStringLiteral(" was not extended. ") + cannotWrite("SGDEC1B.DAT", noSpace),
        B1 + QStringLiteral(" was extended to record 202 only. ") + cannotWrite("SGDEC1B.DAT", noSpace),
        B1 + QStringLiteral(" was extended to record 203 only. ") + cannotWrite("SGDEC1B.DAT", noSpace),
        B2 + QStringLiteral(" was not extended. ") + cannotWrite("SGDEC2B.DAT", noSpace),
        B2 + QStringLiteral(" was extended to record 19 only. ") + cannotWrite("SGDEC2B.DAT", noSpace),
        QStringLiteral("The update marker in SGDEC1A.DAT could not be cleared. ") +
            cannotWrite("SGDEC1A.DAT", noSpace),
    };
    FolderFiles before, after;
    {
        QTemporaryDir dir;
        writeCatalogue(dir.path());
        before = folderFiles(dir.path());
        WriteFaults::Scope counting(0);
        startUp(dir.path());
        EXPECT_EQ(WriteFaults::count(), int(std::size(expectedLines)));
        after = folderFiles(dir.path());
    }
    for (int n = 1; n <= int(std::size(expectedLines)); ++n) {
        SCOPED_TRACE(n);
        QTemporaryDir dir;
        writeCatalogue(dir.path());
        QStringList log;
        {
            WriteFaults::Scope fault(n);
            log = startUp(dir.path());
        }
        EXPECT_TRUE(log.contains(expectedLines[n - 1])) << log.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(onlyWholeRecords(before, after, folderFiles(dir.path())));
        startUp(dir.path());
        EXPECT_EQ(folderFiles(dir.path()), after) << "the next start completes the files";
    }
}

// A disk that fills up while a translation grows: the file keeps the records
// that fitted, whole, and the log says how far it got.
TEST(UpdateCheckWriteFault, FullDiskStopsAtTheLastWholeRecord)
{
    QTemporaryDir dir;
    writeCatalogue(dir.path());
    const FolderFiles before = folderFiles(dir.path());
    const QByteArray master = before.value(QStringLiteral("SGDEC1A.DAT"));
    QStringList log;
    {
        // Room for one record more in the German prompt file.
        FileSizeLimit full(before.value(QStringLiteral("SGDEC1B.DAT")).size() + 52);
        log = startUp(dir.path());
    }
    EXPECT_TRUE(log.contains(QStringLiteral("SGDEC1B.DAT was extended to record 203 only. ") +
                             cannotWrite("SGDEC1B.DAT", qt_error_string(EFBIG))))
        << log.join(QLatin1Char('\n')).toStdString();
    const QByteArray german = before.value(QStringLiteral("SGDEC1B.DAT"));
    EXPECT_EQ(folderFiles(dir.path()).value(QStringLiteral("SGDEC1B.DAT")),
              german.left(201 * 52) + master.mid(201 * 52, 2 * 52));
}
