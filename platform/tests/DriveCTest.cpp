/*
 * Tests DriveC, which the cases show mapping Windows-style C: paths to folders under a root folder
 * and back, reading that root from the settings store, and listing folders. Each test works in its
 * own QTemporaryDir, so the files it makes vanish with it and tests share no state.
 */
#include "platform/DriveC.h"
#include "platform/SettingsStore.h"
#include "testing/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vantora;

namespace {

void makeFile(const QString& path)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // An ASSERT in a void helper ends only the helper, so the calling test goes on even when the
    // file could not be made.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

} // namespace

TEST(DriveC, TranslatesBetweenDrivePathsAndRealOnes)
{
    QTemporaryDir dir;
    const QString root = dir.filePath(QStringLiteral("drive c"));
    makeFile(root + QStringLiteral("/Program Files/Adobe/AcroRd32.exe"));
    // The root is given with a trailing slash, and root() is expected without it.
    const DriveC drive(root + QLatin1Char('/'));
    EXPECT_EQ(drive.root(), root);

    struct Case
    {
        const char* drivePath;
        QString real; // empty: no location
    };
    // Paths that climb out of the drive, name another drive, carry no drive or are empty map to no
    // location, an empty QString.
    const Case cases[] = {
        {"C:\\Program Files\\Adobe\\AcroRd32.exe",
         root + QStringLiteral("/Program Files/Adobe/AcroRd32.exe")},
        // Names match without regard to case, as on Windows, and come out as written on disk.
        {"c:\\PROGRAM FILES\\adobe\\ACRORD32.EXE",
         root + QStringLiteral("/Program Files/Adobe/AcroRd32.exe")},
        {"C:/Program Files/./Adobe/", root + QStringLiteral("/Program Files/Adobe")},
        // A name not on the drive keeps its spelling, so a message can name it.
        {"C:\\Program Files\\Gone\\AcroRd32.exe", root + QStringLiteral("/Program Files/Gone/AcroRd32.exe")},
        {"C:\\", root},
        {"C:\\Program Files\\..\\..\\etc\\passwd", QString()},
        {"D:\\Reader\\AcroRd32.exe", QString()},
        {"AcroRd32.exe", QString()},
        {"", QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(drive.toReal(QString::fromLatin1(c.drivePath)), c.real) << c.drivePath;

    EXPECT_EQ(drive.toDrivePath(root + QStringLiteral("/Program Files/Adobe/AcroRd32.exe")),
              QStringLiteral("C:\\Program Files\\Adobe\\AcroRd32.exe"));
    EXPECT_EQ(drive.toDrivePath(root), QStringLiteral("C:\\"));
    EXPECT_EQ(drive.toDrivePath(root + QStringLiteral(" 2/x.exe")), QString()) << "a folder beside the drive";
    EXPECT_EQ(drive.toDrivePath(dir.path()), QString());
    // A backslash inside a real file name cannot be written as a drive path, so it gives none.
    EXPECT_EQ(drive.toDrivePath(root + QStringLiteral("/odd\\name.exe")), QString());
}

TEST(DriveC, FolderNamedBySettingWithDefault)
{
    QTemporaryDir dir;
    SettingsStore settings(dir.filePath(QStringLiteral("settings.ini")));
    // A settings file with no DriveC value gives the default root.
    EXPECT_EQ(DriveC::forUser(settings).root(), DriveC::defaultRoot());
    EXPECT_TRUE(DriveC::defaultRoot().endsWith(QStringLiteral("/VANTORA/drive_c")))
        << DriveC::defaultRoot().toStdString();

    const QString elsewhere = dir.filePath(QStringLiteral("my drive"));
    ASSERT_TRUE(settings.setValue(QStringLiteral("VANTORA"), QStringLiteral("Platform"),
                                  QStringLiteral("DriveC"), elsewhere + QLatin1Char('/')));
    // The setting's trailing slash is dropped as well.
    EXPECT_EQ(DriveC::forUser(settings).root(), elsewhere);
    ASSERT_TRUE(settings.setValue(QStringLiteral("VANTORA"), QStringLiteral("Platform"),
                                  QStringLiteral("DriveC"), QStringLiteral("~/wine/drive_c")));
    // A leading ~/ in the setting is expanded to the home folder.
    EXPECT_EQ(DriveC::forUser(settings).root(), QDir::homePath() + QStringLiteral("/wine/drive_c"));
}

TEST(DriveC, ListingLeavesOutHiddenEntriesAndIgnoresCase)
{
    QTemporaryDir dir;
    // Each name becomes a folder holding a file x, while "file" below is a plain file, so the
    // listing mixes folders and files.
    for (const char* name : {"b.exe", "A", "C.txt", ".hidden", "a.exe"})
        makeFile(dir.filePath(QString::fromLatin1(name) + QStringLiteral("/x")));
    makeFile(dir.filePath(QStringLiteral("file")));
    QStringList names;
    for (const QFileInfo& entry : DriveC::list(dir.path()))
        names << entry.fileName();
    // The expected order ignores case: A, a.exe, b.exe, C.txt, file; .hidden is absent.
    EXPECT_EQ(names, (QStringList{QStringLiteral("A"), QStringLiteral("a.exe"), QStringLiteral("b.exe"),
                                  QStringLiteral("C.txt"), QStringLiteral("file")}));
    // A folder that does not exist lists as empty rather than failing.
    EXPECT_TRUE(DriveC::list(dir.filePath(QStringLiteral("missing"))).isEmpty());
}
