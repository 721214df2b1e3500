#include "catalogue/WriteFaults.h"
#include "help/HelpMenu.h"
#include "testing/AppFixture.h"
#include "testing/WriteFailures.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <cerrno>

#include <functional>

using namespace vantora;
using namespace vantora::testing;

namespace {

// The guide's catalogue working in German, started. A German prompt file cut
// to 190 records after the start (an update check would have extended it)
// makes saving the dealer lines (191 to 196) grow the file.
void start(AppFixture& app, int cutPrompts)
{
    ASSERT_FALSE(app.start(germanCatalogue()));
    if (cutPrompts) {
        ASSERT_TRUE(QFile::resize(app.file(QStringLiteral("SGDEC1B.DAT")), qint64(cutPrompts) * 52));
    }
}

QString writeFailed(const QString& file, const QString& reason, const QString& folder)
{
    return QStringLiteral("The catalogue file \"%1\" cannot be written: %2\n\nFile: %1\nFolder: %3")
        .arg(file, reason, QDir::toNativeSeparators(folder));
}

struct Writer
{
    const char* name;
    int cutPrompts; // German prompt records left after the start; 0 = all
    std::function<void(AppFixture&)> act;
    QString file;         // the file written
    QString messageStart; // what the message says before the file's error
    std::function<void(AppFixture&)> afterFailure;
};

void saveLines(AppFixture& app)
{
    DealerPanel& panel = app.program().dealerPanel();
    panel.show();
    const QString lines[] = {
        QStringLiteral("Meyer GmbH"), QStringLiteral("Gartenstraße 5"), QString(),
        QStringLiteral("50667 Köln"), QStringLiteral("Tel. 0221 555"),  QStringLiteral("Ende")};
    for (int i = 0; i < 6; ++i)
        panel.setLine(i, lines[i]);
    panel.save(app.catalogue(), app.dialogs);
}

const Writer writers[] = {
    {"dealer lines", 0, saveLines, QStringLiteral("SGDEC1B.DAT"),
     QStringLiteral("The dealer information cannot be saved.\n\n"),
     [](AppFixture& app) { EXPECT_TRUE(app.program().dealerPanel().visible()) << "the panel stays open"; }},
    {"dealer lines that grow the prompt file", 190, saveLines, QStringLiteral("SGDEC1B.DAT"),
     QStringLiteral("The dealer information cannot be saved.\n\n"),
     [](AppFixture& app) { EXPECT_TRUE(app.program().dealerPanel().visible()) << "the panel stays open"; }},
    {"list-price switch", 0,
     [](AppFixture& app) {
         app.dialogs.answers = {QStringLiteral("hIvo")};
         app.program().switchListPrices(QStringLiteral("hIvo"));
     },
     QStringLiteral("SGDEC2A.DAT"), QStringLiteral("The list prices cannot be switched.\n\n"),
     [](AppFixture& app) {
         EXPECT_TRUE(app.catalogue().listPricesShown()) << "the prices stay shown";
         EXPECT_EQ(app.catalogue().files().name(5), QStringLiteral("SGDEC2B.DAT"));
     }},
};

} // namespace

// Every write of the Help menu's writers fails in turn, as a full disk would:
// the dealer is told which file could not be written, and every file is as it
// was before.
TEST(HelpWriteFault, EveryWriteFailsInTurnAndLeavesTheFilesAsBefore)
{
    for (const Writer& w : writers) {
        SCOPED_TRACE(w.name);
        int writes = 0;
        FolderFiles before, after;
        {
            AppFixture app;
            start(app, w.cutPrompts);
            before = folderFiles(app.folder());
            {
                WriteFaults::Scope counting(0);
                w.act(app);
                writes = WriteFaults::count();
            }
            after = folderFiles(app.folder());
            ASSERT_TRUE(app.dialogs.messages.isEmpty()) << app.dialogs.messages[0].text.toStdString();
            ASSERT_NE(after, before);
        }
        ASSERT_GE(writes, 1);
        for (int n = 1; n <= writes; ++n) {
            SCOPED_TRACE(n);
            AppFixture app;
            start(app, w.cutPrompts);
            {
                WriteFaults::Scope fault(n);
                w.act(app);
            }
            EXPECT_EQ(folderFiles(app.folder()), before);
            ASSERT_EQ(app.dialogs.messages.size(), 1);
            EXPECT_EQ(app.dialogs.messages[0].text,
                      w.messageStart + writeFailed(w.file, qt_error_string(ENOSPC), app.folder()));
            w.afterFailure(app);
        }
    }
}

// Dealer lines that would grow a prompt file on a full disk: the lines already
// appended are taken off again.
TEST(HelpWriteFault, DealerLinesOnAFullDisk)
{
    AppFixture app;
    start(app, 190);
    const FolderFiles before = folderFiles(app.folder());
    {
        // Room for three of the six new records.
        FileSizeLimit full(before.value(QStringLiteral("SGDEC1B.DAT")).size() + 3 * 52);
        saveLines(app);
    }
    EXPECT_EQ(folderFiles(app.folder()), before);
    ASSERT_EQ(app.dialogs.messages.size(), 1);
    EXPECT_EQ(app.dialogs.messages[0].text,
              QStringLiteral("The dealer information cannot be saved.\n\n") +
                  writeFailed(QStringLiteral("SGDEC1B.DAT"), qt_error_string(EFBIG), app.folder()));
}
