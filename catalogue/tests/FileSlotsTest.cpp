#include "catalogue/FileSlots.h"
#include "catalogue/Numbers.h"
#include "catalogue/Prompts.h"
#include "testing/CatalogueBuilder.h"
#include "testing/Privileges.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "testing/QtPrinters.h"

#include <gtest/gtest.h>

using namespace vantora;
using vantora::testing::readFile;
using vantora::testing::writeFile;

namespace {

// Three prompt records, each 52 bytes with its line end.
QByteArray promptRecords()
{
    QByteArray bytes;
    for (int n = 1; n <= 3; ++n) {
        PromptRecord r;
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
    ASSERT_TRUE(files.open(4, QStringLiteral("SGDEC1A.DAT"), 52));
    EXPECT_EQ(files.diskPath(4), path);
    EXPECT_EQ(files.recordCount(4), 3);
    EXPECT_EQ(files.getRecord<PromptRecord>(4, 2).text.toByteArray().trimmed(), QByteArray("Text 2"));

    QDir(dir.path()).mkdir(QStringLiteral("SgdeBmp"));
    writeFile(dir.filePath(QStringLiteral("SgdeBmp/sgde01.bmp")), "BM");
    EXPECT_EQ(files.folder().find(QStringLiteral(".\\SGDEBMP\\SGDE01.BMP")), dir.filePath(QStringLiteral("SgdeBmp/sgde01.bmp")));
    EXPECT_TRUE(files.folder().find(QStringLiteral(".\\SGDEBMP\\SGDE02.BMP")).isEmpty());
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
    expected.replace(52 + 5, 45, exact);
    EXPECT_EQ(readFile(path), expected);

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
    ASSERT_TRUE(files.putRecord(4, 4, r));
    EXPECT_EQ(files.recordCount(4), 4);
    EXPECT_EQ(readFile(path), promptRecords() + recordToBytes(r));

    EXPECT_FALSE(files.putRecord(4, 6, r));
    ASSERT_TRUE(files.lastError());
    EXPECT_EQ(files.lastError()->file, QStringLiteral("SGDEC1A.DAT"));
    EXPECT_EQ(files.recordCount(4), 4);
}

TEST_F(FileSlotsTest, ReadsBeyondTheEndAndFromShortFilesAsBlanks)
{
    QByteArray shortened = promptRecords();
    shortened.chop(30); // a truncated last record
    writeFile(path, shortened);
    FileSlots files{DataFolder(dir.path())};
    ASSERT_TRUE(files.open(4, QStringLiteral("SGDEC1A.DAT"), 52));
    EXPECT_EQ(files.recordCount(4), 3);
    const QByteArray third = files.get(4, 3);
    EXPECT_EQ(third, promptRecords().mid(104, 22) + QByteArray(30, ' '));
    EXPECT_EQ(files.get(4, 9), QByteArray(52, ' '));
    EXPECT_EQ(files.get(4, 0), QByteArray(52, ' '));
    EXPECT_EQ(files.get(7, 1), QByteArray()) << "a slot that is not open has no record length";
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
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("SGDEC2A.DAT")))) << "opening never makes a file";

    QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadUser);
    if (vantora::testing::runningAsRoot())
        GTEST_SKIP() << "root writes read-only files; this test program runs unprivileged in the suite";
    ASSERT_TRUE(files.open(4, QStringLiteral("SGDEC1A.DAT"), 52)) << "a read-only file still opens for reading";
    EXPECT_FALSE(files.isWritable(4));
    auto record = files.getRecord<PromptRecord>(4, 2);
    record.text.set("changed");
    files.clearError();
    EXPECT_FALSE(files.putRecord(4, 2, record));
    ASSERT_TRUE(files.lastError());
    EXPECT_TRUE(files.lastError()->reason.contains(QStringLiteral("read-only")));
    EXPECT_EQ(readFile(path), promptRecords());
}
