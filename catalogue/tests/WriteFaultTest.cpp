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
    const QString noSpace = QStringLiteral("No space left on device");
    const QString tooLarge = QStringLiteral("File too large");
    const QString readOnly = QStringLiteral("it is read-only.");
    const struct
    {
        const char* name;
        int cut;     // bytes missing from the last record
        int record;  // the record written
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
