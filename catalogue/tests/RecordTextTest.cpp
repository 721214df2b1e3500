#include "catalogue/CodePage.h"
#include "catalogue/FileSlots.h"
#include "catalogue/Numbers.h"
#include "catalogue/Records.h"
#include "testing/CatalogueBuilder.h"

#include <QTemporaryDir>

#include "testing/QtPrinters.h"

#include <gtest/gtest.h>

using namespace vantora;
using vantora::testing::readFile;
using vantora::testing::writeFile;

namespace {

// The lines of a file as the start-up update check counts them: every carriage
// return, line feed or pair of both ends a line, and text after the last line
// end is one line more.
qsizetype linesAsCounted(const QByteArray& bytes)
{
    qsizetype lines = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n' || (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n')))
            ++lines;
    }
    if (!bytes.isEmpty() && !bytes.endsWith('\n') && !bytes.endsWith('\r'))
        ++lines;
    return lines;
}

template <class R> QByteArray threeRecords()
{
    QByteArray bytes;
    for (int n = 1; n <= 3; ++n) {
        R r;
        r.number.set(numberField(n, 5));
        r.text.set("Text " + QByteArray::number(n));
        setLineEnd(r.end);
        bytes += recordToBytes(r);
    }
    return bytes;
}

// Texts as they come from a text box: pasted lines, a tab, a NUL and the other
// control characters, each of which becomes one blank in the field.
const struct
{
    const char* name;
    QString text;
    QByteArray field;
} texts[] = {
    {"pasted lines", QStringLiteral("A\r\nB"), "A  B"},
    {"a tab", QStringLiteral("A\tB"), "A B"},
    {"a NUL", QStringLiteral("A") + QChar::Null + QStringLiteral("B"), "A B"},
    {"all of them", QStringLiteral("A\r\nB\tC") + QChar::Null + QStringLiteral("D"), "A  B C D"},
    {"a lone carriage return", QStringLiteral("12.50\r"), "12.50 "},
    {"a lone line feed", QStringLiteral("\nA"), " A"},
    {"escape and delete", QStringLiteral("\x1B") + QChar(0x7F) + QStringLiteral("\x01\x1F"), "    "},
};

// Writes each text into the text field of record 2 and of a new record 4 of a
// file of three records; the field holds blanks for the control characters and
// the file keeps one record a line.
template <class R, std::size_t Width> void writeTexts(Field<Width> R::*field, const char* fileName)
{
    SCOPED_TRACE(fileName);
    for (const auto& t : texts) {
        SCOPED_TRACE(t.name);
        QTemporaryDir dir;
        const QString path = dir.filePath(QString::fromLatin1(fileName));
        writeFile(path, threeRecords<R>());
        FileSlots files{DataFolder(dir.path())};
        ASSERT_TRUE(files.open(1, QString::fromLatin1(fileName), recordLength<R>));

        const QByteArray stored = t.field.leftJustified(qsizetype(Width), ' ');
        R changed = files.getRecord<R>(1, 2);
        (changed.*field).set(CodePage::windows1252().encodeField(t.text, qsizetype(Width)));
        R added = changed;
        added.number.set(numberField(4, 5));
        ASSERT_TRUE(files.putRecord(1, 2, changed));
        ASSERT_TRUE(files.putRecord(1, 4, added));

        EXPECT_EQ((files.getRecord<R>(1, 2).*field).toByteArray(), stored);
        EXPECT_EQ((files.getRecord<R>(1, 4).*field).toByteArray(), stored);
        const QByteArray bytes = readFile(path);
        EXPECT_EQ(bytes.size(), 4 * recordLength<R>);
        EXPECT_EQ(files.recordCount(1), 4);
        EXPECT_EQ(linesAsCounted(bytes), 4);
    }
}

} // namespace

TEST(RecordText, ControlCharactersOfATextBecomeBlanksAndEveryRecordStaysOneLine)
{
    writeTexts(&PromptRecord::text, "SGDEC1B.DAT");
    writeTexts(&ItemRecord::text, "SGDEC2B.DAT");
    writeTexts(&ItemRecord::price, "SGDEC2B.DAT");
    writeTexts(&DescriptionRecord::text, "SGDEC3B.DAT");
}

TEST(RecordText, TheLineCountOfTheseTestsSeesASplitRecord)
{
    // A text written as it stands, control characters kept, is what the
    // catalogue tool may build; in a record it is two lines.
    PromptRecord r;
    r.number.set(numberField(2, 5));
    r.text.set(CodePage::windows1252().encodeExactField(QStringLiteral("A\r\nB"), 45));
    setLineEnd(r.end);
    EXPECT_EQ(linesAsCounted(recordToBytes(r)), 2);
    EXPECT_EQ(linesAsCounted(QByteArray("a\rb\nc\r\nd")), 4);
    EXPECT_EQ(linesAsCounted(QByteArray("a\r\n")), 1);
    EXPECT_EQ(linesAsCounted(QByteArray()), 0);
}
