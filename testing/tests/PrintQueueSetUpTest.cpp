/*
 * Tests the print queue set-up. They cover how PrintQueue::prepare reports a queue script that
 * cannot be had or that fails, with and without CI, and how skipOrFail reports. They check that
 * the private scheduler leaves the machine's printers and the environment as they were. They also
 * check how the queue script ends on signals and clears the folders of killed runs. Environment
 * gives each case its own CI and VANTORA_TEST_PRINTER_SCRIPT, the latter pointing prepare at a
 * script written by scriptThat.
 */
#include "testing/CatalogueBuilder.h"
#include "testing/PrintQueue.h"
#include "testing/Privileges.h"
#include "testing/Unavailable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include "testing/QtPrinters.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include <signal.h>

using namespace vantora::testing;

namespace {

// Sets environment variables for one test and puts them back afterwards.
class Environment
{
public:
    // Each variable's earlier value is saved before the new one is set; a nullopt value unsets the
    // variable.
    Environment(std::initializer_list<std::pair<const char*, std::optional<QByteArray>>> values)
    {
        for (const auto& [name, value] : values) {
            m_saved[name] = variable(name);
            set(name, value);
        }
    }
    ~Environment()
    {
        // m_saved is walked in name order, not in the order given, which is the same for distinct
        // names.
        for (const auto& [name, value] : m_saved)
            set(name.c_str(), value);
    }

    static std::optional<QByteArray> variable(const char* name)
    {
        // Unset and set but empty are told apart, so a variable that was empty comes back empty
        // instead of being removed.
        return qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt;
    }

private:
    static void set(const char* name, const std::optional<QByteArray>& value)
    {
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }
    std::map<std::string, std::optional<QByteArray>> m_saved;
};

// The machine's print system as lpstat tells it in the given environment, in
// the words of the C locale whatever the machine's language.
QString lpstat(const QStringList& arguments, QProcessEnvironment environment)
{
    QProcess process;
    // LC_ALL=C keeps lpstat's words, such as "system default destination", fixed for the literal
    // comparisons in the scheduler test.
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral("lpstat"), arguments);
    // The exit code is appended, so a comparison also catches lpstat failing; when lpstat cannot
    // start, the fixed text never equals a real listing.
    if (!process.waitForStarted() || !process.waitForFinished())
        return QStringLiteral("lpstat did not run");
    return QString::fromLocal8Bit(process.readAll()) + QStringLiteral("exit code ") +
           QString::number(process.exitCode());
}

// A queue script that ends as the given shell lines say.
QString scriptThat(const QTemporaryDir& dir, const QByteArray& lines)
{
    const QString path = dir.filePath(QStringLiteral("queue.sh"));
    writeFile(path, "#!/bin/sh\n" + lines);
    // The owner-execute bit lets the script be started as a program.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

} // namespace

TEST(PrintQueueSetUp, AQueueThatCannotBeHadSkipsOutsideCiAndFailsInCi)
{
    QTemporaryDir dir;
    // The test expects exit code 77 to mean that no queue can be had here, with the printed line
    // as the reason.
    const QByteArray script =
        scriptThat(dir, "echo 'print queue unavailable: no scheduler here'\nexit 77\n").toLocal8Bit();
    const struct
    {
        std::optional<QByteArray> ci;
        bool fails;
    } cases[] = {{std::nullopt, false}, {"false", false}, {"", false}, {"true", true}, {"TRUE", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ci.value_or("(not set)").toStdString());
        const Environment environment{{"VANTORA_TEST_PRINTER_SCRIPT", script}, {"CI", c.ci}};
        const PrintQueue queue = PrintQueue::prepare();
        EXPECT_TRUE(queue.queue.isEmpty());
        if (c.fails) {
            // Under CI the reason gets a prefix and moves from unavailable to error.
            EXPECT_EQ(
                queue.error.toStdString(),
                "CI=true, so the print queue must be had here: print queue unavailable: no scheduler here");
            EXPECT_TRUE(queue.unavailable.isEmpty());
        } else {
            EXPECT_TRUE(queue.error.isEmpty()) << queue.error.toStdString();
            EXPECT_EQ(queue.unavailable.toStdString(), "print queue unavailable: no scheduler here");
        }
    }
}

TEST(PrintQueueSetUp, AFailingQueueScriptIsAnErrorEverywhere)
{
    QTemporaryDir dir;
    // Any other exit code, here 3, is an error whatever CI says, with the code and the script's
    // output in the text.
    const QByteArray script = scriptThat(dir, "echo 'lpadmin: no such option'\nexit 3\n").toLocal8Bit();
    for (const char* ci : {"false", "true"}) {
        SCOPED_TRACE(ci);
        const Environment environment{{"VANTORA_TEST_PRINTER_SCRIPT", script}, {"CI", QByteArray(ci)}};
        const PrintQueue queue = PrintQueue::prepare();
        EXPECT_EQ(queue.error.toStdString(),
                  "scripts/test-printer.sh failed (exit code 3):\nlpadmin: no such option\n");
        EXPECT_TRUE(queue.unavailable.isEmpty());
    }
}

TEST(PrintQueueSetUp, AReasonSkipsOutsideCiAndFailsInCi)
{
    using ::testing::TestPartResult;
    const struct
    {
        std::optional<QByteArray> ci;
        TestPartResult::Type result;
        const char* message;
    } cases[] = {
        {std::nullopt, TestPartResult::kSkip, "nothing to print on here"},
        {"false", TestPartResult::kSkip, "nothing to print on here"},
        {"true", TestPartResult::kFatalFailure,
         "CI=true, so this test must run here: nothing to print on here"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ci.value_or("(not set)").toStdString());
        const Environment environment{{"CI", c.ci}};
        ::testing::TestPartResultArray results;
        {
            // The fake reporter catches what skipOrFail raises, so this test itself neither skips
            // nor fails; the block ends the interception before the results are read.
            const ::testing::ScopedFakeTestPartResultReporter reporter(
                ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
            skipOrFail(QStringLiteral("nothing to print on here"));
        }
        // There is exactly one result, because under CI the failure returns from skipOrFail before
        // the skip is reached.
        ASSERT_EQ(results.size(), 1);
        EXPECT_EQ(results.GetTestPartResult(0).type(), c.result);
        // The message, behind "Failed" for a failure and before the trace.
        const std::string message = results.GetTestPartResult(0).message();
        EXPECT_NE(message.find(c.message), std::string::npos) << message;
    }
}

// The private scheduler serves this process while the queue lives and leaves
// nothing behind: its folder goes, the environment is as before, and the
// machine's own printers and default printer are the same before, during and after.
TEST(PrintQueueSetUp, ThePrivateSchedulerLeavesTheMachineAsItWas)
{
    // The environment is captured before prepare changes CUPS_SERVER, so lpstat run with it asks
    // the machine's own scheduler.
    const QProcessEnvironment machine = QProcessEnvironment::systemEnvironment();
    const QStringList look{QStringLiteral("-d"), QStringLiteral("-v")};
    const QString before = lpstat(look, machine);
    const std::optional<QByteArray> server = Environment::variable("CUPS_SERVER");
    const std::optional<QByteArray> home = Environment::variable("HOME");

    QString folder;
    {
        const PrintQueue queue = PrintQueue::prepare();
        ASSERT_TRUE(queue.error.isEmpty()) << queue.error.toStdString();
        if (!queue.unavailable.isEmpty())
            return skipOrFail(queue.unavailable);
        // CUPS_SERVER names a socket inside the scheduler's folder, so its parent is the folder
        // that must be gone at the end.
        const QString socket = qEnvironmentVariable("CUPS_SERVER");
        folder = QFileInfo(socket).path();
        EXPECT_TRUE(QFileInfo(queue.outputFolder).isDir());
        EXPECT_EQ(QFileInfo(queue.outputFolder).path(), folder);
        EXPECT_EQ(qEnvironmentVariable("HOME"), folder + QStringLiteral("/home"));
        // With this process's current environment, lpstat reaches the private scheduler. The queue
        // is its default, and both printers use the PDF device on the same output folder.
        EXPECT_EQ(lpstat(look, QProcessEnvironment::systemEnvironment()),
                  QStringLiteral("system default destination: %1\n"
                                 "device for %1: vantora-pdf:%3\n"
                                 "device for %2: vantora-pdf:%3\n"
                                 "exit code 0")
                      .arg(queue.queue, queue.refusing, queue.outputFolder));
        EXPECT_EQ(lpstat(look, machine), before) << "while the private scheduler runs";
    }
    // These checks come after the queue's scope has ended, when its destructor has stopped the
    // scheduler.
    EXPECT_FALSE(QFileInfo::exists(folder)) << folder.toStdString();
    EXPECT_EQ(Environment::variable("CUPS_SERVER"), server);
    EXPECT_EQ(Environment::variable("HOME"), home);
    EXPECT_EQ(lpstat(look, machine), before) << "after the private scheduler has gone";
}

namespace {

// The queue script started by hand in a temporary folder of its own (TMPDIR),
// with its standard input open; what it printed up to "ready", or why it ended.
struct StartedScript
{
    QProcess process;
    QString output;
    bool ready = false;

    // Output is read until a line "ready" appears, waiting up to a minute for each chunk. If it
    // never appears, the script is let finish and the rest of its output is kept as the reason.
    explicit StartedScript(const QString& tmp)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("TMPDIR"), tmp);
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::MergedChannels);
        // The script's path comes from the build as a string macro.
        process.start(QStringLiteral(VANTORA_TEST_PRINTER_SCRIPT), {});
        while (!ready && process.waitForReadyRead(60000)) {
            output += QString::fromLocal8Bit(process.readAll());
            ready = output.contains(QStringLiteral("\nready\n"));
        }
        if (!ready) {
            process.waitForFinished(60000);
            output += QString::fromLocal8Bit(process.readAll());
        }
    }
    ~StartedScript()
    {
        // The script waits on its standard input, so closing it lets a run that is still going end
        // and clear up; the wait is bounded at a minute.
        process.closeWriteChannel();
        process.waitForFinished(60000);
    }
    // The folder it made, from the output folder it named.
    QString folder() const
    {
        const qsizetype at = output.indexOf(QStringLiteral("outdir="));
        // Takes the text after "outdir=" up to the end of its line and returns its parent. For
        // example, "outdir=/tmp/x/out" gives "/tmp/x".
        return QFileInfo(output.mid(at + 7, output.indexOf(QLatin1Char('\n'), at) - at - 7)).path();
    }
};

} // namespace

// Asked to end (TERM, INT or HUP) while it waits, the script ends at once and
// removes its folder; the folder of a run killed outright is removed by the
// next run, while that of a run still going stays.
TEST(PrintQueueSetUp, TheScriptEndsWhenAskedAndTheNextRunClearsAKilledOne)
{
    QTemporaryDir tmp(QStringLiteral("/tmp/vantora-queue-test.XXXXXX"));
    // Others may read and enter the folder, so that a scheduler running as another user reaches it
    // when the test runs as root.
    ASSERT_TRUE(QFile::setPermissions(tmp.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                      QFile::ReadOther | QFile::ExeOther));
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal);
        StartedScript script(tmp.path());
        // Exit code 77 without "ready" means no queue can be had here, and the whole test skips or
        // fails as CI says.
        if (!script.ready && script.process.exitCode() == 77)
            return skipOrFail(script.output);
        ASSERT_TRUE(script.ready) << script.output.toStdString();
        const QString folder = script.folder();
        ASSERT_TRUE(QFileInfo(folder).isDir()) << folder.toStdString();
        ::kill(pid_t(script.process.processId()), signal);
        EXPECT_TRUE(script.process.waitForFinished(20000)) << "it still waits for its standard input";
        EXPECT_FALSE(QFileInfo::exists(folder));
    }

    StartedScript killed(tmp.path());
    ASSERT_TRUE(killed.ready) << killed.output.toStdString();
    const QString stale = killed.folder();
    // SIGKILL gives the script no chance to clear up, so its folder stays.
    killed.process.kill();
    ASSERT_TRUE(killed.process.waitForFinished(20000));
    ASSERT_TRUE(QFileInfo(stale).isDir()) << "SIGKILL leaves the folder";
    // A run still going is started first, so the next run must tell that live run's folder from
    // the killed one's.
    StartedScript running(tmp.path());
    ASSERT_TRUE(running.ready) << running.output.toStdString();
    StartedScript next(tmp.path());
    ASSERT_TRUE(next.ready) << next.output.toStdString();
    EXPECT_FALSE(QFileInfo::exists(stale)) << "the killed run's folder is removed";
    EXPECT_TRUE(QFileInfo(running.folder()).isDir()) << "the folder of a run still going stays";
}

// When the scheduler's user cannot reach the temporary folder, the reason says so.
TEST(PrintQueueSetUp, AFolderTheSchedulersUserCannotReachIsNamedAsSuch)
{
    // Only as root does the scheduler run as another user; otherwise there is nothing to check.
    if (!runningAsRoot())
        GTEST_SKIP() << "the scheduler runs as this user, who reaches its own folders";
    QTemporaryDir tmp(QStringLiteral("/tmp/vantora-queue-test.XXXXXX")); // 0700, root's
    StartedScript script(tmp.path());
    EXPECT_FALSE(script.ready);
    // Exit code 77 makes this an unavailable queue rather than an error.
    EXPECT_EQ(script.process.exitCode(), 77);
    EXPECT_TRUE(
        script.output.contains(QStringLiteral("the scheduler's user cannot reach %1").arg(tmp.path())))
        << script.output.toStdString();
    // The reason must name the unreachable folder alone, not a noexec mount as the cause.
    EXPECT_FALSE(script.output.contains(QStringLiteral("noexec"))) << script.output.toStdString();
}
