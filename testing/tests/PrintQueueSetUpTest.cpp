#include "testing/CatalogueBuilder.h"
#include "testing/PrintQueue.h"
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

using namespace vantora::testing;

namespace {

// Sets environment variables for one test and puts them back afterwards.
class Environment
{
public:
    Environment(std::initializer_list<std::pair<const char*, std::optional<QByteArray>>> values)
    {
        for (const auto& [name, value] : values) {
            m_saved[name] = variable(name);
            set(name, value);
        }
    }
    ~Environment()
    {
        for (const auto& [name, value] : m_saved)
            set(name.c_str(), value);
    }

    static std::optional<QByteArray> variable(const char* name)
    {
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
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral("lpstat"), arguments);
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
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

} // namespace

TEST(PrintQueueSetUp, AQueueThatCannotBeHadSkipsOutsideCiAndFailsInCi)
{
    QTemporaryDir dir;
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
            const ::testing::ScopedFakeTestPartResultReporter reporter(
                ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
            skipOrFail(QStringLiteral("nothing to print on here"));
        }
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
        const QString socket = qEnvironmentVariable("CUPS_SERVER");
        folder = QFileInfo(socket).path();
        EXPECT_TRUE(QFileInfo(queue.outputFolder).isDir());
        EXPECT_EQ(QFileInfo(queue.outputFolder).path(), folder);
        EXPECT_EQ(qEnvironmentVariable("HOME"), folder + QStringLiteral("/home"));
        EXPECT_EQ(lpstat(look, QProcessEnvironment::systemEnvironment()),
                  QStringLiteral("system default destination: %1\n"
                                 "device for %1: vantora-pdf:%3\n"
                                 "device for %2: vantora-pdf:%3\n"
                                 "exit code 0")
                      .arg(queue.queue, queue.refusing, queue.outputFolder));
        EXPECT_EQ(lpstat(look, machine), before) << "while the private scheduler runs";
    }
    EXPECT_FALSE(QFileInfo::exists(folder)) << folder.toStdString();
    EXPECT_EQ(Environment::variable("CUPS_SERVER"), server);
    EXPECT_EQ(Environment::variable("HOME"), home);
    EXPECT_EQ(lpstat(look, machine), before) << "after the private scheduler has gone";
}
