// One PDF of a leading document and further PDF files: read back with the PDF
// tools of poppler-utils and qpdf.
#include "printing/PdfAssembly.h"
#include "testing/PdfFixtures.h"
#include "testing/Privileges.h"
#include "testing/WriteFailures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

using namespace vantora;
using namespace vantora::testing;
using Kind = PdfPartOutcome::Kind;

namespace {

// Two quote pages, three Alpha pages and one Bravo page: an assembly of all three holds 2 + 3 + 1
// = 6 pages, and the page texts are compared in this order.
const QStringList QuotePages{QStringLiteral("Quote page one"), QStringLiteral("Quote page two")};
const QStringList AlphaPages{QStringLiteral("Alpha sheet one"), QStringLiteral("Alpha sheet two"),
                             QStringLiteral("Alpha sheet three")};
const QStringList BravoPages{QStringLiteral("Bravo sheet")};

// Each test writes into its own temporary folder; SetUp stops the test if that folder could not be
// made. Several tests list the folder afterwards, so any file left behind shows up.
class PdfAssemblyTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_folder.isValid()); }

    QString path(const QString& name) const { return m_folder.filePath(name); }
    // If the file cannot be opened, the test is marked failed, yet the path is still returned so
    // the test can go on.
    QString write(const QString& name, const QByteArray& bytes) const
    {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }
    // A file that cannot be opened reads as empty bytes, so a missing file compares equal to an
    // empty one.
    static QByteArray read(const QString& file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The texts of every page of a PDF, one entry a page.
    static QStringList pageTexts(const QString& file)
    {
        QStringList texts;
        // Pages are asked for from 1 up to the count pdfPageCount gives.
        for (int page = 1; page <= pdfPageCount(file); ++page)
            texts.append(pdfPageText(file, page));
        return texts;
    }

private:
    QTemporaryDir m_folder;
};

} // namespace

TEST_F(PdfAssemblyTest, TheLeadingDocumentThenEveryPartWholeEachWithItsBookmark)
{
    // A part has a bookmark title, a file path and bytes. Alpha is given as a file, while Bravo
    // has an empty path and is given by its bytes.
    const QList<PdfPart> parts{
        {QStringLiteral("KSM-318-12ST-IN ProLine 318 controller"),
         write(QStringLiteral("alpha.pdf"), textPdf(AlphaPages)),
         {}},
        {QStringLiteral("KSM-382 Durchflusssensor, 1 1/2 Zoll, groß"), QString(), textPdf(BravoPages)},
    };
    const QString out = path(QStringLiteral("quote with sheets.pdf"));
    const PdfAssembly result = writeAssembledPdf(textPdf(QuotePages), QStringLiteral("Quote"), parts, out);

    ASSERT_TRUE(result.written) << result.error.toStdString();
    EXPECT_EQ(result.pages, 6);
    ASSERT_EQ(result.parts.size(), 2);
    for (const PdfPartOutcome& part : result.parts) {
        EXPECT_TRUE(part.included());
        EXPECT_FALSE(part.assemblyForbidden);
    }
    EXPECT_EQ(result.parts[0].pages, 3);
    EXPECT_EQ(result.parts[1].pages, 1);

    EXPECT_EQ(pdfPageCount(out), 6);
    EXPECT_EQ(pageTexts(out), QuotePages + AlphaPages + BravoPages);
    // Each bookmark points at the first page of its document: Quote at 1, Alpha after the 2 quote
    // pages at 3, and Bravo after 2 + 3 pages at 6.
    EXPECT_EQ(pdfBookmarks(out),
              (QList<PdfBookmark>{{QStringLiteral("Quote"), 1},
                                  {QStringLiteral("KSM-318-12ST-IN ProLine 318 controller"), 3},
                                  {QStringLiteral("KSM-382 Durchflusssensor, 1 1/2 Zoll, groß"), 6}}));
    const PdfCheck check = qpdfCheck(out);
    EXPECT_TRUE(check.clean) << check.output.toStdString();

    // The same input gives the same bytes.
    const QString again = path(QStringLiteral("again.pdf"));
    // The second write of identical input must match byte for byte, so nothing in the output may
    // vary between runs.
    ASSERT_TRUE(writeAssembledPdf(textPdf(QuotePages), QStringLiteral("Quote"), parts, again).written);
    EXPECT_EQ(read(again), read(out));
}

// Every part that cannot be read whole is left out and said why; a part whose
// owner forbids assembly goes in, and that is said too. The rest is one whole PDF.
TEST_F(PdfAssemblyTest, PartsThatCannotBeReadWholeAreLeftOutWithTheirReason)
{
    const QString alpha = write(QStringLiteral("alpha.pdf"), textPdf(AlphaPages));
    const QString bravo = write(QStringLiteral("bravo.pdf"), textPdf(BravoPages));
    const QByteArray alphaBytes = read(alpha);
    // runQpdf gives an empty string when qpdf succeeds. password.pdf needs the user password
    // "user" to be opened.
    ASSERT_EQ(
        runQpdf({QStringLiteral("--encrypt"), QStringLiteral("user"), QStringLiteral("owner"),
                 QStringLiteral("256"), QStringLiteral("--"), alpha, path(QStringLiteral("password.pdf"))}),
        QString());
    // restricted.pdf has an empty user password, so it opens, but its owner settings forbid
    // assembly.
    ASSERT_EQ(runQpdf({QStringLiteral("--encrypt"), QString(), QStringLiteral("owner"), QStringLiteral("256"),
                       QStringLiteral("--assemble=n"), QStringLiteral("--"), bravo,
                       path(QStringLiteral("restricted.pdf"))}),
              QString());
    // A folder whose name ends in .pdf: the path exists but is not a file.
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("folder.pdf"))));
    const QString unreadable = write(QStringLiteral("unreadable.pdf"), alphaBytes);
    // With no permission bits at all, the file exists but cannot be opened; the end of the test
    // gives the owner read and write back.
    ASSERT_TRUE(QFile::setPermissions(unreadable, {}));

    struct Case
    {
        const char* name;
        QString file;
        Kind kind;
        bool forbidden = false;
    };
    // The truncated case keeps the first half of Alpha's bytes, and the short one drops its last
    // 30 bytes. Both are Damaged, like text and empty files. Only "whole" and "owner restrictions"
    // go into the output.
    QList<Case> cases{
        {"whole", alpha, Kind::Included},
        {"missing", path(QStringLiteral("missing.pdf")), Kind::Missing},
        {"truncated", write(QStringLiteral("truncated.pdf"), alphaBytes.left(alphaBytes.size() / 2)),
         Kind::Damaged},
        {"cut short at the end", write(QStringLiteral("short.pdf"), alphaBytes.chopped(30)), Kind::Damaged},
        {"not a PDF", write(QStringLiteral("text.pdf"), "Technical data: see page 2.\n"), Kind::Damaged},
        {"empty", write(QStringLiteral("empty.pdf"), QByteArray()), Kind::Damaged},
        {"user password", path(QStringLiteral("password.pdf")), Kind::Password},
        {"owner restrictions", path(QStringLiteral("restricted.pdf")), Kind::Included, true},
        {"a folder", path(QStringLiteral("folder.pdf")), Kind::Unreadable},
    };
    // Root can read the file whatever its permission bits, so this case is added only for other
    // users.
    if (!runningAsRoot())
        cases.append({"no permission to read", unreadable, Kind::Unreadable});
    QList<PdfPart> parts;
    // Each case's name is its bookmark title; the bytes are empty because the part is given by its
    // file.
    for (const Case& c : cases)
        parts.append({QString::fromLatin1(c.name), c.file, {}});

    const QString out = path(QStringLiteral("out.pdf"));
    const PdfAssembly result = writeAssembledPdf(textPdf(QuotePages), QStringLiteral("Quote"), parts, out);
    ASSERT_TRUE(result.written) << result.error.toStdString();
    ASSERT_EQ(result.parts.size(), cases.size());
    for (qsizetype i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(int(result.parts[i].kind), int(cases[i].kind));
        EXPECT_EQ(result.parts[i].assemblyForbidden, cases[i].forbidden);
        // Only an Unreadable part carries a detail; every other outcome leaves it empty.
        EXPECT_EQ(result.parts[i].detail.isEmpty(), cases[i].kind != Kind::Unreadable);
    }

    EXPECT_EQ(pageTexts(out), QuotePages + AlphaPages + BravoPages);
    // Of all the parts, only Alpha (3 pages) and the restricted Bravo (1 page) go in, so their
    // bookmarks fall at 3 and 6.
    EXPECT_EQ(pdfBookmarks(out), (QList<PdfBookmark>{{QStringLiteral("Quote"), 1},
                                                     {QStringLiteral("whole"), 3},
                                                     {QStringLiteral("owner restrictions"), 6}}));
    const PdfCheck check = qpdfCheck(out);
    EXPECT_TRUE(check.clean) << check.output.toStdString();
    // The restricted part was encrypted, but the assembled file must not be.
    EXPECT_TRUE(check.output.contains(QStringLiteral("File is not encrypted"))) << check.output.toStdString();
    QFile::setPermissions(unreadable, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

TEST_F(PdfAssemblyTest, WithoutAWholeLeadingDocumentNothingIsWritten)
{
    const QByteArray quote = textPdf(QuotePages);
    const QList<PdfPart> parts{{QStringLiteral("Alpha"), QString(), textPdf(AlphaPages)}};
    // The leading document is cut to half its bytes or is no PDF at all. Both must fail before
    // anything appears at the output path.
    for (const QByteArray& leading : {quote.left(quote.size() / 2), QByteArray("not a PDF")}) {
        const QString out = path(QStringLiteral("out.pdf"));
        const PdfAssembly result = writeAssembledPdf(leading, QStringLiteral("Quote"), parts, out);
        EXPECT_FALSE(result.written);
        EXPECT_TRUE(result.error.startsWith(out + QStringLiteral(" could not be written: ")))
            << result.error.toStdString();
        EXPECT_FALSE(QFileInfo::exists(out));
    }
    // The folder must stay empty: no temporary file is left behind either.
    EXPECT_EQ(QDir(path(QString())).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
}

// A full disk or a folder that is not there: the file is not written, an old
// file stays as it was, no temporary file is left, and the reason is given.
TEST_F(PdfAssemblyTest, AFileThatCannotBeWrittenLeavesNothingAndTheOldFile)
{
    const QString old = write(QStringLiteral("quote.pdf"), "old");
    const QList<PdfPart> parts{{QStringLiteral("Alpha"), QString(), textPdf(AlphaPages)}};
    const QByteArray quote = textPdf(QuotePages);
    // The first path is an existing file holding "old"; the second lies in a folder that does not
    // exist.
    for (const QString& out : {old, path(QStringLiteral("no such folder/quote.pdf"))}) {
        SCOPED_TRACE(out.toStdString());
        PdfAssembly result;
        {
            // The limit holds only inside this block, so the checks below run without it.
            const FileSizeLimit full(1000); // less than the PDF
            result = writeAssembledPdf(quote, QStringLiteral("Quote"), parts, out);
        }
        EXPECT_FALSE(result.written);
        EXPECT_TRUE(result.error.startsWith(out + QStringLiteral(" could not be written: ")))
            << result.error.toStdString();
        // The error must be longer than the prefix plus one character, so some reason follows the
        // colon.
        EXPECT_GT(result.error.size(), (out + QStringLiteral(" could not be written: .")).size())
            << "a reason";
    }
    EXPECT_EQ(read(old), "old");
    // Only the old file may remain, unchanged.
    EXPECT_EQ(QDir(path(QString())).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
              QStringList{QStringLiteral("quote.pdf")});
}

namespace {

// Takes what is written and keeps only its count.
class CountingDevice final : public QIODevice
{
public:
    // The device is opened for writing at once, so the assembly's writes are accepted. readData
    // returns -1 because reading is not supported.
    CountingDevice() { open(QIODevice::WriteOnly); }
    qint64 count = 0;

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64 length) override
    {
        count += length;
        return length;
    }
};

// The memory the process holds now, and the most it has held, in bytes.
qint64 residentNow()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    // The second field of statm is the resident size in pages; it is multiplied by the page size.
    // The result is -1 if the file cannot be opened, and 0 if the field is missing.
    return statm.readAll().split(' ').value(1).toLongLong() * sysconf(_SC_PAGESIZE);
}
qint64 residentPeak()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // On Linux, ru_maxrss is the peak resident size in kilobytes, so it is multiplied by 1024 to
    // give bytes.
    return qint64(usage.ru_maxrss) * 1024;
}

} // namespace

// Twenty sheets of 5 MB each: their data goes through, one stream at a time,
// without the assembly holding more than a few times the largest sheet (the
// PDF library's writer holds the stream it writes, about four times its size
// at the peak).
TEST_F(PdfAssemblyTest, LargeSheetsAreNotHeldInMemory)
{
#if defined(__SANITIZE_ADDRESS__)
    // This check covers GCC, which defines __SANITIZE_ADDRESS__; clang is detected through
    // __has_feature below.
    GTEST_SKIP() << "AddressSanitizer keeps freed memory in quarantine: the peak says nothing here";
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    GTEST_SKIP() << "AddressSanitizer keeps freed memory in quarantine: the peak says nothing here";
#endif
#endif
    // 5 << 20 is 5,242,880 bytes, five mebibytes.
    constexpr qint64 SheetBytes = 5 << 20;
    const QString sheet = path(QStringLiteral("large.pdf"));
    ASSERT_TRUE(writeLargePdf(sheet, SheetBytes, QStringLiteral("Large sheet")));
    ASSERT_GE(QFileInfo(sheet).size(), SheetBytes);
    QList<PdfPart> parts;
    // The same file serves as all twenty parts, so only one large file is needed on disk.
    for (int i = 1; i <= 20; ++i)
        parts.append({QStringLiteral("Sheet %1").arg(i), sheet, {}});
    const QByteArray quote = textPdf(QuotePages);

    // Output goes to a counting device, so the written PDF itself takes no memory.
    CountingDevice output;
    const qint64 before = residentNow();
    const PdfAssembly result = assemblePdf(quote, QStringLiteral("Quote"), parts, output);
    const qint64 peak = residentPeak();

    ASSERT_TRUE(result.written) << result.error.toStdString();
    // The 2 quote pages plus twenty one-page parts make 22 pages.
    EXPECT_EQ(result.pages, 22);
    // More than 20 × 5 MiB was written, so every part's data really passed through.
    EXPECT_GT(output.count, 20 * SheetBytes);
    ASSERT_GT(before, 0);
    // The growth allowed is below 5 × 5 MiB = 25 MiB, against more than 100 MiB written.
    EXPECT_LT(peak - before, 5 * SheetBytes)
        << "held " << (peak - before) / 1024 << " kB above the " << before / 1024 << " kB before";
}
