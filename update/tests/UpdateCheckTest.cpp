/*
 * Tests the start-up update check, which compares each language file with the master catalogue,
 * extends short files from the master, writes a log and leaves its result in the catalogue's
 * update marker. Each case in the table builds a catalogue and may damage the written files. It
 * then runs one start and checks the log, marker, language, whether the log is shown and every
 * file byte for byte. A second start must then change nothing. The cases that need no permissions
 * run again over in-memory files and must match the disk run on both starts. Further tests pin
 * down which records an extension copies and how countLines counts lines across block sizes.
 */
#include "update/UpdateCheck.h"

#include "catalogue/MemoryFiles.h"
#include "guide/Startup.h"
#include "platform/SystemFormat.h"
#include "testing/AppFixture.h"
#include "testing/Privileges.h"
#include "testing/ScriptedDialogs.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>

#include <functional>

using namespace vantora;
using namespace vantora::testing;

namespace {

// Master record counts of the catalogue every case starts from.
constexpr int Prompts = 204;
constexpr int Items = 20;
constexpr int Descriptions = 10;

// The guide catalogue with its minimum counts raised to 204 prompts, 20 items and 10 descriptions.
// A language file with fewer records than these is one the check reports and extends.
CatalogueBuilder masterSet()
{
    CatalogueBuilder catalogue = guideCatalogue();
    catalogue.setMinimumCounts(Prompts, Items, Descriptions);
    return catalogue;
}

// German texts with two entries replaced by known strings, so a test can tell translated records
// apart from records copied out of the master.
LanguageTexts german()
{
    LanguageTexts language = germanTexts();
    language.prompts[202] = QStringLiteral("Sprache wählen");
    language.items[11] = QStringLiteral("Kabel");
    return language;
}

// Maps each regular file in the folder to its bytes, skipping subfolders. QMap keeps the names
// sorted, so two snapshots compare directly with == and their key lists line up.
QMap<QString, QByteArray> snapshot(const QString& folder)
{
    QMap<QString, QByteArray> files;
    for (const QString& name : QDir(folder).entryList(QDir::Files))
        files[name] = readFile(folder + QLatin1Char('/') + name);
    return files;
}

// One start-up over a data folder, with the update check in place.
struct Start
{
    // Wraps a plain path in a DataFolder on disk. The in-memory suite uses the other constructor.
    explicit Start(const QString& folder) : Start(DataFolder(folder)) {}
    // format, dialogs and starter are declared before program, so they are built first and already
    // exist when program's constructor receives them. Moving program above them would hand it
    // members that are not yet constructed.
    explicit Start(const DataFolder& folder)
        : program(folder, CodePage::windows1252(), format, dialogs, DriveC(folder.path()), starter)
    {
        // The whole check runs inside open(). Its outcome is copied into the plain fields below so
        // that tests can compare them.
        const StartupResult result = program.open();
        error = result.error;
        shown = result.showUpdateLog ? 1 : 0;
        log = program.updateLog();
    }
    Catalogue& catalogue() { return program.catalogue(); }
    FixedSystemFormat format;
    ScriptedDialogs dialogs;
    ProgramStarter starter;
    Program program;
    std::optional<FileError> error;
    QStringList log;
    // 1 when start-up asked for the update log window, otherwise 0. Kept as an int so a failing
    // EXPECT_EQ prints a count.
    int shown = 0;
};

// A file the check extends: its old line count and its record length.
struct Extension
{
    QString file;
    // Records in the file before the check. 0 for a file that was empty.
    int oldCount;
    // Bytes per record, used to turn record counts into byte offsets.
    int length;
};

struct Case
{
    const char* name;
    std::function<void(CatalogueBuilder&)> catalogue; // the data as written
    std::function<void(const QString&)> damage;       // changes to the written files
    QStringList log;
    // Update marker expected after the first start. "U" and "u" are the values for which the log
    // is shown; " " means nothing was updated.
    QString NDUP;
    // Working language expected after the first start; "A" is the master's own.
    QString lang;
    // Files the check grows from the master; every other file must stay byte-identical apart from
    // the master header.
    QList<Extension> extended;
    bool masterReset = false; // header positions 34 and 39 rewritten
    bool shownAgain = false;  // the next start still has something to report
    bool permissions = false; // the damage takes permissions away
};

// Lets gtest print a failing parameter by its name instead of dumping the struct's bytes.
void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

const QList<Case>& cases()
{
    // Built once on first call and shared by both parameterised suites. Fields follow Case's
    // order; trailing bools left out stay false.
    static const QList<Case> table = {
        {"NoTranslation",
         [](CatalogueBuilder&) {},
         nullptr,
         {QStringLiteral(" ")},
         QStringLiteral(" "),
         QStringLiteral("A"),
         {}},
        {"CurrentLanguage",
         [](CatalogueBuilder& c) {
             // Translation B with full counts becomes the working language, so the log lists its
             // three files without count lines and the marker stays " ".
             c.addLanguage(QLatin1Char('B'), german());
             c.setWorkingLanguage(QLatin1Char('B'));
         },
         nullptr,
         {QStringLiteral("File : SGDEC1B.DAT     DEUTSCH - Deutschlan"), QStringLiteral("File : SGDEC2B.DAT"),
          QStringLiteral("File : SGDEC3B.DAT"), QStringLiteral(" ")},
         QStringLiteral(" "),
         QStringLiteral("B"),
         {}},
        {"PromptFileTwoRecordsShort",
         [](CatalogueBuilder& c) {
             LanguageTexts language = german();
             // 202 of 204 prompt records gives the log line "Old file:  202   New file count:
             // 204", and only SGDEC1B.DAT is extended.
             language.promptCount = Prompts - 2; // its last record, 202, is translated
             c.addLanguage(QLatin1Char('B'), language);
             c.setWorkingLanguage(QLatin1Char('B'));
         },
         nullptr,
         {QStringLiteral("Updated because of Language files"), QStringLiteral(" "),
          QStringLiteral("File : SGDEC1B.DAT     DEUTSCH - Deutschlan"),
          QStringLiteral("Old file:  202   New file count:  204"), QStringLiteral(" "),
          QStringLiteral("File : SGDEC2B.DAT"), QStringLiteral("File : SGDEC3B.DAT"), QStringLiteral(" ")},
         QStringLiteral("u"),
         QStringLiteral("B"),
         {{QStringLiteral("SGDEC1B.DAT"), Prompts - 2, recordLength<PromptRecord>}}},
        {"MasterUpdateWithShortFile",
         [](CatalogueBuilder& c) {
             LanguageTexts language = german();
             // 20 - 5 = 15 items gives "Old file:  15   New file count:  20". The 'U' marker
             // additionally resets the language to "A" and leads the log with the master-update
             // lines.
             language.itemCount = Items - 5;
             c.addLanguage(QLatin1Char('B'), language);
             c.setWorkingLanguage(QLatin1Char('B'));
             c.setUpdateMarker(QLatin1Char('U'));
         },
         nullptr,
         {QStringLiteral("NEW master update from VANTORA"), QStringLiteral("Language reset to ENGLISH"),
          QStringLiteral("List Price Turned OFF"), QStringLiteral(" "),
          QStringLiteral("File : SGDEC1B.DAT     DEUTSCH - Deutschlan"), QStringLiteral("File : SGDEC2B.DAT"),
          QStringLiteral("Old file:  15   New file count:  20"), QStringLiteral(" "),
          QStringLiteral("File : SGDEC3B.DAT"), QStringLiteral(" ")},
         QStringLiteral("U"),
         QStringLiteral("A"),
         {{QStringLiteral("SGDEC2B.DAT"), Items - 5, recordLength<ItemRecord>}},
         true},
        {"OnlyAnItemFileInLowerCase",
         [](CatalogueBuilder& c) { c.addLanguage(QLatin1Char('D'), german()); },
         [](const QString& folder) {
             // Only the item file of D remains, renamed to lower case. The check still finds it
             // and logs its name in upper case. Its count is complete, so nothing is updated.
             QDir dir(folder);
             dir.remove(QStringLiteral("SGDEC1D.DAT"));
             dir.remove(QStringLiteral("SGDEC3D.DAT"));
             dir.rename(QStringLiteral("SGDEC2D.DAT"), QStringLiteral("sgdec2d.dat"));
         },
         {QStringLiteral("File : SGDEC2D.DAT"), QStringLiteral(" ")},
         QStringLiteral(" "),
         QStringLiteral("A"),
         {}},
        {"LongerFileIsOnlyLogged",
         [](CatalogueBuilder& c) {
             LanguageTexts language = german();
             // A file longer than the master, 13 against 10, is logged with its counts but not
             // shortened. It is reported again on the next start, hence shownAgain.
             language.descriptionCount = Descriptions + 3;
             c.addLanguage(QLatin1Char('B'), language);
         },
         nullptr,
         {QStringLiteral("Updated because of Language files"), QStringLiteral(" "),
          QStringLiteral("File : SGDEC1B.DAT     DEUTSCH - Deutschlan"), QStringLiteral("File : SGDEC2B.DAT"),
          QStringLiteral("File : SGDEC3B.DAT"), QStringLiteral("Old file:  13   New file count:  10"),
          QStringLiteral(" "), QStringLiteral(" ")},
         QStringLiteral("u"),
         QStringLiteral("A"),
         {},
         false,
         true},
        {"EmptyFileIsFilledFromRecordOne",
         [](CatalogueBuilder& c) {
             // Z is added first, but the log lists C before Z. The emptied SGDEC2Z.DAT has 0
             // records, so the whole master item file is copied into it.
             c.addLanguage(QLatin1Char('Z'), german());
             c.addLanguage(QLatin1Char('C'), german());
         },
         [](const QString& folder) { writeFile(folder + QStringLiteral("/SGDEC2Z.DAT"), QByteArray()); },
         {QStringLiteral("Updated because of Language files"), QStringLiteral(" "),
          QStringLiteral("File : SGDEC1C.DAT     DEUTSCH - Deutschlan"), QStringLiteral("File : SGDEC2C.DAT"),
          QStringLiteral("File : SGDEC3C.DAT"), QStringLiteral("File : SGDEC1Z.DAT     DEUTSCH - Deutschlan"),
          QStringLiteral("File : SGDEC2Z.DAT"), QStringLiteral("Old file:  0   New file count:  20"),
          QStringLiteral(" "), QStringLiteral("File : SGDEC3Z.DAT"), QStringLiteral(" ")},
         QStringLiteral("u"),
         QStringLiteral("A"),
         {{QStringLiteral("SGDEC2Z.DAT"), 0, recordLength<ItemRecord>}}},
        {"ReadOnlyFileIsReportedAndTheOthersGoOn",
         [](CatalogueBuilder& c) {
             // Prompts 202 and items 19. The prompt file is then made read-only, so its extension
             // fails and is logged, while the item file is still extended.
             LanguageTexts language = german();
             language.promptCount = Prompts - 2;
             language.itemCount = Items - 1;
             c.addLanguage(QLatin1Char('B'), language);
         },
         [](const QString& folder) {
             QFile::setPermissions(folder + QStringLiteral("/SGDEC1B.DAT"), QFileDevice::ReadOwner);
         },
         {QStringLiteral("Updated because of Language files"), QStringLiteral(" "),
          QStringLiteral("File : SGDEC1B.DAT     DEUTSCH - Deutschlan"),
          QStringLiteral("Old file:  202   New file count:  204"),
          QStringLiteral("SGDEC1B.DAT was not extended: it is read-only."), QStringLiteral(" "),
          QStringLiteral("File : SGDEC2B.DAT"), QStringLiteral("Old file:  19   New file count:  20"),
          QStringLiteral(" "), QStringLiteral("File : SGDEC3B.DAT"), QStringLiteral(" ")},
         QStringLiteral("u"),
         QStringLiteral("A"),
         {{QStringLiteral("SGDEC2B.DAT"), Items - 1, recordLength<ItemRecord>}},
         false,
         true,
         true},
        {"UnreadableFileIsReported",
         [](CatalogueBuilder& c) { c.addLanguage(QLatin1Char('B'), german()); },
         [](const QString& folder) { QFile::setPermissions(folder + QStringLiteral("/SGDEC2B.DAT"), {}); },
         {QStringLiteral("Updated because of Language files"), QStringLiteral(" "),
          QStringLiteral("File : SGDEC1B.DAT     DEUTSCH - Deutschlan"), QStringLiteral("File : SGDEC2B.DAT"),
          QStringLiteral("SGDEC2B.DAT was not checked: it cannot be read (%1).").arg(qt_error_string(EACCES)),
          QStringLiteral(" "), QStringLiteral("File : SGDEC3B.DAT"), QStringLiteral(" ")},
         QStringLiteral("u"),
         QStringLiteral("A"),
         {},
         false,
         true,
         true},
        {"MasterShorterThanItsCount",
         [](CatalogueBuilder& c) {
             // The master prompt file is cut to 203 whole records, one fewer than its count of
             // 204. The check refuses to extend SGDEC1B.DAT from it and names both counts in the
             // log.
             LanguageTexts language = german();
             language.promptCount = Prompts - 2;
             c.addLanguage(QLatin1Char('B'), language);
         },
         [](const QString& folder) {
             const QString master = folder + QStringLiteral("/SGDEC1A.DAT");
             writeFile(master, readFile(master).left((Prompts - 1) * recordLength<PromptRecord>));
         },
         {QStringLiteral("Updated because of Language files"), QStringLiteral(" "),
          QStringLiteral("File : SGDEC1B.DAT     DEUTSCH - Deutschlan"),
          QStringLiteral("Old file:  202   New file count:  204"),
          QStringLiteral("SGDEC1B.DAT was not extended: SGDEC1A.DAT holds 203 records, not 204."),
          QStringLiteral(" "), QStringLiteral("File : SGDEC2B.DAT"), QStringLiteral("File : SGDEC3B.DAT"),
          QStringLiteral(" ")},
         QStringLiteral("u"),
         QStringLiteral("A"),
         {},
         false,
         true},
    };
    return table;
}

// Carries no state. All of each test's setup comes from the Case parameter.
class UpdateCheckCase : public ::testing::TestWithParam<Case>
{
};

} // namespace

TEST_P(UpdateCheckCase, LogFilesAndMarker)
{
    const Case& c = GetParam();
    // Root can read and write files whatever their permission bits, so these cases would not see
    // the failures they expect.
    if (c.permissions) {
        ASSERT_FALSE(runningAsRoot()) << "file permissions count only for a test that runs without root";
    }
    QTemporaryDir dir;
    CatalogueBuilder catalogue = masterSet();
    c.catalogue(catalogue);
    catalogue.write(dir.path());
    if (c.damage)
        c.damage(dir.path());
    // Taken after the damage, so the expectation below starts from the files exactly as the check
    // first sees them.
    const QMap<QString, QByteArray> before = snapshot(dir.path());

    Start start(dir.path());
    // The streamed message is only built when the assertion fails, which is when error holds a
    // value to dereference.
    ASSERT_FALSE(start.error) << start.error->text().toStdString();
    EXPECT_EQ(start.log, c.log);
    EXPECT_EQ(start.catalogue().updateMarker(), c.NDUP);
    EXPECT_EQ(start.catalogue().language(), c.lang);
    const bool report = c.NDUP == QLatin1String("U") || c.NDUP == QLatin1String("u");
    EXPECT_EQ(start.shown, report ? 1 : 0);
    // Problems go into the log; no case should open a message box.
    EXPECT_TRUE(start.dialogs.messages.isEmpty());

    // Every file as it was, except the extended ones and the master header.
    QMap<QString, QByteArray> expected = before;
    // Master files 1 to 3, indexed by the digit in the extended file's name.
    const QByteArray master[] = {before.value(QStringLiteral("SGDEC1A.DAT")),
                                 before.value(QStringLiteral("SGDEC2A.DAT")),
                                 before.value(QStringLiteral("SGDEC3A.DAT"))};
    for (const Extension& e : c.extended) {
        // Character 5 of "SGDEC2B.DAT" is '2', so index 1 picks SGDEC2A.DAT.
        const QByteArray& from = master[e.file.at(5).digitValue() - 1];
        // The last old record is replaced as well. For oldCount 202, the first 201 records are
        // kept and every byte from record 202 on comes from the master. For oldCount 0, max keeps
        // 0 bytes and the file becomes a whole copy of the master.
        const qsizetype kept = qsizetype(std::max(e.oldCount - 1, 0)) * e.length;
        expected[e.file] = before.value(e.file).left(kept) + from.mid(kept);
    }
    // A master update rewrites two bytes of the master header: one becomes 'A', matching the
    // language reset, and the other a blank.
    if (c.masterReset) {
        QByteArray& header = expected[QStringLiteral("SGDEC1A.DAT")];
        header[38] = 'A';
        header[43] = ' ';
    }
    const QMap<QString, QByteArray> after = snapshot(dir.path());
    // Checked first so that an extra or missing file fails on its own rather than as a per-file
    // mismatch.
    ASSERT_EQ(after.keys(), expected.keys());
    for (const QString& name : expected.keys())
        EXPECT_EQ(after.value(name), expected.value(name)) << name.toStdString();

    // Runs on the files the first start left behind. Only cases whose findings cannot be repaired,
    // such as a longer file or a failed write, should show the log again.
    Start next(dir.path());
    ASSERT_FALSE(next.error);
    EXPECT_EQ(next.shown, c.shownAgain ? 1 : 0) << next.log.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(snapshot(dir.path()), after) << "a second start changes nothing more";
}

// Test names come from Case::name, so each case reports under its own name.
INSTANTIATE_TEST_SUITE_P(Catalogues, UpdateCheckCase, ::testing::ValuesIn(cases()),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

namespace {

class UpdateCheckInMemory : public ::testing::TestWithParam<Case>
{
};

// The cases that need no file permissions, which files in memory do not have.
QList<Case> casesWithoutPermissions()
{
    // Cases with permissions are dropped because MemoryFiles have no permissions for their damage
    // to change.
    QList<Case> result = cases();
    result.removeIf([](const Case& c) { return c.permissions; });
    return result;
}

} // namespace

TEST_P(UpdateCheckInMemory, SameAsOnDisk)
{
    const Case& c = GetParam();
    QTemporaryDir dir;
    CatalogueBuilder catalogue = masterSet();
    c.catalogue(catalogue);
    catalogue.write(dir.path());
    if (c.damage)
        c.damage(dir.path());
    // Seeded from the damaged folder, so memory and disk start from the same bytes.
    const auto memory = std::make_shared<MemoryFiles>();
    for (auto [name, bytes] : snapshot(dir.path()).asKeyValueRange())
        memory->set(name, bytes);
    // Reads back what the memory store holds now, in the same shape as snapshot(), so the two can
    // be compared.
    auto inMemory = [&] {
        QMap<QString, QByteArray> files;
        for (const QString& name : memory->names())
            files[name] = memory->bytes(name);
        return files;
    };

    // The in-memory start runs before the disk start in each round, and each changes only its own
    // store. Both stores should therefore step through the same states, with round 2 checking the
    // repeat start.
    for (int round : {1, 2}) {
        SCOPED_TRACE(round == 1 ? "first start" : "second start");
        Start mem(DataFolder(memory, dir.path()));
        Start disk(dir.path());
        ASSERT_FALSE(mem.error);
        EXPECT_EQ(mem.log, disk.log);
        EXPECT_EQ(mem.catalogue().updateMarker(), disk.catalogue().updateMarker());
        EXPECT_EQ(mem.catalogue().language(), disk.catalogue().language());
        EXPECT_EQ(mem.shown, disk.shown);
        EXPECT_EQ(inMemory(), snapshot(dir.path()));
    }
}

INSTANTIATE_TEST_SUITE_P(Catalogues, UpdateCheckInMemory, ::testing::ValuesIn(casesWithoutPermissions()),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// With 202 of 204 German prompts, the counts recorded by the check are the old ones: 202 prompts,
// while the complete item and description files report the master's 20 and 10.
TEST(UpdateCheck, ExtendedRecordsAreTheMastersAndTheLastOldOneIsOverwritten)
{
    QTemporaryDir dir;
    CatalogueBuilder catalogue = masterSet();
    LanguageTexts language = german();
    language.promptCount = Prompts - 2;
    catalogue.addLanguage(QLatin1Char('B'), language);
    catalogue.setWorkingLanguage(QLatin1Char('B'));
    catalogue.write(dir.path());

    Start start(dir.path());
    ASSERT_FALSE(start.error);
    EXPECT_EQ(start.program.updateCheck().promptLines, Prompts - 2);
    EXPECT_EQ(start.program.updateCheck().itemLines, Items);
    EXPECT_EQ(start.program.updateCheck().descriptionLines, Descriptions);
    // The guide works on the extended file: its question texts are there.
    EXPECT_EQ(start.catalogue().prompt(203).trimmed(), QStringLiteral("Select the controller family"));
    // The German text put into german() is gone, because extension overwrote the last old record
    // with the master's.
    EXPECT_EQ(start.catalogue().prompt(202).trimmed(), QStringLiteral("Please select Language"))
        << "the last old record comes from the master too";
    // Records before the overwritten one keep their translation.
    EXPECT_EQ(start.catalogue().prompt(6).trimmed(), QStringLiteral("Eine Auswahl zurück"));
}

// A CRLF pair, a lone CR or a lone LF each end one line, and trailing text without an end is one
// more line. So "a\r\r\nb" is 3: a lone CR, a CRLF, then the open "b". Block sizes 1 to 3 split
// CRLF pairs across reads; 1 << 20 reads everything at once.
TEST(UpdateCheck, LineCountReadInBlocks)
{
    const struct
    {
        QByteArray text;
        qint64 lines;
    } table[] = {
        {"", 0},
        {"a", 1},
        {"a\r\n", 1},
        {"a\r\nb", 2},
        {"a\r\nb\r\n", 2},
        {"\r\n\r\n\r\n", 3},
        {"a\nb\n", 2},
        {"a\rb", 2},
        {"a\r\r\nb", 3},
        {"\n\r", 2},
        {"a\r", 1},
        {"\r\n\r", 2},
        {"record one    \r\nrecord two    \r\nlast, no end", 3},
    };
    for (const auto& row : table) {
        for (qint64 block : {qint64(1), qint64(2), qint64(3), qint64(1) << 20}) {
            QBuffer buffer;
            buffer.setData(row.text);
            ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
            EXPECT_EQ(countLines(buffer, block), row.lines)
                << "text " << QString::fromLatin1(row.text.toPercentEncoding()).toStdString() << ", block "
                << block;
        }
    }
}

TEST(UpdateCheck, LineCountOfLongTextsInAnyBlocks)
{
    // The count as the rule says it, one byte at a time.
    auto expected = [](const QByteArray& text) {
        qint64 lines = 0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')))
                ++lines;
        }
        const bool open = !text.isEmpty() && !text.endsWith('\n') && !text.endsWith('\r');
        return lines + (open ? 1 : 0);
    };
    // Texts long enough for the wide counting paths: line ends of every kind at
    // every position, and runs of line feeds longer than a counter can hold.
    quint32 seed = 12345;
    // Fixed-seed linear congruential generator, so every run builds the same texts and a failure
    // can be repeated.
    auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return seed >> 16;
    };
    QList<QByteArray> texts;
    // Lengths just below, at and above 32 and 64 bytes, plus long texts.
    for (int length : {31, 32, 33, 64, 65, 1000, 20000}) {
        QByteArray text;
        for (int i = 0; i < length; ++i)
            text += "ab\r\n"[next() % 4];
        texts << text;
    }
    texts << QByteArray(20000, '\n') << QByteArray(20000, '\r') << QByteArray("\r\n").repeated(9000)
          << QByteArray(52, 'x').append("\r\n").repeated(400) + "tail";
    for (const QByteArray& text : texts) {
        // 17 and 33 do not divide the text lengths, so blocks end in the middle of CRLF pairs and
        // wide chunks. 1 << 20 covers a single read.
        for (qint64 block : {qint64(1), qint64(17), qint64(32), qint64(33), qint64(4096), qint64(1) << 20}) {
            QBuffer buffer;
            buffer.setData(text);
            ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
            EXPECT_EQ(countLines(buffer, block), expected(text))
                << "text of " << text.size() << " bytes, block " << block;
        }
    }
}
