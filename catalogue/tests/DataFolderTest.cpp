#include "catalogue/DataFolder.h"

#include "testing/CatalogueBuilder.h"

#include <QDir>
#include <QTemporaryDir>

#include "testing/QtPrinters.h"

#include <gtest/gtest.h>

using namespace vantora;
using vantora::testing::writeFile;

namespace {

// A data folder "data" inside a temporary folder, with a file beside it that a
// name leading out of the data folder would reach.
class DataFolderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(top.isValid());
        ASSERT_TRUE(QDir(top.path()).mkpath(QStringLiteral("data/SGDEBMP")));
        data = top.filePath(QStringLiteral("data"));
        writeFile(data + QStringLiteral("/sgdec1b.dat"), "B");
        writeFile(data + QStringLiteral("/SGDEBMP/SGDE01.BMP"), "BM");
        writeFile(top.filePath(QStringLiteral("SGDEC1C.DAT")), "outside");
    }

    QTemporaryDir top;
    QString data;
};

} // namespace

TEST_F(DataFolderTest, FindsInsideTheFolderOnlyWithoutRegardToCase)
{
    const DataFolder folder(data);
    const struct
    {
        const char* name;
        QString found;
    } cases[] = {
        {"SGDEC1B.DAT", data + "/sgdec1b.dat"},
        {".\\SGDEBMP\\sgde01.bmp", data + "/SGDEBMP/SGDE01.BMP"},
        {"SGDEBMP/SGDE01.BMP", data + "/SGDEBMP/SGDE01.BMP"},
        {"SGDEC1C.DAT", QString()},
        {"..\\SGDEC1C.DAT", QString()},
        {"../SGDEC1C.DAT", QString()},
        {"SGDEBMP\\..\\..\\SGDEC1C.DAT", QString()},
        {"", QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(folder.find(QString::fromLatin1(c.name)), c.found) << c.name;
}

TEST_F(DataFolderTest, NewFilesHavePlainNamesInsideTheFolder)
{
    const DataFolder folder(data);
    const struct
    {
        const char* name;
        QString path;
    } cases[] = {
        // The fixed names of the callers: an existing entry keeps its letter case.
        {"SGDEC1B.DAT", data + "/sgdec1b.dat"},
        {"SGDEC2B.DAT", data + "/SGDEC2B.DAT"},
        {"sgdec3b.dat", data + "/sgdec3b.dat"},
        // Anything that is not a plain name is refused.
        {"..", QString()},
        {".", QString()},
        {"", QString()},
        {"../SGDEC1C.DAT", QString()},
        {"..\\SGDEC1C.DAT", QString()},
        {"SGDEBMP/SGDE02.BMP", QString()},
        {"SGDEBMP\\SGDE01.BMP", QString()},
        {"/tmp/SGDEC1B.DAT", QString()},
        {"SGDEC1B.DAT/", QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(folder.pathForNew(QString::fromLatin1(c.name)), c.path) << c.name;
    EXPECT_EQ(folder.pathForNew(QStringLiteral("SGDEC1B.DAT") + QChar::Null + QStringLiteral("/x")),
              QString());
}
