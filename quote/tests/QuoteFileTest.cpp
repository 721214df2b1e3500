/*
 * Tests the quote file's round trip, its refusals and its file handling. A fixed sample quote is
 * the base: every refusal case is the sample's own JSON with one field or one selection changed,
 * so each case breaks exactly one rule and its reason can be checked on its own. Reading is
 * checked through readQuote on bytes and through readQuoteFile on paths. Writing is checked by
 * comparing a folder's files before and after a failed write.
 */
#include "quote/QuoteFile.h"

#include "testing/CatalogueBuilder.h"
#include "testing/Privileges.h"
#include "testing/QtPrinters.h"
#include "testing/WriteFailures.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace vantora;
using namespace vantora::testing;

namespace {

// The sample keeps every limit: five of the eight quantities, one of them at the maximum 999 and
// one negative, a part code of 15 characters, and a time in whole UTC seconds, so it reads back
// equal and as version 1.
QuoteFile sampleQuote()
{
    QuoteFile q;
    q.dataVersion = QStringLiteral("0204");
    q.language = QStringLiteral("B");
    // Only the first selection carries the start flag, which is the only place the reader allows
    // it; the first two have no part code.
    q.selections = {
        {3, QString(), QStringLiteral("English"), true},
        {12, QString(), QStringLiteral("Bewässerungssteuerungen")},
        {40, QStringLiteral("KSM-318-12ST-IN"), QStringLiteral("Steuergerät, 12 Stationen, innen")}};
    q.quantities = QList<int>{1, 12, 0, -5, 999};
    q.reference = QStringLiteral("Garten Müller / Angebot 7");
    q.saved = QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7), Qt::UTC);
    return q;
}

// The sample quote's JSON with one field replaced (or removed when value is undefined).
QByteArray withField(const QString& key, const QJsonValue& value)
{
    QJsonObject o = QJsonDocument::fromJson(quoteJson(sampleQuote())).object();
    if (value.isUndefined())
        o.remove(key);
    else
        o.insert(key, value);
    return QJsonDocument(o).toJson();
}

// index must lie within the sample's three selections; selections[index] is not bounds-checked
// here.
QByteArray withSelection(int index, const QString& key, const QJsonValue& value)
{
    QJsonObject o = QJsonDocument::fromJson(quoteJson(sampleQuote())).object();
    QJsonArray selections = o.value(QStringLiteral("selections")).toArray();
    // toArray and toObject give copies, so the edited selection has to be stored back into the
    // array, and the array back into the object, before it reaches the bytes.
    QJsonObject s = selections[index].toObject();
    s.insert(key, value);
    selections[index] = s;
    o.insert(QStringLiteral("selections"), selections);
    return QJsonDocument(o).toJson();
}

} // namespace

// A quote comes back as it was written, in UTF-8 JSON; a quote without a laid
// out page has no quantities, which differs from a page whose lines are none.
TEST(QuoteFile, WrittenAndReadBack)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("müller.vqt"));
    QuoteFile withPage = sampleQuote();
    QuoteFile withoutPage = sampleQuote();
    // The three forms tell apart a quote with no laid-out page (no quantities at all) from a page
    // with no priced lines (an empty list); both must survive the round trip.
    withoutPage.quantities.reset();
    QuoteFile emptyPage = sampleQuote();
    emptyPage.quantities = QList<int>{};
    for (const QuoteFile& q : {withPage, withoutPage, emptyPage}) {
        // Every pass writes to the same path, so the second and third writes also replace an
        // existing file.
        ASSERT_EQ(writeQuoteFile(path, q), std::nullopt);
        const QuoteReading back = readQuoteFile(path);
        ASSERT_TRUE(back.quote) << back.problem.toStdString();
        EXPECT_EQ(*back.quote, q);
    }
    // These bytes are from the last pass, the empty-page quote, which still needs only version 1.
    const QByteArray bytes = readFile(path);
    EXPECT_TRUE(bytes.contains("\"format\": \"VANTORA quote\"")) << bytes.toStdString();
    EXPECT_TRUE(bytes.contains("\"version\": 1")) << "the lowest version that holds the quote";
    // The non-ASCII letter must be stored as raw UTF-8 bytes, not as a JSON escape.
    EXPECT_TRUE(bytes.contains("\"reference\": \"Garten M\xc3\xbcller / Angebot 7\""))
        << "UTF-8 as it stands";
    EXPECT_TRUE(bytes.contains("\"saved\": \"2026-03-04T05:06:07Z\""));
    // The non-ASCII file name is the only entry, so the temporary file used by writeQuoteFile was
    // renamed or removed.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("müller.vqt")})
        << "no temporary file is left beside it";
}

// Everything that is not a complete quote of a known version is refused with the reason.
TEST(QuoteFile, DamagedAndForeignBytesAreRefused)
{
    // The valid bytes serve as the base for the truncated case (its first half) and for the case
    // that breaks its UTF-8.
    const QByteArray valid = quoteJson(sampleQuote());
    struct Case
    {
        const char* name;
        QByteArray bytes;
        QString problem;
    };
    // Each problem is a substring of the full reason (checked with contains below), so some cases
    // give only its distinctive part.
    const Case cases[] = {
        {"empty", QByteArray(), QStringLiteral("the file is empty")},
        {"not JSON", QByteArray("KSM-318 x 2\n"), QStringLiteral("its text is not complete JSON")},
        {"truncated", valid.left(valid.size() / 2), QStringLiteral("its text is not complete JSON")},
        {"not UTF-8", QByteArray(valid).replace("M\xc3\xbcller", "M\xfcller"),
         QStringLiteral("its text is not complete JSON")},
        {"a list", QByteArray("[1, 2]"), QStringLiteral("the file is not a quote: it holds no JSON object")},
        {"no format", QByteArray("{}"),
         QStringLiteral("the file is not a VANTORA quote: it names no format")},
        {"another format", withField(QStringLiteral("format"), QStringLiteral("Tiled map")),
         QStringLiteral("the file is not a VANTORA quote: its format is \"Tiled map\"")},
        {"newer version", withField(QStringLiteral("version"), 2),
         QStringLiteral(
             "the quote was saved by a newer VANTORA in format version 2; this VANTORA reads version 1")},
        {"version as text", withField(QStringLiteral("version"), QStringLiteral("1")),
         QStringLiteral(
             "the quote is damaged: the field \"version\" is not a whole number from 1 to 1073741824")},
        {"no language", withField(QStringLiteral("language"), QJsonValue::Undefined),
         QStringLiteral("the quote is damaged: the field \"language\" is not a text")},
        {"language not a letter", withField(QStringLiteral("language"), QStringLiteral("b")),
         QStringLiteral("the quote is damaged: the field \"language\" is not a language letter from A to Z")},
        {"data version too long", withField(QStringLiteral("dataVersion"), QStringLiteral("02045")),
         QStringLiteral("the quote is damaged: the field \"dataVersion\" is longer than 4 characters")},
        {"selections not a list", withField(QStringLiteral("selections"), 3),
         QStringLiteral("the quote is damaged: the field \"selections\" is not a list")},
        {"record zero", withSelection(1, QStringLiteral("record"), 0),
         QStringLiteral(
             "the quote is damaged: selection 2: its choice record is not a whole number from 1 to 32767")},
        {"record beyond 16 bits", withSelection(2, QStringLiteral("record"), 32768),
         QStringLiteral(
             "the quote is damaged: selection 3: its choice record is not a whole number from 1 to 32767")},
        {"record a fraction", withSelection(2, QStringLiteral("record"), 12.5),
         QStringLiteral(
             "the quote is damaged: selection 3: its choice record is not a whole number from 1 to 32767")},
        {"part code too long", withSelection(2, QStringLiteral("part"), QStringLiteral("KSM-318-12ST-IN-X")),
         QStringLiteral("the quote is damaged: selection 3: its part code is longer than 15 characters")},
        {"start in the middle", withSelection(1, QStringLiteral("start"), true),
         QStringLiteral(
             "the quote is damaged: selection 2: only the first selection can be the start entry")},
        {"quantity out of range", withField(QStringLiteral("quantities"), QJsonArray{1, 1000}),
         QStringLiteral("the quote is damaged: quantity 2 is not a whole number from -99 to 999")},
        {"nine quantities", withField(QStringLiteral("quantities"), QJsonArray{1, 1, 1, 1, 1, 1, 1, 1, 1}),
         QStringLiteral(
             "the quote is damaged: the field \"quantities\" is not a list of at most 8 quantities")},
        {"reference with a line break",
         withField(QStringLiteral("reference"), QStringLiteral("Smith\nJones")),
         QStringLiteral(
             "the quote is damaged: the field \"reference\" holds a control character or a line break")},
        {"reference too long", withField(QStringLiteral("reference"), QString(61, QLatin1Char('x'))),
         QStringLiteral("the quote is damaged: the field \"reference\" is longer than 60 characters")},
        {"saved not a date", withField(QStringLiteral("saved"), QStringLiteral("yesterday")),
         QStringLiteral(
             "the quote is damaged: the field \"saved\" is not a date and time in UTC to the second "
             "(such as \"2026-03-04T05:06:07Z\")")},
        // A time is read only in the form the writer writes it back.
        {"saved in another zone",
         withField(QStringLiteral("saved"), QStringLiteral("2026-03-04T06:06:07+01:00")),
         QStringLiteral("the field \"saved\" is not a date and time in UTC to the second")},
        {"saved with a fraction of a second",
         withField(QStringLiteral("saved"), QStringLiteral("2026-03-04T05:06:07.250Z")),
         QStringLiteral("the field \"saved\" is not a date and time in UTC to the second")},
        {"saved in a year the writer cannot write",
         withField(QStringLiteral("saved"), QStringLiteral("9999-12-31T23:59:59-14:00")),
         QStringLiteral("the field \"saved\" is not a date and time in UTC to the second")},
        {"larger than any quote", QByteArray(QuoteFile::MaxFileSize + 1, ' '),
         QStringLiteral("the file is larger than a quote can be (1048577 bytes)")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QuoteReading r = readQuote(c.bytes);
        EXPECT_FALSE(r.quote);
        // contains rather than equality, so the reason may carry context around the expected text.
        EXPECT_TRUE(r.problem.contains(c.problem)) << r.problem.toStdString();
    }
}

TEST(QuoteFile, Reference)
{
    EXPECT_TRUE(acceptableReference(u""));
    EXPECT_TRUE(acceptableReference(QString(60, QChar(0x00e9))));
    EXPECT_FALSE(acceptableReference(QString(61, QLatin1Char('x'))));
    for (char16_t c : {u'\t', u'\r', u'\n', u'\x7f', u'\x1b', u'\u2028', u'\u2029'})
        EXPECT_FALSE(acceptableReference(QStringLiteral("A") + QChar(c) + QStringLiteral("B"))) << int(c);
}

// A file that cannot be read is refused with the system's reason.
TEST(QuoteFile, UnreadableFiles)
{
    QTemporaryDir dir;
    // A path that was never created gives a plain reason, not the system's error text.
    EXPECT_EQ(readQuoteFile(dir.filePath(QStringLiteral("gone.vqt"))).problem,
              QStringLiteral("the file does not exist"));
    EXPECT_EQ(readQuoteFile(dir.path()).problem, QStringLiteral("it is a folder"));
    // Neither a FIFO nor a device holds the reader up.
    const QString fifo = dir.filePath(QStringLiteral("pipe.vqt"));
    // The FIFO has no writer, so opening or reading it would block; the reader must refuse it by
    // its type before doing either.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // /dev/zero would never reach end of file; like the FIFO it must be refused as not a regular
    // file.
    for (const QString& path : {fifo, QStringLiteral("/dev/zero")})
        EXPECT_EQ(readQuoteFile(path).problem, QStringLiteral("it is not a regular file"))
            << path.toStdString();
    // Root can read a file whatever its permission bits, so the locked file would read as usual.
    ASSERT_FALSE(runningAsRoot()) << "file permissions count only for a test that runs without root";
    const QString locked = dir.filePath(QStringLiteral("locked.vqt"));
    writeFile(locked, quoteJson(sampleQuote()));
    // Write permission only, so the owner can no longer read it.
    ASSERT_TRUE(QFile::setPermissions(locked, QFileDevice::WriteOwner));
    // Only the prefix is fixed; the system's wording inside the parentheses varies.
    EXPECT_TRUE(readQuoteFile(locked).problem.startsWith(QStringLiteral("the file cannot be read (")))
        << readQuoteFile(locked).problem.toStdString();
}

// A quote that cannot be written leaves no file behind, and a file that was
// there stays as it was.
TEST(QuoteFile, FailedWritesLeaveNoHalfFile)
{
    ASSERT_FALSE(runningAsRoot()) << "file permissions count only for a test that runs without root";
    // The earlier content need not be a valid quote: the test compares the folder's files, never
    // parses them.
    const QByteArray earlier = QByteArray("{\"an\": \"earlier quote\"}\n");
    struct Case
    {
        const char* name;
        bool existing; // a quote file is there already
        bool readOnlyFolder;
        bool missingFolder;
        qint64 diskLimit;   // 0 = no limit
        const char* reason; // part of the reason given
    };
    const Case cases[] = {
        {"folder missing", false, false, true, 0, "No such file or directory"},
        {"read-only folder", false, true, false, 0, "Permission denied"},
        {"read-only folder over an existing file", true, true, false, 0, "Permission denied"},
        {"disk full over an existing file", true, false, false, 100, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        // The missing folder is a subfolder of the temporary folder that is never created.
        const QString folder = c.missingFolder ? dir.filePath(QStringLiteral("gone")) : dir.path();
        const QString path = folder + QStringLiteral("/quote.vqt");
        if (c.existing)
            writeFile(path, earlier);
        if (c.readOnlyFolder) {
            // 0555 lets the folder be listed and entered but not written, so no temporary file can
            // be created in it.
            ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0555), 0);
        }
        // The snapshot is taken after the setup, so it includes any earlier file that the failed
        // write must leave as it was.
        const FolderFiles before = folderFiles(dir.path());
        std::optional<QString> reason;
        if (c.diskLimit) {
            // The limit lasts only for this block, so it covers the write and nothing after it.
            FileSizeLimit full(c.diskLimit);
            reason = writeQuoteFile(path, sampleQuote());
        } else {
            reason = writeQuoteFile(path, sampleQuote());
        }
        ::chmod(QFile::encodeName(folder).constData(), 0755);
        ASSERT_TRUE(reason);
        EXPECT_TRUE(reason->contains(QLatin1String(c.reason))) << reason->toStdString();
        // Whatever the case, the reason must say something.
        EXPECT_FALSE(reason->isEmpty());
        // The same files with the same content as before: no half-written file, no stray temporary
        // file, the earlier file untouched.
        EXPECT_EQ(folderFiles(dir.path()), before);
    }
}
