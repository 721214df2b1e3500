/*
 * Checks the outcomes ProgramStarter gives for what it cannot start, and the path it names as
 * missing. A temporary folder holds a small shell script and an empty document. The script at
 * first lacks the owner's right to run it, so the same file is tested first as not a program and
 * then as a program whose document is checked.
 */
#include "platform/ProgramStarter.h"
#include "testing/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vantora;

// Starting a program that is there and runs is shown with the product documents,
// where the started program records its arguments. Here: what cannot be started.
TEST(ProgramStarter, NamesWhatIsMissing)
{
    QTemporaryDir dir;
    const QString program = dir.filePath(QStringLiteral("reader.exe"));
    const QString document = dir.filePath(QStringLiteral("manual.pdf"));
    QFile file(program);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\nexit 0\n");
    file.close();
    // The document is made here, so in the first two cases only the program can be what is named.
    QFile(document).open(QIODevice::WriteOnly);

    StartOutcome outcome = ProgramStarter().open(dir.filePath(QStringLiteral("gone.exe")), document);
    EXPECT_EQ(outcome.kind, StartOutcome::ProgramMissing);
    EXPECT_EQ(outcome.missing, dir.filePath(QStringLiteral("gone.exe")));

    outcome = ProgramStarter().open(program, document);
    EXPECT_EQ(outcome.kind, StartOutcome::NotAProgram) << "a file without the right to run it";
    EXPECT_EQ(outcome.missing, program);

    // From here the program can run, so the document is what gets checked.
    ASSERT_TRUE(file.setPermissions(file.permissions() | QFile::ExeOwner));
    outcome = ProgramStarter().open(program, dir.filePath(QStringLiteral("other.pdf")));
    EXPECT_EQ(outcome.kind, StartOutcome::DocumentMissing);
    EXPECT_EQ(outcome.missing, dir.filePath(QStringLiteral("other.pdf")));
    // The third argument is the working folder, against which the bare document name is found.
    outcome = ProgramStarter().open(program, QStringLiteral("manual.pdf"), dir.path());
    EXPECT_TRUE(outcome.started()) << "a document named relative to the working folder";

    // A folder counts as not a program even though a folder may carry execute rights.
    outcome = ProgramStarter().start(dir.path(), {});
    EXPECT_EQ(outcome.kind, StartOutcome::NotAProgram) << "a folder";
    EXPECT_FALSE(outcome.started());
}
