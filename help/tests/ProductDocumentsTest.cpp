/*
 * Tests ProductDocuments through a whole Program: the breadth-first search of a folder that stands
 * for drive C:, the keeping of the Reader's path in records 199 and 200 of the master prompt file,
 * and reading it back at the next start. They also cover starting the Reader with the document, a
 * remembered Reader that is gone, and records that cannot be written. The Documents helper owns a
 * temporary folder holding the data and drive folders, and rebuilds the Program over the files as
 * they are, so a restart shows what was stored. Notices are caught through noticeChanged, and a
 * started Reader leaves a record file that the test waits for.
 */
#include "help/ProductDocuments.h"

#include "catalogue/WriteFaults.h"

#include "app/Program.h"
#include "help/tests/DocumentsFixture.h"
#include "platform/ProgramStarter.h"
#include "platform/SystemFormat.h"
#include "testing/Privileges.h"
#include "testing/ScriptedDialogs.h"
#include "testing/Unavailable.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace vantora;
using namespace vantora::testing;

namespace {

// The program over a data folder and a folder standing for drive C:. The names
// of both may hold blanks and shell characters.
class Documents
{
public:
    explicit Documents(const QString& dataName = QStringLiteral("data"),
                       const QString& driveName = QStringLiteral("drive_c"))
        : data(tmp.filePath(dataName)), drive(tmp.filePath(driveName)),
          record(tmp.filePath(QStringLiteral("started.txt")))
    {
        // The drive folder exists even with nothing on it, so the search has a root to list.
        QDir().mkpath(drive);
    }

    void start(const CatalogueBuilder& catalogue)
    {
        catalogue.write(data);
        restart();
    }
    // A fresh start of the program over the files as they are.
    void restart()
    {
        // Cleared first, because it points into the Program that the next line replaces and
        // destroys.
        documents = nullptr;
        program =
            std::make_unique<Program>(data, CodePage::windows1252(), format, dialogs, DriveC(drive), starter);
        ASSERT_FALSE(program->start().error);
        documents = &program->documents();
        // The connection belongs to this Program's documents object and goes with it. Notices are
        // kept untrimmed, so they end in CR LF.
        QObject::connect(documents, &ProductDocuments::noticeChanged, [this] {
            if (documents->noticeVisible())
                notices << documents->noticeText();
        });
    }
    // OPNDOC for the choice selected in the guide.
    void open() { program->openDocument(); }
    const QString& readerPath() { return program->catalogue().readerPath(); }
    QString onDrive(const QString& relative) const { return drive + QLatin1Char('/') + relative; }
    QString inData(const QString& relative) const { return data + QLatin1Char('/') + relative; }
    // Waits up to 30 seconds for the Reader's record, then deletes it so a later start can be told
    // apart from this one; the result is empty when no Reader ran.
    QByteArray started()
    {
        const QByteArray recorded = waitForRecord(record);
        QFile::remove(record);
        return recorded;
    }

    QTemporaryDir tmp;
    QString data, drive, record;
    FixedSystemFormat format;
    ScriptedDialogs dialogs;
    ProgramStarter starter;
    std::unique_ptr<Program> program;
    ProductDocuments* documents = nullptr;
    QStringList notices; // Text9 whenever the notice panel was shown
};

// A master prompt record: five columns of number, 45 of text, then CR LF, 52 bytes in all.
QByteArray promptRecord(int n, const QByteArray& text)
{
    return QByteArray::number(n).rightJustified(5, ' ') + text.leftJustified(45, ' ') + "\r\n";
}

// Overwrites each given record, record n starting at byte (n − 1) × length.
QByteArray withRecords(QByteArray file, const QMap<int, QByteArray>& records, int length)
{
    for (auto it = records.cbegin(); it != records.cend(); ++it)
        file.replace(qsizetype(it.key() - 1) * length, length, it.value());
    return file;
}

} // namespace

TEST(ProductDocuments, SearchesDriveCBreadthFirstByName)
{
    struct Case
    {
        const char* what;
        QStringList files; // on drive C:
        QString found;     // GOTIT; empty = none
    };
    // A shallower match wins over a deeper one whatever the names. Folders of one level are
    // searched in listing order without regard to case (A, a2, b). The cases match names that
    // begin with AcroRd and end in .exe in any case. Entries whose names begin with a dot are not
    // searched. The path found takes the "C:\" form with backslashes.
    const Case cases[] = {
        {"found at depth",
         {QStringLiteral("WINDOWS/SYSTEM/acrord32.dll"),
          QStringLiteral("Program Files/Adobe/Acrobat 4.0/Reader/AcroRd32.exe")},
         QStringLiteral("C:\\Program Files\\Adobe\\Acrobat 4.0\\Reader\\AcroRd32.exe")},
        {"a shallower one first",
         {QStringLiteral("A/B/C/acrord32.exe"), QStringLiteral("Z/ACRORD.EXE")},
         QStringLiteral("C:\\Z\\ACRORD.EXE")},
        {"first in listing order, without regard to case",
         {QStringLiteral("b/AcroRd32.exe"), QStringLiteral("a2/AcroRd.exe"),
          QStringLiteral("A/AcroRd40.EXE")},
         QStringLiteral("C:\\A\\AcroRd40.EXE")},
        {"names that do not match, hidden entries",
         {QStringLiteral("ACRORD.EXE.BAK"), QStringLiteral("MyAcroRd32.exe"), QStringLiteral("AcroRd32.ex"),
          QStringLiteral("Reader/AcroRd32.dll"), QStringLiteral(".Adobe/AcroRd32.exe")},
         QString()},
        {"an empty drive", {}, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Documents p;
        for (const QString& file : c.files)
            placeFile(p.onDrive(file));
        p.start(documentsCatalogue());
        const QByteArray before = readFile(p.inData(QStringLiteral("SGDEC1A.DAT")));

        p.open();
        EXPECT_EQ(p.documents->GOTIT, c.found);
        EXPECT_EQ(p.readerPath(), c.found);
        EXPECT_FALSE(p.documents->noticeVisible());
        // With nothing found, only the Finding notice shows, one question-icon message is given
        // and the master prompt file is not written; a path that is found is instead checked again
        // after a fresh start.
        if (c.found.isEmpty()) {
            EXPECT_EQ(p.notices, QStringList{QStringLiteral("Finding Acrobat Reader\r\n")});
            ASSERT_EQ(p.dialogs.messages.size(), 1);
            EXPECT_EQ(p.dialogs.messages[0].text, QStringLiteral("Can NOT find Acrobat Reader"));
            EXPECT_EQ(p.dialogs.messages[0].icon, MessageIcon::Question);
            EXPECT_EQ(readFile(p.inData(QStringLiteral("SGDEC1A.DAT"))), before);
        } else {
            p.restart();
            EXPECT_EQ(p.readerPath(), c.found) << "remembered for the next start";
        }
    }
}

TEST(ProductDocuments, SearchSkipsUnreadableFoldersAndLinkLoops)
{
    // Root reads a folder without permissions, so the locked Reader would be found first.
    if (runningAsRoot())
        return skipOrFail(QStringLiteral("root reads every folder"));
    Documents p;
    placeFile(p.onDrive(QStringLiteral("locked/AcroRd32.exe")));
    placeFile(p.onDrive(QStringLiteral("zz/deep/AcroRd32.exe")));
    // The links under loop lead back to the root, to loop itself and to zz, all folders the queue
    // already holds, and one leads nowhere. The locked folder is queued, but its Reader stays
    // unseen, so the deeper one in zz is found.
    QDir().mkpath(p.onDrive(QStringLiteral("loop")));
    ASSERT_TRUE(QFile::link(QStringLiteral(".."), p.onDrive(QStringLiteral("loop/again"))));
    ASSERT_TRUE(QFile::link(QStringLiteral("."), p.onDrive(QStringLiteral("loop/self"))));
    ASSERT_TRUE(QFile::link(QStringLiteral("../zz"), p.onDrive(QStringLiteral("loop/to zz"))));
    ASSERT_TRUE(QFile::link(QStringLiteral("nowhere"), p.onDrive(QStringLiteral("loop/broken"))));
    ASSERT_TRUE(QFile::setPermissions(p.onDrive(QStringLiteral("locked")), QFileDevice::Permissions()));
    p.start(documentsCatalogue());

    p.documents->FNDACRO();
    QFile::setPermissions(p.onDrive(QStringLiteral("locked")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(p.documents->GOTIT, QStringLiteral("C:\\zz\\deep\\AcroRd32.exe"));
    EXPECT_EQ(p.documents->List10, (QStringList{QStringLiteral("C:\\"), QStringLiteral("C:\\locked\\"),
                                                QStringLiteral("C:\\loop\\"), QStringLiteral("C:\\zz\\"),
                                                QStringLiteral("C:\\zz\\deep\\")}))
        << "every folder is searched once, however many links lead to it";

    // Without a Reader the search ends all the same.
    QFile::remove(p.onDrive(QStringLiteral("zz/deep/AcroRd32.exe")));
    QFile::remove(p.onDrive(QStringLiteral("locked/AcroRd32.exe")));
    p.restart();
    p.documents->FNDACRO();
    // With no Reader, the queue holds the same five folders and GOTIT stays empty: the search ends
    // instead of following the link loops.
    EXPECT_EQ(p.documents->GOTIT, QString());
    EXPECT_EQ(p.documents->List10.size(), 5);
}

TEST(ProductDocuments, PathKeptInRecords199And200OfTheMasterPromptFile)
{
    // Paths are "C:\" plus a folder of F's plus "\AcroRd32.exe", 16 characters besides the folder,
    // with at most one blank at a 1-based position in the whole path.
    struct Case
    {
        int length;    // of the whole path
        int blankAt;   // position of a blank in the path, 0 = none
        int firstPart; // characters in record 199; 0 = not stored
    };
    // Paths of 41 and 85 characters split as 40 and the rest, 85 filling both records (40 + 45). A
    // blank at position 40 would end record 199 and be trimmed, so 41 characters go there. A blank
    // at 41 would begin record 200, so 39 go into 199. A path of 91 characters is not stored and
    // gets one message naming it.
    const Case cases[] = {
        {40, 0, 40},                             // record 200 is emptied
        {41, 0, 40},  {85, 0, 40}, {60, 40, 41}, // a blank at the join would be lost: split after it
        {60, 41, 39}, {91, 0, 0},                // does not fit: used for this run only
    };
    for (const Case& c : cases) {
        // The trace label is length × 100 + blank position, e.g. 6040 for a 60-character path with
        // a blank at 40.
        SCOPED_TRACE(c.length * 100 + c.blankAt);
        // "C:\" + folder + "\AcroRd32.exe"
        QString folder(c.length - 16, QLatin1Char('F'));
        if (c.blankAt)
            folder[c.blankAt - 4] = QLatin1Char(' ');
        const QString path = QStringLiteral("C:\\") + folder + QStringLiteral("\\AcroRd32.exe");
        ASSERT_EQ(path.size(), c.length);

        Documents p;
        placeFile(p.onDrive(folder + QStringLiteral("/AcroRd32.exe")));
        CatalogueBuilder catalogue = documentsCatalogue();
        // Record 200 starts with stale text that a shorter path must clear; working language B
        // shows that the path goes into the master file and not into B's.
        catalogue.setPrompt(200, QStringLiteral("stale rest of an older path"));
        LanguageTexts german;
        german.name = QStringLiteral("DEUTSCH");
        catalogue.addLanguage(QLatin1Char('B'), german);
        catalogue.setWorkingLanguage(QLatin1Char('B'));
        p.start(catalogue);
        const QByteArray master = readFile(p.inData(QStringLiteral("SGDEC1A.DAT")));
        const QByteArray german1 = readFile(p.inData(QStringLiteral("SGDEC1B.DAT")));

        p.documents->FNDACRO();
        EXPECT_EQ(p.readerPath(), path);
        EXPECT_EQ(readFile(p.inData(QStringLiteral("SGDEC1B.DAT"))), german1)
            << "the working language's file";
        if (c.firstPart == 0) {
            EXPECT_EQ(readFile(p.inData(QStringLiteral("SGDEC1A.DAT"))), master);
            ASSERT_EQ(p.dialogs.messages.size(), 1);
            EXPECT_TRUE(p.dialogs.messages[0].text.contains(path));
            continue;
        }
        // The path is plain ASCII, so its Latin-1 bytes are the record bytes.
        const QByteArray bytes = path.toLatin1();
        EXPECT_EQ(readFile(p.inData(QStringLiteral("SGDEC1A.DAT"))),
                  withRecords(master,
                              {{199, promptRecord(199, bytes.left(c.firstPart))},
                               {200, promptRecord(200, bytes.mid(c.firstPart))}},
                              52));
        EXPECT_TRUE(p.dialogs.messages.isEmpty());
        p.restart();
        EXPECT_EQ(p.readerPath(), path) << "read back at the next start";
    }
}

TEST(ProductDocuments, ReaderPathWithALineBreakIsUsedButNotKept)
{
    // The record cannot hold the path as it is: the Reader serves this run only.
    for (const QString& folder : {QStringLiteral("Acro\r\nbat"), QStringLiteral("Acro\tbat")}) {
        Documents p;
        placeFile(p.onDrive(folder + QStringLiteral("/AcroRd32.exe")));
        p.start(documentsCatalogue());
        const QByteArray master = readFile(p.inData(QStringLiteral("SGDEC1A.DAT")));
        p.documents->FNDACRO();
        EXPECT_EQ(p.readerPath(), QStringLiteral("C:\\") + folder + QStringLiteral("\\AcroRd32.exe"));
        EXPECT_EQ(readFile(p.inData(QStringLiteral("SGDEC1A.DAT"))), master);
        EXPECT_EQ(p.dialogs.messages.size(), 1);
    }
}

TEST(ProductDocuments, ReaderStartedWithTheDocumentAsOneArgument)
{
    // Blanks and shell characters in every path: a shell would split them or run
    // the command inside.
    Documents p(QStringLiteral("Guide data; $(touch INJECTED) & 'x'"),
                QStringLiteral("drive c`touch INJECTED`"));
    // Every path here holds blanks, quotes, ";", "&", "$(...)" or backticks; run through a shell,
    // one of them would make an INJECTED file, which injectedAnywhere looks for afterwards.
    const QString readerFolder = QStringLiteral("Program Files/Adobe & Co; $(touch INJECTED)/Reader");
    placeReader(p.onDrive(readerFolder + QStringLiteral("/AcroRd32.exe")), p.record);
    p.start(documentsCatalogue());
    // The document is placed in lower case, although the program names it ".\SGDEBMP\SGDE07.PDF";
    // the record shows that the lower-case file is the one the Reader gets.
    placeFile(p.inData(QStringLiteral("sgdebmp/sgde07.pdf")), "%PDF-1.4\n");
    ASSERT_EQ(p.program->guide().currentQuestion, DocumentsQuestion);

    p.program->guide().clickChoice(0);
    p.open();
    const QString reader =
        QStringLiteral("C:\\Program Files\\Adobe & Co; $(touch INJECTED)\\Reader\\AcroRd32.exe");
    EXPECT_EQ(p.readerPath(), reader);
    EXPECT_EQ(p.notices, (QStringList{QStringLiteral("Finding Acrobat Reader\r\n"),
                                      QStringLiteral("Loading Acrobat Reader\r\n")}));
    EXPECT_FALSE(p.documents->noticeVisible());
    EXPECT_TRUE(p.dialogs.messages.isEmpty());
    // One argument and the data folder as working folder: no path was split at its blanks.
    EXPECT_EQ(p.started(), "1\n" + p.inData(QStringLiteral("sgdebmp/sgde07.pdf")).toUtf8() + "\n" +
                               p.data.toUtf8() + "\n");
    EXPECT_FALSE(injectedAnywhere(p.tmp.path()));

    // Known now: no second search. A choice without document does nothing.
    p.notices.clear();
    // Choice 1 has picture number 00, so nothing is shown or started.
    p.program->guide().clickChoice(1);
    p.open();
    EXPECT_TRUE(p.notices.isEmpty());
    EXPECT_TRUE(p.dialogs.messages.isEmpty());

    // A document that is missing is named.
    p.program->guide().clickChoice(2);
    p.open();
    // The Reader is known now, so there is only the Loading notice, and the missing document
    // leaves the remembered path alone.
    EXPECT_EQ(p.notices, QStringList{QStringLiteral("Loading Acrobat Reader\r\n")});
    ASSERT_EQ(p.dialogs.messages.size(), 1);
    EXPECT_EQ(p.dialogs.messages[0].text, QStringLiteral("The product document cannot be found:\n\n"
                                                         ".\\SGDEBMP\\SGDE08.PDF\n\nin the data folder ") +
                                              p.data);
    EXPECT_EQ(p.readerPath(), reader);
    // started() removed the first record, so no record now means the Reader was not started for
    // the missing document.
    EXPECT_FALSE(QFile::exists(p.record));
}

TEST(ProductDocuments, RememberedReaderThatIsGone)
{
    Documents p;
    placeReader(p.onDrive(QStringLiteral("Reader 5/AcroRd32.exe")), p.record);
    CatalogueBuilder catalogue = documentsCatalogue();
    // Record 199 names a Reader that is not on the drive.
    catalogue.setPrompt(199, QStringLiteral("C:\\Old Reader\\AcroRd32.exe"));
    p.start(catalogue);
    placeFile(p.inData(QStringLiteral("SGDEBMP/SGDE07.PDF")));
    const QByteArray master = readFile(p.inData(QStringLiteral("SGDEC1A.DAT")));

    // Used as it is, without a search; the message names it, and it is forgotten.
    p.open();
    EXPECT_EQ(p.notices, QStringList{QStringLiteral("Loading Acrobat Reader\r\n")});
    ASSERT_EQ(p.dialogs.messages.size(), 1);
    EXPECT_EQ(p.dialogs.messages[0].text,
              QStringLiteral("Acrobat Reader cannot be started: its program file is missing.\n\n"
                             "C:\\Old Reader\\AcroRd32.exe\n(") +
                  p.onDrive(QStringLiteral("Old Reader/AcroRd32.exe")) +
                  QStringLiteral(")\n\nThe next request searches drive C: for it again."));
    EXPECT_EQ(p.readerPath(), QString());
    // Forgetting blanks record 199 and empties the reader path, so the next request searches
    // again.
    EXPECT_EQ(readFile(p.inData(QStringLiteral("SGDEC1A.DAT"))),
              withRecords(master, {{199, promptRecord(199, {})}}, 52));

    // The next request finds the Reader where it is now.
    p.notices.clear();
    p.open();
    EXPECT_EQ(p.notices, (QStringList{QStringLiteral("Finding Acrobat Reader\r\n"),
                                      QStringLiteral("Loading Acrobat Reader\r\n")}));
    EXPECT_EQ(p.started(), "1\n" + p.inData(QStringLiteral("SGDEBMP/SGDE07.PDF")).toUtf8() + "\n" +
                               p.data.toUtf8() + "\n");
    EXPECT_EQ(p.readerPath(), QStringLiteral("C:\\Reader 5\\AcroRd32.exe"));
    // Still the one message of the first request: the search and the start add none.
    EXPECT_EQ(p.dialogs.messages.size(), 1);
}

// Records 199 and 200 go in together: when either write fails, the master
// prompt file is as it was and the dealer is told the Reader's place is not kept.
TEST(ProductDocuments, ReaderPathThatCannotBeWrittenLeavesTheFileAsItWas)
{
    // n picks which of the two record writes fails under WriteFaults::Scope; the scope ends with
    // the block, before the checks.
    for (int n : {1, 2}) {
        SCOPED_TRACE(n);
        Documents p;
        const QString folder = QStringLiteral("Program Files/Adobe/Acrobat Reader 5.0/Reader");
        placeFile(p.onDrive(folder + QStringLiteral("/AcroRd32.exe")));
        p.start(documentsCatalogue());
        const QByteArray master = readFile(p.inData(QStringLiteral("SGDEC1A.DAT")));
        {
            WriteFaults::Scope fault(n);
            p.documents->FNDACRO();
        }
        const QString path =
            QStringLiteral("C:\\Program Files\\Adobe\\Acrobat Reader 5.0\\Reader\\AcroRd32.exe");
        EXPECT_EQ(p.readerPath(), path) << "used for this run all the same";
        // Even when only the second write fails, the file is unchanged, so record 199 is not left
        // holding part of the path.
        EXPECT_EQ(readFile(p.inData(QStringLiteral("SGDEC1A.DAT"))), master);
        ASSERT_EQ(p.dialogs.messages.size(), 1);
        // The message gives the path found, the catalogue's write error, and the file with its
        // folder in native separators.
        EXPECT_EQ(
            p.dialogs.messages[0].text,
            QStringLiteral("Acrobat Reader was found at\n\n%1\n\nbut its place cannot be remembered:\n\n"
                           "The catalogue file \"SGDEC1A.DAT\" cannot be written: No space left on device\n\n"
                           "File: SGDEC1A.DAT\nFolder: %2")
                .arg(path, QDir::toNativeSeparators(p.data)));
    }
}
