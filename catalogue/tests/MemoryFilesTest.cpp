/*
 * Checks that a folder held in memory behaves like the same files on disk. The fixture writes
 * three files to a temporary directory and puts the same bytes into a MemoryFiles store under the
 * same relative names. Each test runs identical calls against a DataFolder over each and compares
 * what they give. The record-layer test runs its steps in a fixed order, and later steps read and
 * write records left by earlier ones. The other tests compare name lookup and opening, and check
 * that an open slot keeps its file when the store replaces or removes it.
 */
#include "catalogue/MemoryFiles.h"
#include "catalogue/DataFolder.h"
#include "catalogue/FileSlots.h"
#include "catalogue/Numbers.h"
#include "catalogue/WriteFaults.h"
#include "testing/CatalogueBuilder.h"

#include <QDir>
#include <QIODevice>
#include <QTemporaryDir>

#include "testing/QtPrinters.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>

using namespace vantora;
using vantora::testing::promptRun;
using vantora::testing::promptWithText;
using vantora::testing::readFile;
using vantora::testing::writeFile;

namespace {

// A prompt file of 1300 records, more than one block of cached reads, its last
// record cut short.
QByteArray promptFile()
{
    // The last test expects a record count of 1300 for this file, so the shortened last record
    // still counts as a record.
    QByteArray bytes = promptRun(1, 1300, "Prompt");
    bytes.chop(30);
    return bytes;
}

// The same files in a folder on disk and in memory; the memory folder carries
// the disk folder's path, so that messages read the same.
class MemoryFilesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The bitmap file below lives in this subfolder, so both folders have a file one level
        // down.
        ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("SgdeBmp")));
        const struct
        {
            QString name;
            QByteArray bytes;
        } files[] = {
            {QStringLiteral("sgdec1a.dat"), promptFile()}, // as copied from Windows, in lower case
            {QStringLiteral("SGDEC2A.DAT"), QByteArray()},
            {QStringLiteral("SgdeBmp/sgde01.bmp"), "BM"},
        };
        // The names are stored in mixed case, while the steps open them in other spellings, so
        // both folders must match names without regard to case.
        for (const auto& file : files) {
            writeFile(dir.filePath(file.name), file.bytes);
            memory->set(file.name, file.bytes);
        }
    }

    DataFolder onDisk() const { return DataFolder(dir.path()); }
    DataFolder inMemory() const { return DataFolder(memory, dir.path()); }

    QTemporaryDir dir;
    // Shared so that every DataFolder from inMemory() and the tests' own set, remove and bytes
    // calls work on one store.
    std::shared_ptr<MemoryFiles> memory = std::make_shared<MemoryFiles>();
};

// What a step of the record layer gave, as text to compare.
QString outcome(const FileSlots& files, bool ok)
{
    // The success flag followed by the last error's text, or an empty string when there is none,
    // so both folders must agree on the result and on the message.
    return QStringLiteral("%1 %2").arg(ok).arg(files.lastError() ? files.lastError()->text() : QString());
}

} // namespace

// Each step's text from the memory slots must equal the text from the disk slots; a step that
// fails on one side leaves both sides apart for the steps after it.
TEST_F(MemoryFilesTest, RecordLayerWorksTheSameOnFilesInMemory)
{
    // Each step runs on two file slots over the folder (a second part of the
    // program holds the same file), and says what it gave.
    using Step = std::function<QString(FileSlots & files, FileSlots & elsewhere)>;
    const struct
    {
        const char* name;
        Step step;
    } steps[] = {
        {"open",
         [](FileSlots& f, FileSlots& e) {
             // One file is opened three times under three spellings, twice in one FileSlots and
             // once in the other.
             const bool ok = f.open(4, QStringLiteral("SGDEC1A.DAT"), 52) &&
                             f.open(7, QStringLiteral("sgdec1a.DAT"), 52) &&
                             e.open(1, QStringLiteral("SGDEC1A.dat"), 52);
             // The disk path matches on both sides only because the memory folder was given the
             // disk folder's path.
             return outcome(f, ok) + f.diskPath(4) + QString::number(f.recordCount(4)) +
                    QString::number(f.fileSize(7)) + QString::number(f.isWritable(4));
         }},
        {"missing file",
         [](FileSlots& f, FileSlots&) { return outcome(f, f.open(5, QStringLiteral("SGDEC3A.DAT"), 68)); }},
        {"reads",
         [](FileSlots& f, FileSlots&) {
             QByteArray bytes;
             // Covers numbers before the first record, the first records, the shortened record
             // 1300 and one past it.
             for (int n : {-1, 0, 1, 2, 1260, 1261, 1300, 1301})
                 bytes += f.get(4, n);
             // The first range runs past the last record and the second starts before the first
             // record.
             return QString::fromLatin1(bytes + f.getRange(4, 1299, 4) + f.getRange(4, -1, 3));
         }},
        {"writes",
         [](FileSlots& f, FileSlots& e) {
             // Clears the error left by the missing-file step, so the outcome shows only this
             // step's error.
             f.clearError();
             // Three runs: one record in place, four records through the other FileSlots starting
             // at 1259, and three from 1300, which replace the shortened record and add 1301 and
             // 1302.
             const bool ok = f.putRecord(4, 2, promptWithText(2, "Second")) &&
                             e.putRun(1, 1259, promptRun(1259, 4, "Across")) &&
                             f.putRun(4, 1300, promptRun(1300, 3, "Beyond"));
             // Slot 7 did none of these writes, so its count shows whether it sees the growth made
             // through slot 4.
             return outcome(f, ok) + QString::number(f.recordCount(7));
         }},
        {"cached reads see every write",
         [](FileSlots& f, FileSlots& e) {
             // Cached reads are on for this FileSlots; the second reads of 1261 and 1303 come
             // after writes through another FileSlots and another slot, so they show whether the
             // cache returns stale bytes.
             const FileSlots::CachedReads cached(f);
             QByteArray bytes = f.get(7, 2) + f.get(7, 1261);
             e.putRecord(1, 1261, promptWithText(1261, "Seen"));
             f.putRecord(4, 1303, promptWithText(1303, "Last"));
             bytes += f.get(7, 1261) + f.get(7, 1303) + f.get(7, 1304);
             return QString::fromLatin1(bytes);
         }},
        {"refused runs",
         [](FileSlots& f, FileSlots&) {
             QString result;
             // Refused in turn: a run starting past the record after the last, one starting at
             // record 0, and one a byte longer than whole records.
             for (const auto& [first, run] :
                  {std::pair(1305, promptRun(1305, 1, "Gap")), std::pair(0, promptRun(0, 1, "Before")),
                   std::pair(2, promptRun(2, 1, "Long") + ' ')}) {
                 f.clearError();
                 result += outcome(f, f.putRun(4, first, run));
             }
             return result;
         }},
        {"failed run put back",
         [](FileSlots& f, FileSlots&) {
             f.clearError();
             // The write fault set by this scope makes the run fail; the final byte comparison
             // shows whether disk and memory put back the same bytes.
             const WriteFaults::Scope fault(2);
             return outcome(f, f.putRun(4, 1, promptRun(1, 3, "Failed")));
         }},
        {"failed run keeps whole records",
         [](FileSlots& f, FileSlots&) {
             f.clearError();
             // Starts at -1 so an unset value shows in the text.
             int kept = -1;
             const WriteFaults::Scope fault(3);
             const bool ok = f.putRunKeepingWhole(4, 1304, promptRun(1304, 4, "Kept"), kept);
             return outcome(f, ok) + QString::number(kept) + QString::number(f.fileSize(4));
         }},
        {"failed records put back",
         [](FileSlots& f, FileSlots&) {
             f.clearError();
             const WriteFaults::Scope fault(4);
             const bool ok = f.putAll(4, {{3, recordToBytes(promptWithText(3, "Three"))},
                                          {4, recordToBytes(promptWithText(4, "Four"))},
                                          {1306, recordToBytes(promptWithText(1306, "New"))},
                                          {1307, recordToBytes(promptWithText(1307, "Newer"))}});
             return outcome(f, ok) + QString::number(f.fileSize(4));
         }},
    };

    // Two FileSlots per folder, so the elsewhere steps write through handles of their own.
    FileSlots disk{onDisk()};
    FileSlots diskElsewhere{onDisk()};
    FileSlots mem{inMemory()};
    FileSlots memElsewhere{inMemory()};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        EXPECT_EQ(s.step(mem, memElsewhere), s.step(disk, diskElsewhere));
    }
    // After all the steps, the memory copy must hold exactly what the disk file holds, though it
    // is asked for under a different case.
    EXPECT_EQ(memory->bytes(QStringLiteral("SGDEC1A.DAT")),
              readFile(dir.filePath(QStringLiteral("sgdec1a.dat"))));
    // Without this, the comparison above would also pass if no step had written anything.
    EXPECT_NE(memory->bytes(QStringLiteral("SGDEC1A.DAT")), promptFile()) << "the steps wrote something";
}

TEST_F(MemoryFilesTest, FolderFindsAndReadsTheSameNames)
{
    const DataFolder disk = onDisk();
    const DataFolder mem = inMemory();
    // Mixes both separators, a leading dot, a parent step inside and outside the folder, a missing
    // file and the empty name.
    for (const char* name : {"SGDEC1A.DAT", "./sgdec2a.dat", ".\\SGDEBMP\\SGDE01.BMP", "SGDEBMP/sgde01.bmp",
                             "SGDEBMP/SGDE02.BMP", "SGDEBMP\\..\\SGDEC1A.DAT", "..\\SGDEC1A.DAT", ""}) {
        SCOPED_TRACE(name);
        const QString n = QString::fromLatin1(name);
        EXPECT_EQ(mem.find(n), disk.find(n));
        QString diskWhy, memWhy;
        const auto diskFile = disk.openForReading(n, &diskWhy);
        const auto memFile = mem.openForReading(n, &memWhy);
        ASSERT_EQ(bool(memFile), bool(diskFile));
        if (diskFile)
            EXPECT_EQ(memFile->readAll(), diskFile->readAll());
        else
            EXPECT_EQ(memWhy, qt_error_string(ENOENT));
    }
    for (const char* name : {"SGDEC1A.DAT", "SGDEC3A.DAT", "SGDEBMP/SGDE02.BMP", ".."})
        EXPECT_EQ(mem.pathForNew(QString::fromLatin1(name)), disk.pathForNew(QString::fromLatin1(name)))
            << name;
    QStringList names = mem.fileNames();
    // Sorted without regard to case, the order the disk folder's list is expected to have.
    names.sort(Qt::CaseInsensitive);
    EXPECT_EQ(names, disk.fileNames()) << "the files directly in the folder, not its folders";
}

TEST_F(MemoryFilesTest, SlotsKeepAFileThatIsReplaced)
{
    FileSlots files{inMemory()};
    ASSERT_TRUE(files.open(4, QStringLiteral("SGDEC1A.DAT"), 52));
    // Replaces the file behind the open slot with a file of two records.
    memory->set(QStringLiteral("SGDEC1A.DAT"), promptRun(1, 2, "Replaced"));
    EXPECT_EQ(files.recordCount(4), 1300) << "the slot holds the file it opened";
    ASSERT_TRUE(files.putRecord(4, 1, promptWithText(1, "Old file")));
    // The write through the old slot must leave the replacing file untouched.
    EXPECT_EQ(memory->bytes(QStringLiteral("sgdec1a.dat")), promptRun(1, 2, "Replaced"));

    // Opening again picks up the replacing file of two records.
    ASSERT_TRUE(files.open(4, QStringLiteral("SGDEC1A.DAT"), 52));
    EXPECT_EQ(files.recordCount(4), 2);
    EXPECT_TRUE(memory->remove(QStringLiteral("sgdec1a.dat")));
    EXPECT_FALSE(files.open(5, QStringLiteral("SGDEC1A.DAT"), 52));
    // Names that step above the folder are neither found nor stored.
    EXPECT_FALSE(memory->contains(QStringLiteral("..\\SGDEC2A.DAT")));
    memory->set(QStringLiteral("../SGDEC9A.DAT"), "outside");
    EXPECT_FALSE(memory->contains(QStringLiteral("SGDEC9A.DAT"))) << "nothing is set outside the folder";
}
