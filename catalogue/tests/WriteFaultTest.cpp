#include "catalogue/FileSlots.h"
#include "catalogue/Numbers.h"
#include "catalogue/WriteFaults.h"
#include "testing/CatalogueBuilder.h"
#include "testing/Privileges.h"
#include "testing/WriteFailures.h"

#include <QFile>
#include <QTemporaryDir>

#include "testing/QtPrinters.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <memory>

using namespace vantora;
using namespace vantora::testing;

namespace {

PromptRecord prompt(int n, const char* text)
{
    PromptRecord r;
    r.number.set(numberField(n, 5));
    r.text.set(text);
    setLineEnd(r.end);
    return r;
}

// Three prompt records; the last one shortened by `cut` bytes, as files copied
// by hand sometimes end.
QByteArray promptFile(int cut)
{
    QByteArray bytes;
    for (int n = 1; n <= 3; ++n)
        bytes += recordToBytes(prompt(n, "Old text"));
    bytes.chop(cut);
    return bytes;
}

enum Fault { Injected, SizeLimit, ReadOnlyFile };

} // namespace

// A record write that fails half-way leaves the file byte for byte as it was:
// the half of the record that reached the disk is put back, and a file that had
// grown is cut back to its old end.
TEST(FailedRecordWrite, LeavesTheFileAsItWasAndSaysWhy)
{
    const QString noSpace = qt_error_string(ENOSPC);
    const QString tooLarge = qt_error_string(EFBIG);
    const QString readOnly = QStringLiteral("it is read-only.");
    const struct
    {
        const char* name;
        int cut;    // bytes missing from the last record
        int record; // the record written
        Fault fault;
        QString reason;
    } cases[] = {
        {"a record inside the file", 0, 2, Injected, noSpace},
        {"a record inside the file, read-only", 0, 2, ReadOnlyFile, readOnly},
        {"the record after the last", 0, 4, Injected, noSpace},
        {"the record after the last, disk full", 0, 4, SizeLimit, tooLarge},
        {"the shortened last record", 10, 3, Injected, noSpace},
        {"the shortened last record, disk full", 10, 3, SizeLimit, tooLarge},
        {"the first record of an empty file, disk full", 156, 1, SizeLimit, tooLarge},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("sgdec1a.dat"));
        const QByteArray before = promptFile(c.cut);
        writeFile(path, before);
        if (c.fault == ReadOnlyFile) {
            QFile::setPermissions(path, QFile::ReadOwner);
            if (runningAsRoot()) {
                QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
                continue; // root writes read-only files; the suite runs this program unprivileged
            }
        }
        FileSlots files{DataFolder(dir.path())};
        ASSERT_TRUE(files.open(1, QStringLiteral("SGDEC1A.DAT"), recordLength<PromptRecord>));
        const QByteArray record = recordToBytes(prompt(c.record, "New text that is longer"));
        bool written = true;
        if (c.fault == Injected) {
            WriteFaults::Scope fault(1);
            written = files.put(1, c.record, record);
        } else if (c.fault == SizeLimit) {
            FileSizeLimit full(before.size());
            written = files.put(1, c.record, record);
        } else {
            written = files.put(1, c.record, record);
        }
        EXPECT_FALSE(written);
        EXPECT_EQ(readFile(path), before);
        ASSERT_TRUE(files.lastError());
        EXPECT_EQ(files.lastError()->reason,
                  QStringLiteral("The catalogue file \"SGDEC1A.DAT\" cannot be written: ") + c.reason);
        EXPECT_EQ(files.lastError()->file, QStringLiteral("SGDEC1A.DAT"));

        // The next write goes through whole.
        files.clearError();
        if (c.fault != ReadOnlyFile) {
            EXPECT_TRUE(files.put(1, c.record, record));
            QByteArray after = before;
            after.replace(qsizetype(c.record - 1) * record.size(), record.size(), record);
            EXPECT_EQ(readFile(path), after);
        }
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    }
}

namespace {

QByteArray promptRun(int first, int count)
{
    QByteArray run;
    for (int n = first; n < first + count; ++n)
        run += recordToBytes(prompt(n, "Written by the run"));
    return run;
}

} // namespace

// A run of records written with one call that fails part-way: either the whole
// file is as it was, or it keeps the records of the run that reached it whole,
// and nothing else changes.
TEST(FailedRunWrite, PutsBackTheFileOrKeepsOnlyWholeRecords)
{
    const QString noSpace = qt_error_string(ENOSPC);
    const QString tooLarge = qt_error_string(EFBIG);
    const struct
    {
        const char* name;
        int cut;   // bytes missing from the last of the three records
        int first; // the run's first record
        int count; // records in the run
        Fault fault;
        int at;   // Injected: the record of the run that fails; SizeLimit: the bytes that fit more
        int kept; // records kept when whole records are kept
        QString reason;
    } cases[] = {
        {"first record of the run", 0, 2, 4, Injected, 1, 0, noSpace},
        {"a record inside the file", 0, 2, 4, Injected, 2, 1, noSpace},
        {"the first record behind the end", 0, 2, 4, Injected, 3, 2, noSpace},
        {"the last record", 0, 2, 4, Injected, 4, 3, noSpace},
        {"after the shortened last record", 10, 3, 3, Injected, 2, 1, noSpace},
        {"the shortened last record", 10, 3, 3, Injected, 1, 0, noSpace},
        {"disk full in a record behind the end", 0, 2, 4, SizeLimit, 52 + 10, 3, tooLarge},
        {"disk full within the shortened last record", 10, 3, 3, SizeLimit, 5, 0, tooLarge},
        {"disk full after the shortened last record", 10, 3, 3, SizeLimit, 10 + 51, 1, tooLarge},
    };
    for (const auto& c : cases) {
        for (const bool keepWhole : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (keepWhole ? ", keeping whole records" : ", putting back"));
            QTemporaryDir dir;
            const QString path = dir.filePath(QStringLiteral("SGDEC1A.DAT"));
            const QByteArray before = promptFile(c.cut);
            writeFile(path, before);
            FileSlots files{DataFolder(dir.path())};
            ASSERT_TRUE(files.open(1, QStringLiteral("SGDEC1A.DAT"), recordLength<PromptRecord>));
            const QByteArray run = promptRun(c.first, c.count);
            auto write = [&](int& kept) {
                return keepWhole ? files.putRunKeepingWhole(1, c.first, run, kept)
                                 : files.putRun(1, c.first, run);
            };
            int kept = -1;
            bool written = true;
            if (c.fault == Injected) {
                WriteFaults::Scope fault(c.at);
                written = write(kept);
                EXPECT_EQ(WriteFaults::count(), c.at) << "one write for each record up to the failing one";
            } else {
                FileSizeLimit full(before.size() + c.at);
                written = write(kept);
            }
            EXPECT_FALSE(written);
            const qsizetype at = qsizetype(c.first - 1) * 52;
            const qsizetype keptBytes = keepWhole ? qsizetype(c.kept) * 52 : 0;
            EXPECT_EQ(readFile(path), before.left(at) + run.left(keptBytes) + before.mid(at + keptBytes));
            if (keepWhole) {
                EXPECT_EQ(kept, c.kept);
            }
            ASSERT_TRUE(files.lastError());
            EXPECT_EQ(files.lastError()->reason,
                      QStringLiteral("The catalogue file \"SGDEC1A.DAT\" cannot be written: ") + c.reason);
            EXPECT_FALSE(files.lastError()->damaged);
        }
    }

    // Without a fault a run asks the seam once for each of its records.
    QTemporaryDir dir;
    writeFile(dir.filePath(QStringLiteral("SGDEC1A.DAT")), promptFile(0));
    FileSlots files{DataFolder(dir.path())};
    ASSERT_TRUE(files.open(1, QStringLiteral("SGDEC1A.DAT"), recordLength<PromptRecord>));
    WriteFaults::Scope counting(0);
    EXPECT_TRUE(files.putRun(1, 2, promptRun(2, 4)));
    EXPECT_EQ(WriteFaults::count(), 4);
}

// Records of several runs as one change: a run that fails takes back the runs
// written before it.
TEST(FailedRunWrite, PutAllTakesBackTheRunsBefore)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("SGDEC1A.DAT"));
    writeFile(path, promptFile(0));
    FileSlots files{DataFolder(dir.path())};
    ASSERT_TRUE(files.open(1, QStringLiteral("SGDEC1A.DAT"), recordLength<PromptRecord>));
    const QList<std::pair<int, QByteArray>> records = {
        {1, recordToBytes(prompt(1, "One"))},
        {3, recordToBytes(prompt(3, "Three"))},
        {4, recordToBytes(prompt(4, "Four"))},
        {5, recordToBytes(prompt(5, "Five"))},
    };
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        files.clearError();
        {
            WriteFaults::Scope fault(n);
            EXPECT_FALSE(files.putAll(1, records));
        }
        EXPECT_EQ(readFile(path), promptFile(0));
        ASSERT_TRUE(files.lastError());
        EXPECT_EQ(
            files.lastError()->reason,
            QStringLiteral("The catalogue file \"SGDEC1A.DAT\" cannot be written: No space left on device"));
    }
    EXPECT_TRUE(files.putAll(1, records));
    EXPECT_EQ(readFile(path), recordToBytes(prompt(1, "One")) + promptFile(0).mid(52, 52) +
                                  recordToBytes(prompt(3, "Three")) + recordToBytes(prompt(4, "Four")) +
                                  recordToBytes(prompt(5, "Five")));
}
