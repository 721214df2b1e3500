/*
 * Exercises FileSlots, which keeps numbered slots of fixed-length record files inside a data
 * folder. It checks case-insensitive opening, single-record and run writes that may extend a file
 * by whole records but never leave a gap, and blank-filled reads past the end or from a short
 * file. It also checks errors for missing and read-only files, and cached block reads, which must
 * match fresh reads even after writes through the same or another FileSlots. Before each test the
 * fixture writes a three-record prompt file under a lower-case name, and write failures are forced
 * through WriteFaults scopes.
 */
#include "catalogue/FileSlots.h"
#include "catalogue/Numbers.h"
#include "catalogue/Prompts.h"
#include "catalogue/WriteFaults.h"
#include "testing/CatalogueBuilder.h"
#include "testing/Privileges.h"
#include "testing/Unavailable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "testing/QtPrinters.h"

#include <gtest/gtest.h>

using namespace vantora;
using vantora::testing::promptRun;
using vantora::testing::promptWithText;
using vantora::testing::readFile;
using vantora::testing::writeFile;

namespace {

// Three prompt records, each 52 bytes with its line end.
QByteArray promptRecords()
{
    QByteArray bytes;
    for (int n = 1; n <= 3; ++n) {
        PromptRecord r;
        // numberField right-aligns the number in 5 characters, so record 1 gets four blanks and
        // then "1".
        r.number.set(numberField(n, 5));
        r.text.set(QByteArray("Text ") + QByteArray::number(n));
        setLineEnd(r.end);
        bytes += recordToBytes(r);
    }
    return bytes;
}

class FileSlotsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The lower-case name on disk, opened below as "SGDEC1A.DAT", shows that names match
        // without regard to case.
        path = dir.filePath(QStringLiteral("sgdec1a.dat")); // as copied from Windows, in lower case
        writeFile(path, promptRecords());
    }

    QTemporaryDir dir;
    QString path;
};

} // namespace

TEST_F(FileSlotsTest, OpensNamesWithoutRegardToCase)
{
    FileSlots files{DataFolder(dir.path())};
    // The length 52 is the PromptRecord layout, so the 156 bytes on disk hold 3 records.
    ASSERT_TRUE(files.open(4, QStringLiteral("SGDEC1A.DAT"), 52));
    EXPECT_EQ(files.diskPath(4), path);
    EXPECT_EQ(files.recordCount(4), 3);
    EXPECT_EQ(files.getRecord<PromptRecord>(4, 2).text.toByteArray().trimmed(), QByteArray("Text 2"));

    // A folder in mixed case is still found through the backslash name the program uses.
    QDir(dir.path()).mkdir(QStringLiteral("SgdeBmp"));
    writeFile(dir.filePath(QStringLiteral("SgdeBmp/sgde01.bmp")), "BM");
    EXPECT_EQ(files.folder().find(QStringLiteral(".\\SGDEBMP\\SGDE01.BMP")),
              dir.filePath(QStringLiteral("SgdeBmp/sgde01.bmp")));
    EXPECT_TRUE(files.folder().find(QStringLiteral(".\\SGDEBMP\\SGDE02.BMP")).isEmpty());
    // A name leading out of the data folder finds nothing.
    EXPECT_TRUE(files.folder().find(QStringLiteral("..\\etc\\passwd")).isEmpty());
}

TEST_F(FileSlotsTest, WritesOneWholeRecordAndNothingElse)
{
    FileSlots files{DataFolder(dir.path())};
    ASSERT_TRUE(files.open(4, QStringLiteral("SGDEC1A.DAT"), 52));
    const QByteArray before = readFile(path);

    auto record = files.getRecord<PromptRecord>(4, 2);
    const QByteArray exact(45, 'x');
    record.text.set(exact); // exactly the width: no blank, nothing lost
    ASSERT_TRUE(files.putRecord(4, 2, record));
    QByteArray expected = before;
    // Record 2 starts at byte 52, and its text follows the 5-byte number, so only bytes 57 to 101
    // may change.
    expected.replace(52 + 5, 45, exact);
    EXPECT_EQ(readFile(path), expected);

    // Field::set cuts the 46 bytes to 45, and the file shows only the first 45.
    record.text.set(QByteArray(46, 'y')); // one too long: cut
    ASSERT_TRUE(files.putRecord(4, 2, record));
    expected.replace(52 + 5, 45, QByteArray(45, 'y'));
    EXPECT_EQ(readFile(path), expected);
}

TEST_F(FileSlotsTest, ExtendsByOneRecordAndRefusesGaps)
{
    FileSlots files{DataFolder(dir.path())};
    ASSERT_TRUE(files.open(4, QStringLiteral("SGDEC1A.DAT"), 52));
    PromptRecord r;
    r.number.set("    4");
    r.text.set("Four");
    setLineEnd(r.end);
    // Record 4 lies one past the last record, so the write extends the file.
    ASSERT_TRUE(files.putRecord(4, 4, r));
    EXPECT_EQ(files.recordCount(4), 4);
    EXPECT_EQ(readFile(path), promptRecords() + recordToBytes(r));

    // Record 6 would leave record 5 as a gap; the write is refused, the count stays 4, and the
    // error names the file as it was opened.
    EXPECT_FALSE(files.putRecord(4, 6, r));
    ASSERT_TRUE(files.lastError());
    EXPECT_EQ(files.lastError()->file, QStringLiteral("SGDEC1A.DAT"));
    EXPECT_EQ(files.recordCount(4), 4);
}

TEST_F(FileSlotsTest, ReadsBeyondTheEndAndFromShortFilesAsBlanks)
{
    QByteArray shortened = promptRecords();
    // Record 3 keeps 22 of its 52 bytes and still counts, so the count stays 3.
    shortened.chop(30); // a truncated last record
    writeFile(path, shortened);
    FileSlots files{DataFolder(dir.path())};
    ASSERT_TRUE(files.open(4, QStringLiteral("SGDEC1A.DAT"), 52));
    EXPECT_EQ(files.recordCount(4), 3);
    const QByteArray third = files.get(4, 3);
    // Record 3 starts at byte 104; its missing 30 bytes read as blanks.
    EXPECT_EQ(third, promptRecords().mid(104, 22) + QByteArray(30, ' '));
    EXPECT_EQ(files.get(4, 9), QByteArray(52, ' '));
    EXPECT_EQ(files.get(4, 0), QByteArray(52, ' '));
    EXPECT_EQ(files.get(7, 1), QByteArray()) << "a slot that is not open has no record length";
    // Record 300 lies outside the file, so it reads as 45 blanks; prompt set "3" gives the sample
    // text without reading the file.
    EXPECT_EQ(RDRES(files, CodePage::windows1252(), u"4", 300), QString(45, QLatin1Char(' ')));
    EXPECT_EQ(RDRES(files, CodePage::windows1252(), u"3", 2), QStringLiteral("THIS IS A SAMPLE OF THE WORK"));
    EXPECT_EQ(RDRES(files, CodePage::windows1252(), u"4", 2), QStringLiteral("Text 2").leftJustified(45));
}

TEST_F(FileSlotsTest, MissingAndReadOnlyFilesAreReportedByName)
{
    FileSlots files{DataFolder(dir.path())};
    EXPECT_FALSE(files.open(5, QStringLiteral("SGDEC2A.DAT"), 68));
    ASSERT_TRUE(files.lastError());
    EXPECT_EQ(files.lastError()->file, QStringLiteral("SGDEC2A.DAT"));
    EXPECT_EQ(files.lastError()->folder, dir.path());
    // The failed open reports the name as asked and the folder it looked in.
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("SGDEC2A.DAT")))) << "opening never makes a file";

    QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadUser);
    if (vantora::testing::runningAsRoot())
        return vantora::testing::skipOrFail(
            QStringLiteral("root writes read-only files; this test program runs unprivileged in the suite"));
    // This open runs only when the process cannot write read-only files anyway.
    ASSERT_TRUE(files.open(4, QStringLiteral("SGDEC1A.DAT"), 52))
        << "a read-only file still opens for reading";
    EXPECT_FALSE(files.isWritable(4));
    auto record = files.getRecord<PromptRecord>(4, 2);
    record.text.set("changed");
    // Cleared so that the error checked below comes from putRecord.
    files.clearError();
    EXPECT_FALSE(files.putRecord(4, 2, record));
    ASSERT_TRUE(files.lastError());
    EXPECT_TRUE(files.lastError()->reason.contains(QStringLiteral("read-only")));
    // The refused write leaves every byte of the file as it was.
    EXPECT_EQ(readFile(path), promptRecords());
}

namespace {

// A prompt file larger than one block of cached reads, its last record cut
// short: record 1261 lies across the first block boundary.
QByteArray manyPromptRecords(int count)
{
    QByteArray bytes;
    for (int n = 1; n <= count; ++n) {
        PromptRecord r;
        r.number.set(numberField(n, 5));
        r.text.set(QByteArray("Prompt text ") + QByteArray::number(n));
        setLineEnd(r.end);
        bytes += recordToBytes(r);
    }
    // The last of the records keeps 22 of its 52 bytes.
    bytes.chop(30);
    return bytes;
}

} // namespace

TEST_F(FileSlotsTest, CachedAndRangeReadsGiveWhatSingleReadsGive)
{
    writeFile(path, manyPromptRecords(1300));
    FileSlots plain{DataFolder(dir.path())};
    FileSlots cached{DataFolder(dir.path())};
    ASSERT_TRUE(plain.open(4, QStringLiteral("SGDEC1A.DAT"), 52));
    ASSERT_TRUE(cached.open(4, QStringLiteral("SGDEC1A.DAT"), 52));
    // Single reads through the FileSlots without a cache, joined together, serve as the reference.
    auto gets = [&](int first, int count) {
        QByteArray bytes;
        for (int n = first; n < first + count; ++n)
            bytes += plain.get(4, n);
        return bytes;
    };

    // While this object lives, reads through cached may come from blocks held in memory.
    const FileSlots::CachedReads cachedReads(cached);
    // The records before the first, around the block boundary, at the shortened end and far past
    // it must each read as a single uncached read gives them.
    for (int n : {-1, 0, 1, 2, 1260, 1261, 1262, 1299, 1300, 1301, 5000})
        EXPECT_EQ(cached.get(4, n), plain.get(4, n)) << "record " << n;
    const struct
    {
        int first;
        int count;
    } ranges[] = {{1, 1}, {-2, 5}, {1259, 4}, {1, 1302}, {1300, 3}, {1400, 2}, {5, 0}};
    for (const auto& range : ranges)
        EXPECT_EQ(cached.getRange(4, range.first, range.count), gets(range.first, range.count))
            << "records " << range.first << " to " << range.first + range.count - 1;
    EXPECT_EQ(cached.getRange(8, 1, 3), QByteArray()) << "a slot that is not open has no record length";
}

TEST_F(FileSlotsTest, WritesReachCachedReadsOfEverySlotHoldingTheFile)
{
    writeFile(path, manyPromptRecords(1300));
    FileSlots files{DataFolder(dir.path())};
    FileSlots elsewhere{DataFolder(dir.path())}; // another part of the program
    // Slots 4 and 7 hold the same file, as when English is the working language.
    ASSERT_TRUE(files.open(4, QStringLiteral("SGDEC1A.DAT"), 52));
    // A second slot opened under a lower-case name holds the same disk file.
    ASSERT_TRUE(files.open(7, QStringLiteral("sgdec1a.dat"), 52));
    ASSERT_TRUE(elsewhere.open(1, QStringLiteral("SGDEC1A.DAT"), 52));

    {
        const FileSlots::CachedReads cachedReads(files);
        // The blocks are filled first, so the checks below show that writes update blocks already
        // held, not only later reads.
        for (int n : {2, 1261, 1300})
            files.get(7, n); // blocks now held in memory

        ASSERT_TRUE(files.putRecord(4, 1261, promptWithText(1261, "across the block boundary")));
        EXPECT_EQ(files.get(7, 1261), recordToBytes(promptWithText(1261, "across the block boundary")));

        // The test expects a write through a different FileSlots object to reach the blocks cached
        // in files.
        ASSERT_TRUE(elsewhere.putRecord(1, 2, promptWithText(2, "written elsewhere")));
        EXPECT_EQ(files.get(7, 2), recordToBytes(promptWithText(2, "written elsewhere")));
        EXPECT_EQ(files.get(4, 2), recordToBytes(promptWithText(2, "written elsewhere")));

        // Record 1300 is cut short; record 1301 extends the file past the gap.
        ASSERT_TRUE(files.putRecord(4, 1301, promptWithText(1301, "new last record")));
        EXPECT_EQ(files.get(7, 1301), recordToBytes(promptWithText(1301, "new last record")));
        FileSlots fresh{DataFolder(dir.path())};
        ASSERT_TRUE(fresh.open(4, QStringLiteral("SGDEC1A.DAT"), 52));
        EXPECT_EQ(files.get(7, 1300), fresh.get(4, 1300)) << "the cut record reads as the file holds it";
        EXPECT_EQ(files.getRange(7, 1299, 3), fresh.getRange(4, 1299, 3));
        EXPECT_EQ(files.get(7, 1302), QByteArray(52, ' '));
    }

    // Once the step is over, a change from outside the program is seen.
    QByteArray outside = readFile(path);
    // Offset 51 * 52 + 5 is the text field of record 52; outside the CachedReads scope, get reads
    // the file again.
    outside.replace(51 * 52 + 5, 7, "OUTSIDE");
    writeFile(path, outside);
    EXPECT_TRUE(files.get(4, 52).contains("OUTSIDE"));
}

TEST_F(FileSlotsTest, WritesARunOfRecordsThatMayExtendTheFile)
{
    const struct
    {
        const char* name;
        int cut; // bytes missing from the last of the three records
        int first;
        int count;
    } cases[] = {
        {"inside the file", 0, 1, 2},
        {"from the last record beyond the end", 0, 3, 3},
        {"from the record after the last", 0, 4, 2},
        {"from a shortened last record", 30, 3, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray before = promptRecords();
        before.chop(c.cut);
        writeFile(path, before);
        FileSlots files{DataFolder(dir.path())};
        ASSERT_TRUE(files.open(4, QStringLiteral("SGDEC1A.DAT"), 52));
        // The run's records are 52 bytes each; the expected file keeps the bytes before the run
        // and whatever the old file held beyond it.
        const QByteArray run = promptRun(c.first, c.count, "Run");
        ASSERT_TRUE(files.putRun(4, c.first, run));
        // Record first starts at byte (first - 1) * 52; for example, first 3 gives 104.
        const qsizetype at = qsizetype(c.first - 1) * 52;
        EXPECT_EQ(readFile(path), before.left(at) + run + before.mid(at + run.size()));
        EXPECT_FALSE(files.lastError());
    }

    // A run that would leave a gap, or that is no whole number of records, is
    // refused and changes nothing.
    writeFile(path, promptRecords());
    FileSlots files{DataFolder(dir.path())};
    ASSERT_TRUE(files.open(4, QStringLiteral("SGDEC1A.DAT"), 52));
    const struct
    {
        int first;
        QByteArray run;
        QString reason;
    } refused[] = {
        {5, promptRun(5, 2, "Gap"),
         QStringLiteral("Record 5 lies beyond the end of the catalogue file \"SGDEC1A.DAT\".")},
        {0, promptRun(0, 2, "Before"),
         QStringLiteral("Record 0 lies beyond the end of the catalogue file \"SGDEC1A.DAT\".")},
        {2, promptRun(2, 2, "Long") + ' ',
         QStringLiteral("The program built a record of the wrong length for \"SGDEC1A.DAT\".")},
        {2, QByteArray(),
         QStringLiteral("The program built a record of the wrong length for \"SGDEC1A.DAT\".")},
    };
    for (const auto& r : refused) {
        files.clearError();
        EXPECT_FALSE(files.putRun(4, r.first, r.run));
        ASSERT_TRUE(files.lastError());
        EXPECT_EQ(files.lastError()->reason, r.reason);
        // Each refusal leaves the file as it was.
        EXPECT_EQ(readFile(path), promptRecords());
    }
}

TEST_F(FileSlotsTest, RunWritesReachCachedReadsOfEverySlotHoldingTheFile)
{
    writeFile(path, manyPromptRecords(1300));
    FileSlots files{DataFolder(dir.path())};
    FileSlots elsewhere{DataFolder(dir.path())};
    ASSERT_TRUE(files.open(7, QStringLiteral("SGDEC1A.DAT"), 52));
    ASSERT_TRUE(elsewhere.open(1, QStringLiteral("sgdec1a.dat"), 52));
    // What the file holds, read anew.
    auto onDisk = [&](int first, int count) {
        FileSlots fresh{DataFolder(dir.path())};
        EXPECT_TRUE(fresh.open(4, QStringLiteral("SGDEC1A.DAT"), 52));
        return fresh.getRange(4, first, count);
    };
    // Reads through slot 7 of files, whose blocks may be cached.
    auto cachedRecords = [&](int first, int count) {
        QByteArray bytes;
        for (int n = first; n < first + count; ++n)
            bytes += files.get(7, n);
        return bytes;
    };

    const FileSlots::CachedReads cachedReads(files);
    for (int n : {2, 1261, 1300})
        files.get(7, n); // blocks now held in memory

    // Across the boundary of the first block.
    const QByteArray across = promptRun(1259, 4, "Across");
    ASSERT_TRUE(elsewhere.putRun(1, 1259, across));
    EXPECT_EQ(cachedRecords(1259, 4), across);

    // From the shortened last record on, beyond the end.
    const QByteArray beyond = promptRun(1300, 3, "Beyond");
    // This run replaces the shortened record 1300 and adds 1301 and 1302, so the file then ends at
    // record 1302.
    ASSERT_TRUE(elsewhere.putRun(1, 1300, beyond));
    // Record 1303, past the new end, must read as blanks both ways.
    EXPECT_EQ(cachedRecords(1299, 5), onDisk(1299, 5));
    EXPECT_EQ(cachedRecords(1300, 3), beyond);

    // Failed runs: one put back whole, one that keeps its first record.
    {
        // The second counted write fails; a run asks once for each record, so record 2 fails, and
        // the whole run is undone.
        WriteFaults::Scope fault(2);
        EXPECT_FALSE(elsewhere.putRun(1, 1, promptRun(1, 3, "Failed")));
    }
    int kept = 0;
    {
        WriteFaults::Scope fault(2);
        // Starting one past the end, record 1303 is written and kept; the failure at record 1304
        // leaves kept at 1.
        EXPECT_FALSE(elsewhere.putRunKeepingWhole(1, 1303, promptRun(1303, 3, "Kept"), kept));
    }
    EXPECT_EQ(kept, 1);
    EXPECT_EQ(cachedRecords(1, 4), onDisk(1, 4));
    // Records 1 to 4 read as before the failed run, so the first failure left nothing behind.
    EXPECT_EQ(cachedRecords(1, 4), manyPromptRecords(1300).left(4 * 52)) << "the first records as they were";
    EXPECT_EQ(cachedRecords(1302, 4), onDisk(1302, 4));
    EXPECT_EQ(files.get(7, 1303), recordToBytes(promptWithText(1303, "Kept 1303")));
    EXPECT_EQ(files.get(7, 1304), QByteArray(52, ' '));
    // The file ends after the kept record, so no half-written bytes of record 1304 remain.
    EXPECT_EQ(QFileInfo(path).size(), 1303 * 52);
}
