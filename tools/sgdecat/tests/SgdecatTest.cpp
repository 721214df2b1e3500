/*
 * Tests the sgdecat tool end to end: buildCommand turns a YAML source into catalogue data files,
 * and dumpCommand turns a data folder back into a source. Most tests go through
 * expectDumpBuildsSameFiles, which dumps a folder, builds that dump into a second folder and
 * compares every catalogue file byte for byte, so the dump must carry enough to rebuild even
 * damaged or unusual files. The build and dump helpers each run one command and capture its status
 * and error text in an Outcome. The other tests check the exact bytes of built records, the
 * command-line errors, and the line-numbered messages for bad sources.
 */
#include "catalogue/FileSlots.h"
#include "catalogue/Numbers.h"
#include "catalogue/PriceCoding.h"
#include "catalogue/Records.h"
#include "testing/CatalogueBuilder.h"
#include "tools/sgdecat/Commands.h"
#include "tools/sgdecat/RecordFormat.h"
#include "tools/sgdecat/SourceReader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <random>

using namespace vantora;
using namespace vantora::sgdecat;
using vantora::testing::readFile;
using vantora::testing::writeFile;

namespace {

// The catalogue files of a folder by their names in capitals, read from disk.
QMap<QString, QByteArray> catalogueFilesIn(const QString& folder)
{
    // The problems are collected but dropped here; a folder that cannot be read gives an empty
    // map, so the failure shows up later as a key mismatch in expectSameFiles.
    QList<Problem> problems;
    const auto image = readCatalogueFolder(folder, problems);
    return image ? image->files : QMap<QString, QByteArray>();
}

// Every file of want is in got with the same bytes, and got has no other.
void expectSameFiles(const QMap<QString, QByteArray>& want, const QMap<QString, QByteArray>& got)
{
    // Comparing the key lists first catches a file that is on only one side, and the loop then
    // names each file whose bytes differ; QMap keeps its keys sorted, so equal sets give equal
    // lists.
    EXPECT_EQ(want.keys(), got.keys());
    for (auto it = want.cbegin(); it != want.cend(); ++it)
        EXPECT_TRUE(got.value(it.key()) == it.value()) << it.key().toStdString() << " differs";
}

// The result of one command run: status is what the command returned (0 for success, 1 for a
// failed build or dump, 2 for a usage error in CommandLine) and messages holds what it wrote to
// its error stream.
struct Outcome
{
    // Tests compare this against 0 and print messages when it is not 0, so a failed run explains
    // itself in the test output.
    int status = 0;
    QString messages;
};

// Runs buildCommand with its error stream writing into the Outcome's own string, so the messages
// can be compared exactly, as BadSourcesAreReportedWithTheirLines does.
Outcome build(const QString& source, const QString& folder)
{
    Outcome run;
    QTextStream err(&run.messages);
    run.status = buildCommand(source, folder, err);
    return run;
}

// The default code page is WINDOWS-1252, the one the bad-source messages name when a source gives
// none; OtherCodePagesBothWays passes WINDOWS-1250 instead.
Outcome dump(const QString& folder, const QString& source,
             const QString& codePage = QStringLiteral("WINDOWS-1252"))
{
    Outcome run;
    QTextStream err(&run.messages);
    run.status = dumpCommand(folder, source, codePage, err);
    return run;
}

// Dumps the folder into a source and builds that into another folder: every
// catalogue file comes back byte for byte. Returns the source.
QString expectDumpBuildsSameFiles(const QString& data, const QString& work)
{
    // The originals are read before the dump so that the comparison does not depend on anything
    // the commands do to the data folder.
    const QMap<QString, QByteArray> original = catalogueFilesIn(data);
    const QString source = work + QStringLiteral("/dump.yaml");
    // The dump goes into the work folder, not the data folder, so catalogueFilesIn(data) cannot
    // pick it up.
    const Outcome d = dump(data, source);
    EXPECT_EQ(d.status, 0) << d.messages.toStdString();
    // The rebuild goes into a folder of its own, "again", so its files can be compared against the
    // originals as a separate set.
    const Outcome b = build(source, work + QStringLiteral("/again"));
    EXPECT_EQ(b.status, 0) << b.messages.toStdString();
    expectSameFiles(original, catalogueFilesIn(work + QStringLiteral("/again")));
    // The dump is returned as text so that callers can also check which plain forms it chose, as
    // OddCatalogueRoundTripIsByteExact does.
    return QString::fromUtf8(readFile(source));
}

// Replaces bytes of a file in place.
void patch(const QString& path, qsizetype at, const QByteArray& bytes)
{
    QByteArray content = readFile(path);
    // ASSERT_LE stops the patch before QByteArray::replace could run past the end, because that
    // would lengthen the file instead of overwriting bytes in place.
    ASSERT_LE(at + bytes.size(), content.size()) << path.toStdString();
    content.replace(at, bytes.size(), bytes);
    writeFile(path, content);
}

// A record of a built file, read back through the file slots.
template <class R> R recordOf(const QString& folder, const QString& name, int n)
{
    // Slot 1 holds the named file, opened with the record length of R; getRecord then reads record
    // n the way the program reads it, so the test checks the built bytes through the real reader.
    FileSlots files{DataFolder(folder)};
    files.open(1, name, recordLength<R>);
    return files.getRecord<R>(1, n);
}

} // namespace

// A dump of the shipped sample builds every file again byte for byte, and the
// sample's own source builds the files that ship.
TEST(Sgdecat, SampleRoundTripIsByteExact)
{
    QTemporaryDir dir;
    const QMap<QString, QByteArray> shipped = catalogueFilesIn(QStringLiteral(VANTORA_SAMPLE_DATA));
    // The sample must hold exactly nine files; if it were empty, the round trip below would pass
    // without checking anything.
    ASSERT_EQ(shipped.size(), 9);

    // This first half of the test checks dump and build together; the second half checks build
    // alone against the shipped bytes.
    expectDumpBuildsSameFiles(QStringLiteral(VANTORA_SAMPLE_DATA), dir.path());

    // The fresh build goes into a subfolder of dir, apart from the dump's "again" folder.
    const Outcome s = build(QStringLiteral(VANTORA_SAMPLE_SOURCE), dir.filePath(QStringLiteral("fresh")));
    ASSERT_EQ(s.status, 0) << s.messages.toStdString();
    expectSameFiles(shipped, catalogueFilesIn(dir.filePath(QStringLiteral("fresh"))));
}

// A catalogue made by another hand: zero padding, header texts of its own, a
// short translation, a language with a file missing, lower-case names and
// records the friendly form cannot say. The dump keeps them all.
TEST(Sgdecat, OddCatalogueRoundTripIsByteExact)
{
    QTemporaryDir dir;
    const QString data = dir.filePath(QStringLiteral("odd"));
    vantora::testing::CatalogueBuilder b;
    // Each setter below picks a header form that differs from what a plain build writes, and the
    // plain-form list at the end looks for each one in the dump: padding: zeros, version with a
    // trailing blank, update-marker U and list-prices LOC1LOC2.
    b.setZeroPadding(true);
    b.setVersion(QStringLiteral("9z1 "));
    b.setUpdateMarker(QLatin1Char('U'));
    b.setListSwitch(QStringLiteral("LOC1LOC2"));
    // Question 2 gets a choice with no part and the price NO STOCK, which the dump has to write as
    // price: NO STOCK.
    b.addQuestion(2, QStringLiteral("Start"),
                  {{QString(),
                    QStringLiteral("Begin"),
                    QStringLiteral("NO STOCK"),
                    QString(),
                    QStringLiteral("0"),
                    QStringLiteral("00"),
                    3,
                    {}}});
    // The second choice has the price "0.50", which the dump keeps in its quoted right-aligned
    // form "    0.50"; the first choice's 125.50 and the next 19955 appear plainly.
    b.addQuestion(3, QStringLiteral("Pick one"),
                  {{QStringLiteral("KSM-318-06ST-IN"),
                    QStringLiteral("Controller"),
                    QStringLiteral("125.50"),
                    QStringLiteral("L"),
                    QStringLiteral("1"),
                    QStringLiteral("01"),
                    19955,
                    {QStringLiteral("one"), QStringLiteral("two")}},
                   {QStringLiteral("KSM-318-TRF"),
                    QStringLiteral("Transformer"),
                    QStringLiteral("0.50"),
                    QStringLiteral("L"),
                    QStringLiteral("0"),
                    QStringLiteral("02"),
                    0,
                    {QStringLiteral("three")}},
                   {QString(),
                    QStringLiteral("Nothing"),
                    QStringLiteral("NO STOCK"),
                    QString(),
                    QStringLiteral("0"),
                    QStringLiteral("00"),
                    19995,
                    {}}},
                  QStringLiteral("PART"), QStringLiteral("Heading"));
    // Item 10 is set outside any question, so the dump has to keep an item that no choice names.
    b.setItem(10, QStringLiteral("KSM-3000 Duo-Kit Combo"), QStringLiteral("1249.00"));
    vantora::testing::LanguageTexts german;
    german.name = QStringLiteral("DEUTSCH");
    german.prompts[202] = QStringLiteral("Anfang");
    german.items[3] = QStringLiteral("Beginnen");
    german.prices[5] = QStringLiteral("115.46");
    german.descriptions[3] = QStringLiteral("zwei");
    // With 150 prompt records, fewer than the master file has, the dump writes records: 150 under
    // SGDEC1B.DAT, because the length cannot be taken from the master.
    german.promptCount = 150; // made from an older, shorter master set
    german.itemCount = 8;
    b.addLanguage(QLatin1Char('B'), german);
    vantora::testing::LanguageTexts french;
    french.name = QStringLiteral("FRANCAIS");
    b.addLanguage(QLatin1Char('C'), french);
    // Language C is written with all its files so that one of them can be removed below, leaving a
    // language with a file missing.
    b.write(data);

    QDir folder(data);
    // The lower-case name has to be found all the same; the file map is keyed by names in
    // capitals, and the rebuild writes SGDEC1B.DAT.
    ASSERT_TRUE(folder.rename(QStringLiteral("SGDEC1B.DAT"), QStringLiteral("sgdec1b.dat")));
    // The dump has to record this absence as missing: yes, so that the rebuild leaves the file out
    // again instead of creating it.
    ASSERT_TRUE(folder.remove(QStringLiteral("SGDEC3C.DAT")));
    // Stray bytes in a text, an undefined byte of the code page, a price field
    // with plain digits, a record number field of letters, a dangling next
    // question, a description line that leads to itself, a record without its
    // line end, a header count that is not the length, a trailing end-of-file mark.
    patch(folder.filePath(QStringLiteral("SGDEC2A.DAT")), 3 * 68 + 5, QByteArray("Be\0g\x81n", 6));
    // Column 58 is 5 + 53, the start of the 8-byte price field, here filled with digits that are
    // not a coded price.
    patch(folder.filePath(QStringLiteral("SGDEC2A.DAT")), 9 * 68 + 58, QByteArray("12345678"));
    // A prompt record is 52 bytes (5 + 45 + 2), so 4 * 52 is the record-number field of the fifth
    // record, which is now letters.
    patch(folder.filePath(QStringLiteral("SGDEC1A.DAT")), 4 * 52, QByteArray("ABCDE"));
    // A choice record is 46 bytes, and column 34 is the field that holds 19951 in record 7 built
    // by BuildsTextsRecordsAndLinks, the next question; 00077 names a question that does not
    // exist.
    patch(folder.filePath(QStringLiteral("SGDEC2.DAT")), 5 * 46 + 34, QByteArray("00077"));
    // A description record here is 12 bytes (5 + 5 + 2); index 3 is record 4, and writing 00004
    // into its link field makes it lead to itself.
    patch(folder.filePath(QStringLiteral("SGDEC3.DAT")), 3 * 12 + 5, QByteArray("00004"));
    // SGDEC3A records are 87 bytes (5 + 80 + 2); 2 * 87 - 2 is the line end of record 2, which
    // becomes two line feeds, so the record no longer ends in a carriage return.
    patch(folder.filePath(QStringLiteral("SGDEC3A.DAT")), 2 * 87 - 2, QByteArray("\n\n"));
    // Column 33 of the header record is the count that the dump reports as count: 99.
    patch(folder.filePath(QStringLiteral("SGDEC3A.DAT")), 33, QByteArray("00099"));
    QFile choices(folder.filePath(QStringLiteral("SGDEC2.DAT")));
    ASSERT_TRUE(choices.open(QIODevice::Append));
    // The mark is appended after the last full record, so the dump must carry it as a tail
    // ("\x1a") for the rebuild to reproduce it.
    choices.write("\x1A");
    choices.close();
    // Eleven files must still be found after the rename and the removal; the round trip would pass
    // trivially if fewer were read.
    ASSERT_EQ(catalogueFilesIn(data).size(), 11);
    const QString text = expectDumpBuildsSameFiles(data, dir.path());

    // What can be said plainly is said plainly.
    for (const char* plain :
         {"padding: zeros", "version: \"9z1 \"", "update-marker: \"U\"", "list-prices: LOC1LOC2", "A: 125.50",
          "B: 115.46", "price: \"    0.50\"", "price: NO STOCK", "text: Transformer", "part: KSM-318-06ST-IN",
          "add: 1", "next: 19955", "A: \"Be\\x00g\\x81ng\"", "SGDEC3C.DAT:\n    missing: yes",
          "SGDEC1B.DAT:\n    records: 150", "count: 99", "tail: \"\\x1a\""})
        EXPECT_TRUE(text.contains(QString::fromUtf8(plain))) << plain;
}

// Whatever bytes the files hold (torn records, no line ends, a file shorter
// than one record, control characters), the dump builds them again exactly.
TEST(Sgdecat, AnyBytesDumpAndBuildAgainExactly)
{
    // A fixed seed makes every trial the same on each run, so a failure can be reproduced.
    std::mt19937 random(20240204);
    const QList<FileId> files = catalogueFiles({QLatin1Char('A'), QLatin1Char('B')});
    // Even trials draw only from these characters (digits, blanks, a few letters and line-end
    // bytes), which makes fields that look almost valid; odd trials use any byte at all.
    const QByteArray digits("0123456789     ABLWZ\r\n");
    for (int trial = 0; trial < 12; ++trial) {
        SCOPED_TRACE(trial);
        QTemporaryDir dir;
        const QString data = dir.filePath(QStringLiteral("data"));
        QDir().mkpath(data);
        for (const FileId& file : files) {
            const int records = int(random() % 30);
            QByteArray bytes;
            // Up to 29 whole records plus 0 to 2 extra bytes, so most files end in a torn record,
            // and a file with 0 records is shorter than one record.
            for (int i = 0; i < records * file.recordLength() + int(random() % 3); ++i)
                bytes.append(trial % 2 ? char(random() % 256) : digits[random() % digits.size()]);
            writeFile(data + QLatin1Char('/') + file.name(), bytes);
        }
        // Each trial gets its own temporary folder, so nothing from one trial carries into the
        // next.
        expectDumpBuildsSameFiles(data, dir.path());
    }
}

TEST(Sgdecat, CommandLine)
{
    QTemporaryDir dir;
    struct Case
    {
        QStringList arguments;
        int status;
        QString start; // how the messages begin
    };
    // Each case gives only the start of the error text, since messages may go on with details that
    // the test does not fix.
    const QList<Case> cases{
        {{}, 2, QStringLiteral("usage: sgdecat build")},
        {{QStringLiteral("build"), QStringLiteral("only-one")}, 2, QStringLiteral("usage: sgdecat build")},
        {{QStringLiteral("build"), dir.filePath(QStringLiteral("none.yaml")),
          dir.filePath(QStringLiteral("d"))},
         1,
         QStringLiteral("sgdecat: cannot read ") + dir.filePath(QStringLiteral("none.yaml"))},
        {{QStringLiteral("dump"), dir.filePath(QStringLiteral("nowhere")),
          dir.filePath(QStringLiteral("s.yaml"))},
         1,
         dir.filePath(QStringLiteral("nowhere")) + QStringLiteral(": there is no folder ")},
        {{QStringLiteral("dump"), QStringLiteral("--codepage"), QStringLiteral("UTF-8"), dir.path(),
          dir.filePath(QStringLiteral("s.yaml"))},
         1,
         dir.path() + QStringLiteral(": The code page \"UTF-8\" is not a single-byte ANSI code page.")},
        {{QStringLiteral("dump"), dir.path(), dir.filePath(QStringLiteral("s.yaml"))},
         1,
         dir.path() + QStringLiteral(": the data folder holds no SGDEC1.DAT")},
    };
    for (const Case& c : cases) {
        QString out, err;
        QTextStream o(&out), e(&err);
        // The arguments go straight to runSgdecat without the program name, as main passes them
        // with mid(1).
        EXPECT_EQ(runSgdecat(c.arguments, o, e), c.status)
            << c.arguments.join(QLatin1Char(' ')).toStdString();
        // The stream is flushed before the string is read, otherwise text still buffered in the
        // QTextStream would be missing from err.
        e.flush();
        EXPECT_TRUE(err.startsWith(c.start)) << err.toStdString();
    }
    // No case may create the dump file: a dump that fails, for a missing folder, a bad code page
    // or a folder without SGDEC1.DAT, writes nothing.
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("s.yaml"))));
}

// Mistakes in a source are reported with their line and nothing is written.
TEST(Sgdecat, BadSourcesAreReportedWithTheirLines)
{
    const QByteArray head = "catalogue:\n  languages: [A, B]\nquestions:\n";
    struct Case
    {
        QByteArray body;
        QStringList messages;
    };
    const QList<Case> cases{
        {"  - question: 2\n    colour: red\n",
         {"5: unknown key \"colour\" in a question (known keys: question, prompt, text, heading, next, "
          "choices)"}},
        {"  - question: 2\n    text: Start\n    choices:\n      - text: Go\n        price: 12x\n",
         {"8: \"12x\" is not a price: a price is an amount with at most two decimals (125.50) or NO STOCK"}},
        {"  - question: 2\n    text: Start\n    choices:\n      - text: Go\n        price: 12.345\n",
         {"8: the price \"12.345\" has more than two decimals"}},
        {"  - question: 2\n    text: Start\n    choices:\n      - text: Go\n        price: \"   1.005\"\n",
         {"8: the price \"   1.005\" has more than two decimals"}},
        {"  - question: 2\n    text: Start\n    choices:\n      - text: "
         "Fifty-four characters are one more than the item holds\n",
         {"7: the item text is 54 characters long; its field holds 53: \"Fifty-four characters are one more "
          "than "
          "the item holds\""}},
        {"  - question: 2\n    text: {A: Start, B: \"Łódź\"}\n",
         {"5: the question text holds \"Ł\", which code page WINDOWS-1252 cannot hold"}},
        {"  - question: 2\n    text: {A: Start, F: Début}\n",
         {"5: \"F\" is not a language of this catalogue (catalogue: languages: A, B)"}},
        {"  - question: 2\n    text: Start\n    choices:\n      - text: Go\n        next: 45\n",
         {"7: next: there is no question 45"}},
        {"  - question: 2\n    text: Start\n    choices:\n      - text: Go\n        next: 19970\n",
         {"7: next: 19970 is no terminal code (19951 to 19965 and 19995 end a selection)"}},
        {"  - question: 2\n    text: Start\n    choices:\n      - item: 300\n",
         {"7: item 300 is named, but no text is given for it anywhere"}},
        {"  - question: 2\n    text: Start\n    choices:\n      - {record: 5, text: Go}\n      - {record: 5, "
         "text: "
         "Stop}\n",
         {"8: choice record 5 is given twice with different contents (lines 7 and 8)"}},
        {"  - question: 2\n    text: Start\n  - question: 2\n    text: Again\n",
         {"6: question 2 is given twice (lines 4 and 6)"}},
        {"  - question: 2\n    text: Start\n    choices:\n      - text: Go\n        text: Stop\n",
         {"8: the key \"text\" is given twice in a choice (lines 7 and 8)"}},
        {"  - question: 2\n    text: Start\n    choices:\n      - text: Go\n        picture: 7\n",
         {"8: picture is 2 characters, e.g. \"07\"; \"7\" is not"}},
        {"  - question: 2\n    text: [Start\n",
         {"6: this is not valid YAML: end of sequence flow not found"}},
        {"  - question: 3\n    text: Start\nfiles:\n  SGDEC1.DAT: {records: 2}\n",
         {"4: SGDEC1.DAT holds 2 records (files: records), but record 3 is used"}},
        // The further pages of product sheets.
        {"  - question: 2\n    text: Start\nsheets:\n  \"7\": [{heading: Data}]\n",
         {"7: a sheet is named by a picture number of 2 characters other than \"00\", e.g. \"07\"; \"7\" is "
          "not"}},
        {"  - question: 2\n    text: Start\nsheets:\n  \"07\": {heading: Data}\n",
         {"7: sheet 07 is a list of pages, each with a heading and lines"}},
        {"  - question: 2\n    text: Start\nsheets:\n  \"07\":\n    - {heading: Data, lines: Flow}\n",
         {"8: the lines of a page of sheet 07 are a list of texts"}},
        {"  - question: 2\n    text: Start\nsheets:\n  \"07\":\n    - {title: Data}\n",
         {"8: unknown key \"title\" in a page of sheet 07 (known keys: heading, lines)"}},
        {"  - question: 2\n    text: Start\n    choices:\n      - {text: Go, picture: \"07\"}\n"
         "sheets:\n  \"08\":\n    - {heading: Data, lines: [Flow]}\n",
         {"10: sheet 08 belongs to no choice: no choice has the picture number 08"}},
    };
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("bad.yaml"));
    const QString folder = dir.filePath(QStringLiteral("data"));
    for (const Case& c : cases) {
        // The same source path and data folder are reused for every case; this only works because
        // a failing build must never create the folder.
        writeFile(source, head + c.body);
        const Outcome run = build(source, folder);
        QString expected;
        for (const QString& m : c.messages)
            expected += source + QLatin1Char(':') + m + QLatin1Char('\n');
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.messages.toStdString(), expected.toStdString());
        // The folder is never created, not even empty, when a source has an error.
        EXPECT_FALSE(QDir(folder).exists()) << "nothing is written for a bad source";
    }
}

// A part that anchors name is read once however many aliases stand for it,
// also when it holds itself through an alias: neither takes time without end.
TEST(Sgdecat, PartsUsedManyTimesOrHoldingThemselvesAreReadOnce)
{
    // Twelve levels of eight aliases each: 8^12 uses of the first part.
    QByteArray manyUses = "catalogue:\n  languages: [A]\nshared:\n  l0: &l0 {text: Go}\n";
    // Level n lists level n - 1 eight times, so fully expanding level 12 would visit part l0 8^12
    // = 68,719,476,736 times; the reader has to resolve each anchor once.
    for (int level = 1; level <= 12; ++level) {
        const QByteArray previous = "*l" + QByteArray::number(level - 1);
        manyUses += "  l" + QByteArray::number(level) + ": &l" + QByteArray::number(level) + " [" +
                    QByteArrayList(8, previous).join(", ") + "]\n";
    }
    // Only l0 is taken into a choice through "<<"; the levels above are still part of the document
    // and must be read without being expanded.
    manyUses += "questions:\n  - question: 2\n    text: Start\n    choices:\n      - {<<: *l0, next: 0}\n";
    QList<Problem> problems;
    // readSource is called directly on the bytes, with no file, and returns nothing when it
    // reports a problem.
    const auto source = readSource(manyUses, problems);
    ASSERT_TRUE(source) << (problems.isEmpty() ? std::string() : problems.first().message.toStdString());
    ASSERT_EQ(source->questions.size(), 1);
    ASSERT_EQ(source->questions.first().choices.size(), 1);
    ASSERT_TRUE(source->questions.first().choices.first().item);
    EXPECT_EQ(source->questions.first().choices.first().item->text.master, QStringLiteral("Go"));

    // A shared choice that lists itself under a key of its own: the key is
    // reported as unknown where the choice takes it in.
    const QByteArray holdsItself = "catalogue:\n  languages: [A]\nshared:\n  c: &c\n    text: Go\n"
                                   "    again: [*c, *c]\nquestions:\n  - question: 2\n    text: Start\n"
                                   "    choices:\n      - {<<: *c, next: 0}\n";
    // The list is cleared so that the single expected problem is the only one checked.
    problems.clear();
    // The anchor c contains an alias to itself under "again", and reading must stop with one
    // problem instead of recursing without end.
    EXPECT_FALSE(readSource(holdsItself, problems));
    ASSERT_EQ(problems.size(), 1);
    EXPECT_TRUE(problems.first().message.contains(QStringLiteral("unknown key \"again\" in a choice")))
        << problems.first().message.toStdString();
}

// Texts are written in the code page, a text of exactly its field's width
// keeps every character, and record numbers the source leaves out are given
// out: choices in list order, descriptions in blocks of three, one record for
// items that are alike, shared parts taken with "<<".
TEST(Sgdecat, BuildsTextsRecordsAndLinks)
{
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("catalogue.yaml"));
    writeFile(source, QByteArray(R"(
catalogue:
  languages: [A, B]
shared:
  sensor: &sensor
    part: KSM-347
    text: {A: Rain sensor, B: Regensensor für Grüße}
    price: {A: 49.50, B: "45,54"}
    flag: L
questions:
  - question: 2
    text: Forty-five characters fill a prompt record up
    heading: {part: MODEL, text: Item}
    next: 3
    choices:
      - text: {A: Fifty-three characters fill the item text field up to, B: Straße}
        price: 125.5
        add: 1
        description: [One line]
      - text: Brought along
        price: NO STOCK
        next: 0
        description: [a, b, c, d]
      - *sensor
  - question: 3
    text: Again
    choices:
      - {<<: *sensor, next: 19951}
)"));
    const QString data = dir.filePath(QStringLiteral("data"));
    const Outcome run = build(source, data);
    ASSERT_EQ(run.status, 0) << run.messages.toStdString();

    // Every record is a 5-character number with blanks, then its fields, then CR LF, so the
    // expected files can be put together record by record.
    auto rec = [](int n, const QByteArray& payload) {
        return numberText(n, Padding::Blanks) + payload + "\r\n";
    };
    auto n = [](int value) { return numberText(value, Padding::Blanks); };
    // The expected price field is FN_LISTL of the right-aligned price with true, which matches
    // what build writes for a price that is given.
    auto coded = [](const char* price) { return FN_LISTL(QString::fromLatin1(price), true).toLatin1(); };

    // Record 2 is question 2 with prompt 202 and first choice record 2; question 3 has prompt 203
    // and starts at choice record 6, after the five records taken by question 2's heading and
    // three choices.
    EXPECT_EQ(readFile(data + QStringLiteral("/SGDEC1.DAT")),
              rec(1, n(0) + n(3)) + rec(2, n(202) + n(2)) + rec(3, n(203) + n(6)));
    const QByteArray blank15(15, ' ');
    // Choices follow list order: record 3 links to 4, then 5, then 0; record 3 carries add 1 as "
    // 100", next 3 and description 2; records 5 and 7 both use item 5, because the shared sensor
    // needs only one item record.
    EXPECT_EQ(readFile(data + QStringLiteral("/SGDEC2.DAT")),
              rec(1, blank15 + n(0) + " 000" + n(7) + n(0) + n(0)) +
                  rec(2, "MODEL          " + n(2) + " 000" + n(3) + n(0) + n(0)) +
                  rec(3, blank15 + n(3) + " 100" + n(4) + n(3) + n(2)) +
                  rec(4, blank15 + n(4) + " 000" + n(5) + n(0) + n(5)) +
                  rec(5, "KSM-347        " + n(5) + "L000" + n(0) + n(3) + n(0)) +
                  rec(6, blank15 + n(6) + " 000" + n(7) + n(0) + n(0)) +
                  rec(7, "KSM-347        " + n(5) + "L000" + n(0) + "19951" + n(0)));
    // Description blocks start every three records: [One line] takes record 2 (records 3 and 4
    // stay 0), [a, b, c, d] takes 5 to 8, linked 5→6→7→8→0, and record 1 holds 10.
    EXPECT_EQ(readFile(data + QStringLiteral("/SGDEC3.DAT")),
              rec(1, n(10)) + rec(2, n(0)) + rec(3, n(0)) + rec(4, n(0)) + rec(5, n(6)) + rec(6, n(7)) +
                  rec(7, n(8)) + rec(8, n(0)) + rec(9, n(0)) + rec(10, n(0)));

    // Exactly 45 and 53 characters, no blank after them; "ß", "ü" in Windows-1252.
    EXPECT_EQ(recordToBytes(recordOf<PromptRecord>(data, QStringLiteral("SGDEC1A.DAT"), 202)),
              rec(202, "Forty-five characters fill a prompt record up"));
    // Record 1 is the prompt header, which carries 203, the highest prompt written.
    EXPECT_EQ(recordToBytes(recordOf<PromptRecord>(data, QStringLiteral("SGDEC1A.DAT"), 1)),
              rec(1, "VANTORA PROMPTS             " + n(203) + "A0204       "));
    EXPECT_EQ(recordToBytes(recordOf<ItemRecord>(data, QStringLiteral("SGDEC2A.DAT"), 3)),
              rec(3, "Fifty-three characters fill the item text field up to" + coded("  125.50")));
    // Language B's text "Straße" has "ß" written as the single byte \xDF; the price comes from A,
    // since B gives none for this choice.
    EXPECT_EQ(recordToBytes(recordOf<ItemRecord>(data, QStringLiteral("SGDEC2B.DAT"), 3)),
              rec(3, QByteArray("Stra\xDF"
                                "e")
                             .leftJustified(53, ' ') +
                         coded("  125.50")));
    // The B price "45,54" is written with a point as "   45.54", right-aligned in 8 characters
    // like A's "  125.50".
    EXPECT_EQ(recordToBytes(recordOf<ItemRecord>(data, QStringLiteral("SGDEC2B.DAT"), 5)),
              rec(5, QByteArray("Regensensor f\xFCr Gr\xFC\xDF"
                                "e")
                             .leftJustified(53, ' ') +
                         coded("   45.54")));
    EXPECT_EQ(recordToBytes(recordOf<ItemRecord>(data, QStringLiteral("SGDEC2A.DAT"), 4)),
              rec(4, QByteArray("Brought along").leftJustified(53, ' ') + "NO STOCK"));
    // The item header carries 6, the highest item used (question 3's heading), and the text
    // LISTPRIC.
    EXPECT_EQ(recordToBytes(recordOf<ItemRecord>(data, QStringLiteral("SGDEC2A.DAT"), 1)),
              rec(1, QByteArray("VANTORA ITEMS").leftJustified(48, ' ') + n(6) + "LISTPRIC"));
    // The fourth description line, d, is padded with blanks to 80 characters in record 8 of
    // language B, which takes its text from A since B gives none.
    EXPECT_EQ(recordToBytes(recordOf<DescriptionRecord>(data, QStringLiteral("SGDEC3B.DAT"), 8)),
              rec(8, QByteArray("d").leftJustified(80, ' ')));
}

// Another single-byte code page: the source names it, the dump is told it.
TEST(Sgdecat, OtherCodePagesBothWays)
{
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("pl.yaml"));
    // The source names WINDOWS-1250 itself, and "Łódź" has to fit that code page, while the same
    // text is rejected under the default WINDOWS-1252 in BadSourcesAreReportedWithTheirLines.
    writeFile(source, QByteArray("catalogue:\n  codepage: WINDOWS-1250\nquestions:\n  - question: 2\n"
                                 "    text: Łódź\n"));
    const QString data = dir.filePath(QStringLiteral("data"));
    ASSERT_EQ(build(source, data).status, 0);
    // Each character of "Łódź" becomes one byte in WINDOWS-1250, so the text takes 4 of the 45
    // columns and is padded with blanks.
    EXPECT_EQ(recordToBytes(recordOf<PromptRecord>(data, QStringLiteral("SGDEC1A.DAT"), 202)),
              numberText(202, Padding::Blanks) +
                  QByteArray("\xA3\xF3"
                             "d\x9F")
                      .leftJustified(45, ' ') +
                  "\r\n");

    const QString dumped = dir.filePath(QStringLiteral("dump.yaml"));
    // The dump must be told the code page, and it writes it into the source as codepage:
    // WINDOWS-1250 so that a build of that source uses it again.
    ASSERT_EQ(dump(data, dumped, QStringLiteral("WINDOWS-1250")).status, 0);
    const QString text = QString::fromUtf8(readFile(dumped));
    EXPECT_TRUE(text.contains(QStringLiteral("codepage: WINDOWS-1250")));
    EXPECT_TRUE(text.contains(QStringLiteral("text: Łódź")));
}
